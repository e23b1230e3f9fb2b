// The numbers and links that can be tuned without a new build. They hold these values until the first update.
#pragma once

#include <string>

namespace dusk {

class RemoteSettings;

struct RemoteValues {
  // Overwrites every value; one that the settings lack becomes 0, false or empty.
  void Read(const RemoteSettings& settings);

  // Cool-downs, in seconds.
  float timeToWatchSpin = 0;
  float timeToWatchFree = 0;
  float timeToWatchFreeGem = 0;
  float timeShopCoin = 0;
  float timeShopBeans = 0;
  float timeShopGems = 0;
  float checkTime_ResetCapsule1 = 3600;
  float checkTime_ResetCapsule2 = 14400;

  // The match.
  float openBroken = 0;
  float decDameBoss = 1;
  float limitSaveMe = 3;
  float indexIncReborn = 0.3f;
  int isShowVideoSaveMe = 0;

  // Offers.
  float passLevelShowPack1 = 3;
  float passLevelShowPack2 = 8;
  float passLevelShowPack3 = 26;
  float countMatchLosetoShowPack1 = 3;
  float countMatchLosetoShowPack2 = 3;
  float countMatchLosetoShowPack3 = 3;
  float coinToSpinWheel = 300;
  std::string str_linkJoinGr;

  // The promoted game.
  int PushEnable = 0;
  std::string linkAppPush;
  std::string nameAppPush;
  std::string linkIconPush;
  std::string packageName = "idgame";  // The end of `linkAppPush`, from its "?id=" on.

  // Served, but not consulted by this version of the game.
  bool isShowFanFirst = false;
  bool isShowFanFirst_Inter = false;
  float versionCurrent = 1;
  float timePlay = 0;
  float decHealthBoss = 1;
  float indexBooster1_IncHealth = 5;
  float indexBooster2_IncDame = 5;
  float checkShowTipBuyGem = 0;
  float factorDecreaseDameBoss = 1;
  int isShowAdsDefault = 0;
  std::string str_LinkPageFB;
};

}  // namespace dusk
