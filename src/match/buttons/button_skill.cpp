/*
 * Wires each action button's click to HandlerSkill, which either refuses with a sound or passes
 * indexSkill to the hero. Clicks and the shortcuts of ButtonManager share that path, so isActived
 * and the match's state are checked in one place.
 */
#include "match/buttons/button_skill.h"

#include "core/sound/sound_banks.h"
#include "core/ui/event_listener.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hero_art.h"
#include "profile/config_manager.h"

namespace dusk {

void ButtonSkillBase::Awake() {
  SetEnableBtn(isActived);
  Action click = BIND(Ref(this), ButtonSkillBase, HandlerSkill);
  click.name = std::string(TypeName()) + ".HandlerSkill";
  EventListener::AddEvent(btnThis->onClick, std::move(click));
}

void ButtonSkillBase::SetEnableBtn(bool isOn) {
  const HeroArtLists art{&imgBtnTarok, &imgBtnMorrin, &arrImgBtnOltar, &arrImgBtnBrask};
  // Index 0 is the "off" picture and 1 the "on" one; if none is found, the button keeps what it
  // wears.
  if (const Sprite picture = HeroArt(art, ConfigManager::instance->IndexHero, isOn ? 1 : 0)) imgBtn->sprite = picture;
}

void ButtonSkillBase::SetUsable(bool usable) {
  isActived = usable;
  SetEnableBtn(usable);
}

void ButtonSkillBase::ChangeImgButton() {
  if (isImgCanChange && isActived) SetEnableBtn(true);
}

void ButtonSkillBase::HandlerSkill() {
  const Ref<GameManager> manager = GameManager::instance;
  // An unusable button answers with a sound even outside the fight, while a usable one stays
  // silent then and during the guide.
  if (!isActived) {
    manager->soundUI->PlayListSoundUi(SoundUI::kRefuse);
  } else if (manager->IsFighting() && !manager->isNewTutorial) {
    Log::Debug("{} is used", Owner().name);
    GameView::instance->playerView->ActionSkill(indexSkill);
  }
}

void ButtonTransform::Awake() {
  // Must precede the base Awake, which draws the picture from isActived.
  isActived = ConfigManager::instance->LvChar > 0;
  ButtonSkillBase::Awake();
}

}  // namespace dusk
