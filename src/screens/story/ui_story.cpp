/*
 * Paints the hero cards by their state. `UIMiddleStory::Init` takes the chosen hero and hands each
 * card its two flags, which the card stores before its setters run, since they read them.
 */
#include "screens/story/ui_story.h"

#include "core/settings/data_manager.h"
#include "engine/data/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"

namespace dusk {

void UIStory::Init(bool active, bool selected) {
  isActive = active;
  isSelected = selected;
  SetActiveLock();
  SetBG();
  SetSelected();
  SetTextName();
}

void UIStory::SetActiveLock() {
  if (objLock) objLock->SetActive(!isActive);
}

void UIStory::SetBG() {
  if (BG) BG->sprite = !isActive ? sprBGNotActive : isSelected ? sprBGSelected : sprBGActive;
}

void UIStory::SetSelected() {
  if (objSelected) objSelected->SetActive(isActive && isSelected);
}

void UIStory::SetTextName() {
  if (txtName) txtName->text = ToUpper(Tr(Phrase("story.story")) + "\n" + ConfigManager::instance->GetHeroName(hero));
}

void UIMiddleStory::Init() {
  idHero = ConfigManager::instance->IndexHero;
  SetStory();
}

void UIMiddleStory::SetStory() {
  if (idHero < 1 || idHero > std::ssize(lstUIStory)) return;
  for (int hero = 1; const Ref<UIStory> card : lstUIStory) {
    // The chosen hero's card is active even without an unlocked transformation.
    if (card) card->Init(hero == idHero || DataManager::GetUnlockTransform(hero) > 0, hero == idHero);
    // Counted for missing cards too, so that the cards after them keep the right hero number.
    ++hero;
  }
}

}  // namespace dusk
