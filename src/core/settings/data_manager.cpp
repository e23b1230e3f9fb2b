/*
 * Reads and writes each setting straight through `Prefs`, under a fixed key, a key built from an
 * id, or one that the caller passes. Nothing is cached here, so a read sees what the store holds
 * at that moment. Defaults and the hero level range are applied on reading, while most writes
 * store the value as given. Star counts are the exception, since saving one first compares it with
 * the present count.
 */
#include "core/settings/data_manager.h"

#include "engine/data/text_case.h"
#include "engine/store/prefs.h"

namespace dusk::DataManager {
namespace {

constexpr int kTopLevelOfStoryHeroes = 20;
constexpr int kTopLevelOfBoughtHeroes = 5;
constexpr int kFirstBoughtHero = 3;
constexpr int kStartingStars = 3;

constexpr std::string_view kBackMenuKey = "BACK_MENU";
constexpr std::string_view kGameLevelKey = "GameLevel";
constexpr std::string_view kFishSumKey = "FishSum";

// Case is ignored. Text that is neither "true" nor "false" gives the fallback: "maybe" reads as on
// for sound but off for vibration.
bool ReadSwitch(std::string_view key, bool fallback) {
  const std::string text = ToLower(Prefs::GetString(key));
  return text == "true" || (fallback && text != "false");
}

void WriteSwitch(std::string_view key, bool on) { Prefs::SetString(key, on ? "True" : "False"); }

std::string SkillKey(int id) { return "Skill" + std::to_string(id); }

}  // namespace

bool IsSound() { return ReadSwitch(KEY_SOUND, true); }
void SaveSound(bool on) { WriteSwitch(KEY_SOUND, on); }
bool GetMusic() { return ReadSwitch(KEY_MUSIC, true); }
void SaveMusic(bool on) { WriteSwitch(KEY_MUSIC, on); }
bool IsVibrate() { return ReadSwitch(KEY_VIBRATE, false); }
void SaveVibrate(bool on) { WriteSwitch(KEY_VIBRATE, on); }

std::string LevelCharacterKey(int hero) { return "characterlevel" + std::to_string(hero); }

// Heroes 0 to 2 reach level 20, and those from 3 on reach 5.
IntRange LevelCharacterRange(int hero) {
  return {0, hero < kFirstBoughtHero ? kTopLevelOfStoryHeroes : kTopLevelOfBoughtHeroes};
}

// A stored 9 for hero 3 reads as 5, and the store itself keeps the 9.
int GetLevelCharacter(int hero) { return LevelCharacterRange(hero).Clamp(Prefs::GetInt(LevelCharacterKey(hero))); }
void SetLevelCharacter(int hero, int level) { Prefs::SetInt(LevelCharacterKey(hero), level); }

std::string UnlockTransformKey(int hero) { return "charUnlockTrans" + std::to_string(hero); }
int GetUnlockTransform(int hero) { return Prefs::GetInt(UnlockTransformKey(hero)); }
void SetUnlockTrans(int hero, int flag) { Prefs::SetInt(UnlockTransformKey(hero), flag); }

int GetIndexHero(std::string_view key) { return Prefs::GetInt(key); }
void SetIndexHero(std::string_view key, int hero) { Prefs::SetInt(key, hero); }
bool CheckHasKeyObject(std::string_view key) { return Prefs::HasKey(key); }

int GetBackMenu() { return Prefs::GetInt(kBackMenuKey); }
void SaveBackMenu(int value) { Prefs::SetInt(kBackMenuKey, value); }
// The default is -1 because 0 could be a saved id.
int GetSkill(int id) { return Prefs::GetInt(SkillKey(id), -1); }
// The id is both part of the key and the value, so saving 7 puts 7 under "Skill7".
void SaveChangeSkill(int id) { Prefs::SetInt(SkillKey(id), id); }
// Starts at 1 when nothing is stored, as the unlocked level does.
int GetCurrentLevel() { return Prefs::GetInt(KEY_CURRENT_LEVEL, 1); }
void SaveCurrentLevel(int level) { Prefs::SetInt(KEY_CURRENT_LEVEL, level); }
int GetGameLevel() { return Prefs::GetInt(kGameLevelKey); }
void SaveGameLevel(int level) { Prefs::SetInt(kGameLevelKey, level); }
int GetFishSum() { return Prefs::GetInt(kFishSumKey); }
void SaveFishSum(int sum) { Prefs::SetInt(kFishSumKey, sum); }
int GetUnlockLevel() { return Prefs::GetInt(KEY_UNLOCK_LEVEL, 1); }
void SaveUnlockLevel(int level) { Prefs::SetInt(KEY_UNLOCK_LEVEL, level); }

int LoadStar(std::string_view key) { return Prefs::GetInt(key, kStartingStars); }

void SaveStar(std::string_view key, int stars) {
  // With nothing stored the count reads as 3, so saving 2 or 3 writes nothing and leaves the key
  // absent, while saving 4 writes it.
  if (LoadStar(key) < stars) Prefs::SetInt(key, stars);
}

std::string GetShopEvent(std::string_view key) { return Prefs::GetString(key); }
// The text serves as key and value alike, so reading an event back gives its own name.
void SaveShopEvent(std::string_view event) { Prefs::SetString(event, event); }

}  // namespace dusk::DataManager
