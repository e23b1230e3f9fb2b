// The interface's icons, and `Art`: whatever a widget can show as a picture.
#pragma once

#include <string>
#include <utility>

#include "engine/render/sprite.h"

// clang-format off
#define DUSK_ICONS(X) \
  X(Alert, alert) X(Back, back) X(Bean, bean) X(BeanBag, bean_bag) X(BeanChest, bean_chest) X(BeanPile, bean_pile) \
  X(BoosterDmg, booster_dmg) X(BoosterHp, booster_hp) X(Calendar, calendar) X(Capsule, capsule) \
  X(CapsuleRare, capsule_rare) X(Check, check) X(Clock, clock) X(Close, close) X(Coin, coin) X(CoinBag, coin_bag) \
  X(CoinChest, coin_chest) X(CoinPile, coin_pile) X(Crown, crown) X(Down, down) X(Gear, gear) X(Gem, gem) \
  X(GemBag, gem_bag) X(GemChest, gem_chest) X(GemPile, gem_pile) X(Gift, gift) X(Heart, heart) X(Hero, hero) \
  X(Home, home) X(Info, info) X(Ki, ki) X(Language, language) X(LevelUp, level_up) X(Lock, lock) X(Mail, mail) \
  X(Map, map) X(Minus, minus) X(Missions, missions) X(MoreGames, more_games) X(Music, music) X(Next, next) \
  X(NoAds, no_ads) X(Pause, pause) X(Play, play) X(Plus, plus) X(Power, power) X(Replay, replay) X(Sale, sale) \
  X(Scroll, scroll) X(Shield, shield) X(Shop, shop) X(Skull, skull) X(Sound, sound) X(SoundOff, sound_off) \
  X(Star, star) X(StarEmpty, star_empty) X(Swords, swords) X(Tag, tag) X(Teammate, teammate) X(Trophy, trophy) \
  X(Vibration, vibration) X(Video, video) X(Wheel, wheel) X(X2, x2)
// clang-format on

namespace dusk::kit {

// Built from DUSK_ICONS, as are the count below and the sprite names, so one new entry in the list
// extends all three. Values run from 0 in list order: Alert is 0, Back is 1. Moving an entry
// changes the values after it.
enum class Icon {
#define DUSK_ICON_VALUE(Name, file) Name,
  DUSK_ICONS(DUSK_ICON_VALUE)
#undef DUSK_ICON_VALUE
};

// Turns each entry into +1, so that a list of two would give 0 +1 +1 = 2.
#define DUSK_ICON_ONE(Name, file) +1
inline constexpr int kIconCount = 0 DUSK_ICONS(DUSK_ICON_ONE);
#undef DUSK_ICON_ONE

Sprite SpriteOf(Icon icon);

// An icon, a sprite, the name of a sprite, or nothing yet.
struct Art {
  // Leaves the sprite default-constructed, which is what an omitted icon argument of a button
  // means.
  Art() = default;
  // The constructors are not explicit, so that callers can pass an icon, a sprite or a name
  // directly where a widget expects art.
  Art(Icon icon) : sprite(SpriteOf(icon)) {}
  Art(Sprite picture) : sprite(std::move(picture)) {}
  // Needed beside the std::string overload: a literal would otherwise take two user-defined
  // conversions, and C++ applies only one implicitly.
  Art(const char* name) : sprite(name) {}
  Art(const std::string& name) : sprite(name) {}

  Sprite sprite;
};

}  // namespace dusk::kit
