// The six teammates with their shots, and the gift pet's pick-ups.
#include "engine/anim/skeleton.h"
#include "fighters/companions/team_mate.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/tags.h"
#include "scenes/templates/fx.h"
#include "scenes/templates/hero_templates.h"

namespace dusk {
namespace {

using namespace fx;

// A picture and the colour of the light around it. Shots and gifts both use it, so glow, trail and
// body of one thing match.
struct ShotLook {
  const char* sprite;
  Color light;
};

// By teammate index.
constexpr ShotLook kTeammateShots[kTeammateCount] = {
    {"bolt", Color::Hex(0xa8e6ff)},  {"feather", Color::Hex(0xc9b4ff)}, {"needle", Color::Hex(0xb8ffd8)},
    {"shard", Color::Hex(0x7fe0a0)}, {"comet", Color::Hex(0x7fc4ff)},   {"flare", Color::Hex(0xfff3b0)},
};
constexpr float kTeammateAttacks = 60;

struct Gift {
  std::string_view tag;
  ShotLook look;
};

// The pet draws the third least often, and the last most often.
constexpr Gift kGifts[] = {
    {tags::kItemHealth, {"pickup_health", Color::Hex(0xff4f7b)}},
    {tags::kItemShield, {"pickup_shield", Color::Hex(0x66b8ff)}},
    {tags::kItemAll, {"pickup_all", Color::Hex(0x9d7bff)}},
    {tags::kItemMana, {"pickup_mana", Color::Hex(0x3fe0d0)}},
};

void BuildTeammateShot(Ref<Object> shot, const ShotLook& look) {
  HitCircle(shot, tags::kHeroMulti, layers::kHeroShot, 0.35f);
  shot->Add<InforDameSkill>()->isForPlayer = true;
  ShotBody(shot, look.sprite, 1.1f, look.light);
  Trail(shot, 0.35f, 0.12f, look.light);
  Sound(shot, "companion_shot");
}

// The index picks both the figure and the look of the shot, and neither lookup is checked, so it
// must lie between 0 and kTeammateCount - 1.
void BuildTeammate(Ref<Object> object, int index) {
  const auto mate = object->Add<TeamMate>();
  // Each teammate gets the full list of figures, not just its own, and the list must be filled
  // before the next line reads from it.
  for (int i = 0; i < kTeammateCount; ++i) mate->lst_SkeletonData.push_back("friends/teammate_" + std::to_string(i));
  mate->skeletonAnimation = object->Add<Skeleton>(mate->lst_SkeletonData[index]);
  mate->skeletonAnimation->sortingOrder = order::kCompanion;
  mate->_timesAttack = kTeammateAttacks;
  // The index is captured by value, since the recipe runs when a shot is made, long after this
  // function has returned.
  mate->lst_objSkill = {
      {"TeammateShot", [index](Ref<Object> shot) { BuildTeammateShot(shot, kTeammateShots[index]); }}};
}

void BuildGift(Ref<Object> item, const Gift& gift) {
  // Generous, since it crosses the screen in half a second.
  HitCircle(item, gift.tag, layers::kPickUp, 1.2f);
  // Drawn from back to front: glow at kPickUp - 2, trail at - 1, and the picture itself on top.
  Light(item, "glow", 2.6f, gift.look.light, order::kPickUp - 2);
  Trail(item, 1.1f, 0.2f, gift.look.light)->sortingOrder = order::kPickUp - 1;
  Shape(item, gift.look.sprite, 1.3f, kWhite, order::kPickUp);
  Motes(item, 40, 0.5f, gift.look.light);
}

}  // namespace

// The templates all carry the same name, so a teammate is told apart by its place in the list,
// which equals its index.
std::vector<Template> TeammateTemplates() {
  std::vector<Template> mates;
  for (int i = 0; i < kTeammateCount; ++i)
    mates.emplace_back("TeamMate", [i](Ref<Object> mate) { BuildTeammate(mate, i); });
  return mates;
}

std::vector<Template> GiftTemplates() {
  std::vector<Template> gifts;
  // Capturing by reference holds here because kGifts is a constant that lives as long as the
  // program. The list keeps that table's order, on which the odds of the draw rest.
  for (const Gift& gift : kGifts) gifts.emplace_back("Gift", [&gift](Ref<Object> item) { BuildGift(item, gift); });
  return gifts;
}

}  // namespace dusk
