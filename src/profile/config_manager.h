// The player profile: every balance, counter and flag. Assigning to a stored property writes the settings store; there
// is no save step. It also carries what one screen hands to the next (the coming match's boosters and rewards, the
// purchase being made), which lasts only as long as the object: the first profile to wake outlives its scene, and the
// result screen destroys it on the way back to the menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/stored.h"
#include "engine/scene/component.h"
#include "profile/hero.h"

namespace dusk {

class Image;

// Whether currency was gained or spent, as the logging server is told.
enum class FlowType { source, sink };

class ConfigManager : public Component {
 public:
  static inline Ref<ConfigManager> instance;

  static constexpr int kTopVip = 7;
  static constexpr int kPowerPerCoin = 450;

  ConfigManager();

  void Awake() override;
  void Start() override;

  // The story levels that a hero can reach, which are those of its chapter, and the furthest one stored for any hero,
  // brought into that range.
  static IntRange StoryLevelRange(int hero);
  static std::string LevelMaxKey(int hero);
  static int StoredLevelMax(int hero);

  // Reloads the selected hero's level and ownership.
  void GetDataChar();
  void SetDataChar(int idChar, int lv, int unlockTrans);
  // Selects Tarok, whom every player owns, in place of a hero that the player does not own.
  void KeepOwnedHeroSelected();

  // An addition stops at the largest integer.
  void AddGold(int number) { Gold += number; }
  void AddGem(int number) { Gem += number; }
  void AddBean(int number) { Beans += number; }
  void AddCapsuleNormal(int number) { CapsuleNormal += number; }
  void AddCapsuleRare(int number) { CapsuleRare += number; }
  void AddHPBooster(int number) { HPBooster += number; }
  void AddDMGBooster(int number) { DMGBooster += number; }

  // Spending stops at 0 and never raises a balance. The screens check first whether the player can pay.
  void SpendGold(int number) { Spend(Gold, number); }
  void SpendGem(int number) { Spend(Gem, number); }
  void SpendBean(int number) { Spend(Beans, number); }
  void SpendCapsuleNormal(int number) { Spend(CapsuleNormal, number); }
  void SpendCapsuleRare(int number) { Spend(CapsuleRare, number); }
  void SpendHPBooster(int number) { Spend(HPBooster, number); }
  void SpendDMGBooster(int number) { Spend(DMGBooster, number); }

  // Reports to the logging server (logs.cpp).
  void AddLogManager(bool isGold, int number, std::string_view where, int lvl);
  void SpendLogManager(bool isGold, int number, std::string_view where, int lvl);
  void LevelLogManager(int duration, bool isPass);

  // What a completed purchase or a watched video gives, by item or reward id (grants.cpp).
  void PurchaseSuccessCoin(int id);
  void PurchaseSuccessBeans(int id);
  void PurchaseSuccessGems(int id);
  void PurchaseSuccessDoubleCoin();
  void PurchaseSuccessPack(int id);
  // Answers whether the video paid anything.
  bool RewardSuccessVideo(int id);

  // What a list does not have reads as the default price or the empty text.
  HeroPrice GetHeroPrice(Hero hero) const;
  HeroPrice GetHeroPrice(int idHero) const;
  std::string GetHeroName(Hero type) const;
  std::string GetHeroName(int position) const;  // 0 is Tarok.
  std::string GetPetName(int idPet) const;
  const std::vector<int>& CostsOf(Hero hero) const;
  // "Power: 900.000". A level beyond the hero's list counts as the nearest one in it.
  std::string GetHeroPower(Hero type, int lvl) const;

  // Shows the sprite "Background/bg_<id>" behind the menu, if there is one.
  void SetMapMenu(int id);

  // Balances. The first three redraw the top bar.
  Stored<int> Gold, Gem, Beans;
  Stored<int> HPBooster, DMGBooster, CapsuleNormal, CapsuleRare;

  // The selected hero. Changing it reloads neither its level nor its ownership: see `GetDataChar`.
  Stored<int> IndexHero;
  Mirrored LvChar, UnlockTransform;

  // The story. A hero's chapter is its number less one. After a change of chapter or hero, `Load` the levels.
  Stored<int> ChapterCurrent;
  Mirrored LevelCurrent, LevelSelected, LevelPre, LevelMax;

  // Matches played and won today, and lost since the game was launched.
  Stored<int> CountMatch, CountMatchWin, CountMatchLose;
  // Stored, because the spins that a daily task asks for have matches between them.
  Stored<int> SpinWheelFree{"spinWheelFree", 0, IntRange{0}}, SpinWheelVideo{"spinWheelVideo", 0, IntRange{0}};

  // Teammates: the one equipped (-1 for none) and which are recruited.
  Stored<int> KiSelectedTarok;
  Stored<int> OpenKi1_Tarok, OpenKi2_Tarok, OpenKi3_Tarok, OpenKi4_Tarok, OpenKi5_Tarok, OpenKi6_Tarok;

  // Money packs: bought, offered once after a match, and matches lost since that offer.
  Stored<int> BoughtPack1, BoughtPack2, BoughtPack3, BoughtPack4, BoughtPack5, BoughtPack6, BoughtPack7;
  Stored<int> OpenedPack1, OpenedPack2, OpenedPack3;
  Stored<int> CountMatchLoseShowPack1, CountMatchLoseShowPack2, CountMatchLoseShowPack3;
  Stored<int> UnlockPackBeginner, UnlockPackMaster;
  Stored<int> IapDouble;  // 1 once double coins are bought.

  // The gift boxes that videos fill.
  Stored<int> VideoNumberWatched, VideoNumberWatchOnDay;
  Stored<bool> IsBox1Open, IsBox2Open, IsBox3Open, IsBox4Open;

  // The numbered properties above by position: 0 is the first. They throw for a position that does not exist.
  Stored<int>& OpenKi(int position);
  Stored<int>& BoughtPack(int position);
  Stored<int>& OpenedPack(int position);
  Stored<int>& CountMatchLoseShowPack(int position);
  Stored<bool>& IsBoxOpen(int position);

  Stored<int> Vip;
  Mirrored FreeRemovedown;  // Free undos of a level drop left today; 0 until the daily handler loads it.
  Stored<int> IsHackWin;
  Stored<int> indexOpenMenu;

  // The rest is not stored.
  bool IsFirstOpenGame = true;

  // The coming match, as the briefing leaves it for the fight and the settlement.
  bool isUsingBooster1 = false, isUsingBooster2 = false, isDoubleRewarded = false;
  int rewardCoin = 0, rewardGem = 0, rewardBooster1 = 0, rewardBooster2 = 0, rewardCapsule1 = 0, rewardCapsule2 = 0;
  int percent_RwGem = 0, percent_RwBooster1 = 0, percent_RwBooster2 = 0;
  int percent_RwCapsule1 = 0, percent_RwCapsule2 = 0, percent_RwNotthing = 0;
  // Also stores the weight for the selected level.
  void SetPercent_RwGem(int percent);

  // The purchase or video being shown, for its log message.
  std::string NameIAP, PriceIAP, WhereIAP, WhereAdsVideo;

  // Set by the scene. A cost list holds the coin price of each transformation level.
  std::vector<int> lstCostTarok, lstCostMorrin, lstCostOltar, lstCostBrask;
  std::vector<HeroPrice> lstHeroPrice;  // Oltar's, then Brask's.
  std::vector<std::string> lstHeroName, lstPetName;

 private:
  static void Spend(Stored<int>& balance, int number);
  Mirrored::Slot ChapterSlot(std::string_view prefix) const;

  Ref<Image> bg_;
};

}  // namespace dusk
