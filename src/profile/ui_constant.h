// The settings keys that the profile shares with the screens, and the messages that are put together from several
// texts.
#pragma once

#include <string>
#include <string_view>

#include "profile/text/key.h"

namespace dusk {

namespace UIConstant::GlobalData {

// The spelling of these keys is irregular (pointVip, firstpur_done, unble_purDone) and has to stay
// so: a value saved under one spelling is not found under another. The views point at literals, so
// they stay valid for the whole run.
inline constexpr std::string_view key_gold = "key_gold";
inline constexpr std::string_view key_gem = "key_gem";
inline constexpr std::string_view key_vipPoint = "pointVip";
inline constexpr std::string_view key_VipCurrent = "vipCurrent";
// ItemGift::ClaimOn sets it to 1, and RewardSystem::SettleWeek puts it back to 0 once the date is
// no longer that of the last gift.
inline constexpr std::string_view gifted_Day = "gifted_Day";
inline constexpr std::string_view first_purDone = "firstpur_done";
inline constexpr std::string_view great_purDone = "great_purdone";
inline constexpr std::string_view ultra_purDone = "ultra_purdone";
inline constexpr std::string_view incre_purDone = "incre_purdone";
inline constexpr std::string_view unble_purDone = "unble_purDone";
inline constexpr std::string_view invin_purDone = "invin_purDone";
inline constexpr std::string_view per_purDone = "per_purDone";
inline constexpr std::string_view opened_pack1 = "Opened_pack1";
inline constexpr std::string_view opened_pack2 = "Opened_pack2";
inline constexpr std::string_view opened_pack3 = "Opened_pack3";
inline constexpr std::string_view countLosePack1 = "countLosePack1";
inline constexpr std::string_view countLosePack2 = "countLosePack2";
inline constexpr std::string_view countLosePack3 = "countLosePack3";
inline constexpr std::string_view idChar = "idChar";
inline constexpr std::string_view level = "level";
// A finished English sentence, not a key. It does not pass through Tr as the messages below do, so
// it reads the same in every language.
inline constexpr std::string_view rewardLikePage = "Thank you! You're rewarded 1000 Coins !";
inline constexpr std::string_view chapterCurrent = "chapterCurrent";
// These two are followed by the chapter's number.
inline constexpr std::string_view levelCurrent = "levelCurrent";
inline constexpr std::string_view levelPre = "levelPre";

std::string GetString(Key key);
std::string GetStringNotEnoughCoin();
std::string GetStringNotEnoughGem();
std::string GetStringRewardAchievementSuccess();
std::string GetStringRewardedVideo();
std::string GetStringNotifiKillMorrinFirst();
std::string GetStringComingSoon();
// Why something cannot be opened yet, as a refusal says it.
std::string GetStringRefused(Key reason);
std::string GetStringBuyGoldSuccess();

}  // namespace UIConstant::GlobalData

namespace UIConstant::ConstantShopHero {

// The texts do not follow the identifiers: nameTarok holds Dolvak and nameMorrin holds Quorl, so a
// search for one will not find the other.
inline constexpr std::string_view nameTarok = "Dolvak";
inline constexpr std::string_view nameMorrin = "Quorl";
inline constexpr std::string_view nameCorvo = "Corvo";
inline constexpr int powerTarok = 1000;
inline constexpr int powerMorrin = 1'000'000;
inline constexpr int costTarok = 2000;
inline constexpr int costMorrin = 2000;
inline constexpr int rewardLikeP = 500;

}  // namespace UIConstant::ConstantShopHero

namespace GlobalData::KeyHero {
// This GlobalData lies directly in dusk and is another namespace than UIConstant::GlobalData
// above. Inside UIConstant the short name finds the nested one first, so GlobalData::KeyHero does
// not compile there.
inline constexpr std::string_view indexHero = "indexHero";
}

namespace GlobalData::KEYGAME {
inline constexpr std::string_view indexEnemy = "indexEnemy";
}

}  // namespace dusk
