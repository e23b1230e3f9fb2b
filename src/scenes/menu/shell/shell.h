// The menu's own screens: the frame into which the other features fit.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace dusk {

class KS_DevControl;
class PopupPaper;

void AddBackdrop(const MenuScene& scene);
void AddTitle(const MenuScene& scene);
// Also makes the scene's two slots for offers.
void AddHome(MenuScene& scene);
void AddStoryCards(const MenuScene& scene, Ref<Object> row);
void AddTopBar(const MenuScene& scene);
// The loading overlay and screen, the purchase's waiting panel and the toast.
void AddCovers(const MenuScene& scene);
// Puts the message popup and the covers above whatever the features have added to their layers.
void RaiseMessagesAndCovers(const MenuScene& scene);
void AddLeaderBoard(const MenuScene& scene);
void AddSettings(const MenuScene& scene);
Ref<PopupPaper> BuildUpdateNotes(Ref<Object> parent);
// Only the first menu of a run adds it; it lives on from there.
void AddDeveloperMode();
// Also before it has woken. None when the developer tools are switched off.
Ref<KS_DevControl> FindDeveloperMode();
void AddCheatForm(const MenuScene& scene);

}  // namespace dusk
