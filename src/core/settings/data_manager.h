// Typed access to the settings that the framework owns: the sound and music switches, each hero's transformation level
// and ownership, the selected hero, and a few general progress values. The store commits every frame's writes itself.
#pragma once

#include <string>
#include <string_view>

#include "core/settings/stored.h"

namespace dusk::DataManager {

inline constexpr std::string_view KEY_SOUND = "SOUND";
inline constexpr std::string_view KEY_MUSIC = "MUSIC";
inline constexpr std::string_view KEY_VIBRATE = "VIBRATE";
inline constexpr std::string_view KEY_CURRENT_LEVEL = "CURRENT_LEVEL";
inline constexpr std::string_view KEY_UNLOCK_LEVEL = "UNLOCK_LEVEL";

// Switches are stored as "True" or "False". Sound and music start on, vibration off.
bool IsSound();
void SaveSound(bool on);
bool GetMusic();
void SaveMusic(bool on);
bool IsVibrate();
void SaveVibrate(bool on);

// A hero's transformation level always reads inside its range.
std::string LevelCharacterKey(int hero);
IntRange LevelCharacterRange(int hero);
int GetLevelCharacter(int hero);
void SetLevelCharacter(int hero, int level);

// 1 when the hero is owned.
std::string UnlockTransformKey(int hero);
int GetUnlockTransform(int hero);
void SetUnlockTrans(int hero, int flag);

int GetIndexHero(std::string_view key);
void SetIndexHero(std::string_view key, int hero);
bool CheckHasKeyObject(std::string_view key);

int GetBackMenu();
void SaveBackMenu(int value);
// The id itself once it has been saved, -1 before.
int GetSkill(int id);
void SaveChangeSkill(int id);
int GetCurrentLevel();
void SaveCurrentLevel(int level);
int GetGameLevel();
void SaveGameLevel(int level);
int GetFishSum();
void SaveFishSum(int sum);
int GetUnlockLevel();
void SaveUnlockLevel(int level);
// A star count starts at 3 and only grows.
int LoadStar(std::string_view key);
void SaveStar(std::string_view key, int stars);
// An event is stored under its own name.
std::string GetShopEvent(std::string_view key);
void SaveShopEvent(std::string_view event);

}  // namespace dusk::DataManager
