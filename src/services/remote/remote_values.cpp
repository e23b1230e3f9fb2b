/*
 * Copies the remote settings into the fields of RemoteValues. Four tables, one for each type, pair
 * a served key with a field, and Read runs through them with the matching getter. The promoted
 * game's package name is not served by itself but cut from its link afterwards.
 */
#include "services/remote/remote_values.h"

#include "services/remote/remote_settings.h"

namespace dusk {
namespace {

// The member pointer names a field of the class, not of one object, so the tables can be
// constants; Read applies them to `this`. T ties a table to one field type, and a row with a field
// of another type does not compile.
template <class T>
struct Setting {
  std::string_view key;
  T RemoteValues::*field;
};

// The keys are the served spelling and often differ from the field: "limit_saveme" fills
// limitSaveMe. Whole-number settings such as coinsToSpin are held as floats too.
constexpr Setting<float> kFloats[] = {
    {"timeToWatchSpin_vidReward", &RemoteValues::timeToWatchSpin},
    {"timeToWatchFree_vidReward", &RemoteValues::timeToWatchFree},
    {"timeShopCoin_vidReward", &RemoteValues::timeShopCoin},
    {"timeShopBean_vidReward", &RemoteValues::timeShopBeans},
    {"timeShopGem_vidReward", &RemoteValues::timeShopGems},
    {"timeGemInFree_vidReward", &RemoteValues::timeToWatchFreeGem},
    {"version_Current", &RemoteValues::versionCurrent},
    {"timeVS_VidReward", &RemoteValues::timePlay},
    {"open_brokenEffect", &RemoteValues::openBroken},
    {"decr_dameboss", &RemoteValues::decDameBoss},
    {"decr_healthboss", &RemoteValues::decHealthBoss},
    {"limit_saveme", &RemoteValues::limitSaveMe},
    {"index_incReborn", &RemoteValues::indexIncReborn},
    {"indexBooster1_IncHealth", &RemoteValues::indexBooster1_IncHealth},
    {"indexBooster2_IncDame", &RemoteValues::indexBooster2_IncDame},
    {"passLevel_ShowPack1", &RemoteValues::passLevelShowPack1},
    {"passLevel_ShowPack2", &RemoteValues::passLevelShowPack2},
    {"passLevel_ShowPack3", &RemoteValues::passLevelShowPack3},
    {"countMatchLose_ShowPack", &RemoteValues::countMatchLosetoShowPack1},
    {"countMatchLose_ShowPack2", &RemoteValues::countMatchLosetoShowPack2},
    {"countMatchLose_ShowPack3", &RemoteValues::countMatchLosetoShowPack3},
    {"coinsToSpin", &RemoteValues::coinToSpinWheel},
    {"checkTime_ResetCapsule1", &RemoteValues::checkTime_ResetCapsule1},
    {"checkTime_ResetCapsule2", &RemoteValues::checkTime_ResetCapsule2},
    {"factorDecreaseDameBoss", &RemoteValues::factorDecreaseDameBoss},
};

// These must be served as numbers, even those that read like switches: a JSON true is not a number
// and gives 0.
constexpr Setting<int> kIntegers[] = {
    {"isShowAdsDefault", &RemoteValues::isShowAdsDefault},
    {"isShowVideoSaveMe", &RemoteValues::isShowVideoSaveMe},
    {"A_Android_statusPush", &RemoteValues::PushEnable},
};

// The reverse holds here: a served 1 is not a bool and gives false.
constexpr Setting<bool> kSwitches[] = {
    {"isShowFANFirst_Reward", &RemoteValues::isShowFanFirst},
    {"isShowFANFirst_Inter", &RemoteValues::isShowFanFirst_Inter},
};

constexpr Setting<std::string> kTexts[] = {
    {"str_LinkPageFB", &RemoteValues::str_LinkPageFB},      {"str_linkJoinGr", &RemoteValues::str_linkJoinGr},
    {"A_Android_UrlPush", &RemoteValues::linkAppPush},      {"A_Android_PushGameName", &RemoteValues::nameAppPush},
    {"A_Android_UrlIconPush", &RemoteValues::linkIconPush},
};

}  // namespace

void RemoteValues::Read(const RemoteSettings& settings) {
  // A missing key overwrites the default as well: coinToSpinWheel starts at 300 and becomes 0 if
  // "coinsToSpin" is absent.
  for (const auto& [key, field] : kFloats) this->*field = settings.GetFloat(key);
  for (const auto& [key, field] : kIntegers) this->*field = settings.GetInt(key);
  for (const auto& [key, field] : kSwitches) this->*field = settings.GetBool(key);
  for (const auto& [key, field] : kTexts) this->*field = settings.GetString(key);
  // Kept out of the tables because it is read as an integer but stored in a float.
  checkShowTipBuyGem = static_cast<float>(settings.GetInt("check_ShowTipBuyGem"));

  // Must follow the texts, which set linkAppPush. The marker stays in the result:
  // "details?id=com.some.game" gives "?id=com.some.game". A link without it leaves packageName as
  // it was.
  if (const std::size_t marker = linkAppPush.find("?id="); marker != std::string::npos) {
    packageName = linkAppPush.substr(marker);
  }
}

}  // namespace dusk
