/*
 * Builds the two covers of the local ad provider, one that plays the clip and one that shows a
 * tip. Each starts from BuildCover, stores its progress bar in the provider for later updates, and
 * binds its close button to the provider's Close. The caller gets the root back still hidden.
 */
#include <array>

#include "engine/time/random.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/services/ad_clip.h"
#include "scenes/shared/services/services.h"
#include "services/ads/local_ads.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr std::array kTips{Key::Tip1, Key::Tip2, Key::Tip3,  Key::Tip4,  Key::Tip5,  Key::Tip6, Key::Tip7,
                           Key::Tip8, Key::Tip9, Key::Tip10, Key::Tip11, Key::Tip12, Key::Tip13};

}  // namespace

Ref<Object> BuildAdVideo(Ref<LocalAds> ads) {
  const Ref<Object> root = BuildCover("LocalAds");
  Backdrop(root, "Background/Sky");
  Picture(root, "Background/Map5_a").Bottom(0, 130).FullWidth();
  Page(root, "AdClip").Add<AdClip>();

  const auto bar = TopBar(root);
  Picture(bar, Icon::Video, 72).Left(70);
  Label(bar, Phrase("services.watch_to_end"), Style::Strong).Width(1300).AlignLeft().Left(130);
  const auto clock = Picture(bar, "ui/round", 84).Right(180);
  // Only this cover sets the countdown label; the tip card leaves the field as it was.
  ads->txtCountdown = Label(clock, Style::Heading).Size(64).Tint(kGold);
  CloseButton(bar).Right(70).OnClick(BIND(ads, LocalAds, Close));
  ads->imgProgress = ProgressBar(Group(root).Bottom(0, 56), 1700, 28, kGold);
  return root;
}

Ref<Object> BuildTipCard(Ref<LocalAds> ads) {
  const Ref<Object> root = BuildCover("LocalAds");
  // A sky of its own makes the card an interlude before the result, whose celebration waits beneath it.
  Backdrop(root, "Background/bg_2").Tint(kMuted);
  const auto card = Dialog(root, Phrase("services.tip_title"), 1320, 720);

  const auto portrait = Group(card).At(-370, 0);
  Rays(portrait, 520, kViolet);
  // Unscaled, so that the hero keeps moving while game time is frozen.
  Figure(portrait, Random::Pick(kHeroLooks).Rig(), 1.5f, "asc_3", "idle_3")->isUnscaled = true;

  const auto well = Inset(card, 740, 320).At(220, 80);
  // Nothing remembers the last tip, so the same one can come up twice running.
  Label(well, Random::Pick(kTips), Style::Heading).Fill(36);
  PrimaryButton(card, Upper(Key::Close)).Bottom(220, 170).OnClick(BIND(ads, LocalAds, Close));
  ads->imgProgress = ProgressBar(Group(card).Bottom(0, 56), 1180, 24, kViolet);
  return root;
}

}  // namespace dusk
