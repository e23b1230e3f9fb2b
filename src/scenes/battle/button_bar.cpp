// The round buttons in the bottom right corner, where a finger does not steer the hero.
#include "engine/anim/animator.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "match/buttons/button_manager.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/anim_event.h"
#include "scenes/battle/battle_scene.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr float kSidePixels = 148;
constexpr float kRowPixels = 96;  // from the bottom edge

// Greys an action that the hero has too little ki for, and shows on a dial how much is missing.
class KiDial : public Component {
 public:
  KiDial(Ref<ButtonSkillBase> button, Ref<Image> dial) : button_(button), dial_(dial) {}

  void LateUpdate() override {
    const GameView& view = *GameView::instance;
    // Without a hero in the view the need counts as 0, so no action is greyed until there is one
    // to ask.
    const float needed = view.playerView ? view.playerView->handlerPlayer->KiNeeded(button_->indexSkill) : 0;
    // A locked button is left alone, as is an action that costs nothing. The test for a need above
    // 0 also keeps the division below from dividing by zero.
    const bool isShort = button_->isActived && needed > 0 && view.Mana < needed;
    button_->imgBtn->grey = isShort;
    // With 30 ki of the 40 needed the dial covers a quarter, and with none it covers the whole
    // circle. It empties as the ki comes in.
    dial_->fillAmount = isShort ? Clamp01(1 - view.Mana / needed) : 0;
  }

 private:
  Ref<ButtonSkillBase> button_;
  Ref<Image> dial_;
};

// Greys the bean once its button wears the picture of the used-up limit.
class BeanShade : public Component {
 public:
  explicit BeanShade(Ref<ButtonManager> bar) : bar_(bar) {}

  // It compares the picture and not a count, so the shade follows whatever the button manager puts
  // on the button. The component has to sit on the bean's own image, since that is what it greys.
  void LateUpdate() override { Self()->Get<Image>()->grey = bar_->imgBtnBean->sprite == bar_->sprBeansLimit; }

 private:
  Ref<ButtonManager> bar_;
};

// Returns the label and not the tag, so that a caller can pass no words and write into it later,
// as the bean button does for its count.
Widget<Text> KeyCap(Ref<Object> button, const Words& words, float width) {
  return Label(Picture(button, "battle/tag", width, 38).Bottom(0, 6), words, Style::Tiny).FontSize(25).Fill(8, 2, 8, 2);
}

// The last two fields have defaults, so most buttons name just an action, its art and a place.
// Designated initialisers let a locked button skip the side.
struct ActionLook {
  BattleAction action;
  // The stem of the picture names: "single" stands for "battle/single_off" and for one such as
  // "battle/single_tarok" for each hero.
  std::string art;
  Vec2 place;  // from the bottom right corner
  float side = kSidePixels;
  bool isOpen = true;
};

// Builds one action button of the given type, which must convert to ButtonSkillBase, and ties its
// face, pictures and dial to it. A key width of 0 leaves out the key cap, as for the melee and
// transform buttons. The cap is added after the dial so that the dial's shade does not cover the
// key.
template <class T>
Ref<T> ActionButton(Ref<Object> root, const ActionLook& look, const Words& key = {}, float keyWidth = 0) {
  const auto face = IconButton(root, "battle/" + look.art + "_off", look.side).BottomRight(look.place.x, look.place.y);
  const Ref<T> button = face.Add<T>();
  button->indexSkill = look.action;
  button->isActived = look.isOpen;
  button->imgBtn = face.Face();
  button->btnThis = face;
  DressActionButton(*button, look.art);

  const auto dial = Picture(face, "ui/circle", look.side * 0.8f).Tint(kInk.WithAlpha(0.62f));
  dial->fill = Image::Fill::Radial;
  dial->fillReversed = true;
  face.Add<KiDial>(button, dial);
  if (keyWidth > 0) KeyCap(face, key, keyWidth);
  return button;
}

Ref<Animator> GemSpentNotice(Ref<Object> beanButton) {
  const auto notice = IconLabel(beanButton, Icon::Gem, "-1", Style::Heading).Width(160).Named("GemSpent").Hidden();
  const auto group = notice.Add<CanvasGroup>();
  const auto events = notice.Add<AnimEvent>();
  const auto rise = [notice, group](float t) {
    notice.At(0, 90 + 90 * t);
    // Opaque for the first two thirds of the rise, then fading: at 0.9 of the way the alpha is
    // 0.3.
    group->alpha = Clamp01((1 - t) * 3);
  };
  const auto animator = notice.Add<Animator>();
  // The state lasts one second, so the event at 1 fires at its end and tells the button manager
  // that the notice is over.
  animator->AddState(std::string(ButtonManager::kGemSpentState),
                     {.seconds = 1, .sample = rise, .events = {{1, [events] { events->EndDecGold(); }}}});
  animator->AddState(std::string(AnimEvent::kGemRestState), {});
  return animator;
}

// The caller must have set the bar's game manager already, because the label for the number of
// beans is stored there.
void AddBeanButton(Ref<Object> root, Ref<ButtonManager> bar, float x) {
  const auto button = IconButton(root, "battle/bean", kSidePixels).BottomRight(x, kRowPixels);
  button.OnClick(BIND(bar, ButtonManager, OnClickUseBeans)).FaceInto(bar->imgBtnBean);
  bar->sprBeansLimit = Sprite("battle/bean_spent");
  Picture(button, Icon::Bean, 88).At(0, 4).Add<BeanShade>(bar);
  bar->txtCountLimited = KeyCap(button, {}, 128);
  bar->gameManager->txt_Beans = Label(button, Style::Strong).Size(96, 48).TopRight(22, 20).Tint(kGold);
  bar->animDecGold = GemSpentNotice(button);

  // The flight's two ends are fixed, so its frame is placed to make it start on the button.
  const auto frame = Group(root).BottomRight(x + ButtonManager::kBeanRest.x, kRowPixels - ButtonManager::kBeanRest.y);
  // The offsets cancel out. The frame is moved by the rest place one way and the bean by the same
  // amount back, so it lies on the button whatever kBeanRest holds.
  bar->img_Bean = Picture(frame, Icon::Bean, 110).At(ButtonManager::kBeanRest.x, ButtonManager::kBeanRest.y).Hidden();
}

}  // namespace

void DressActionButton(ButtonSkillBase& button, const std::string& art) {
  // Index 0 is the resting picture, which all heroes share, and index 1 the hero's own.
  const auto pair = [&](const char* hero) {
    return std::vector{Sprite("battle/" + art + "_off"), Sprite("battle/" + art + "_" + hero)};
  };
  button.imgBtnTarok = pair("tarok");
  button.imgBtnMorrin = pair("morrin");
  button.arrImgBtnOltar = pair("oltar");
  button.arrImgBtnBrask = pair("brask");
}

void AddButtonBar(const BattleScene& scene) {
  const auto root = Page(scene.screens, "ButtonManager");
  // The manager has two fields for the same component, and both must be set.
  const auto bar = scene.manager->buttonManager = scene.manager->btnManager = root.Add<ButtonManager>();
  bar->gameManager = scene.manager;
  bar->gameView = scene.view;

  // Apart from this larger button, the places go in steps of 154 pixels: 308, 462, 616 and 770
  // along the row, and 304, 458 and 612 up the column. That is a side of 148 and a gap of 6, so a
  // change of kSidePixels means moving them too.
  bar->btn_SingleSkill = ActionButton<ButtonSingleSkill>(root, {kActionSingleShot, "single", {126, 124}, 204}, "W", 48);
  bar->btn_SkillMulti = ActionButton<ButtonMultiSkill>(root, {kActionMultiShot, "multi", {308, kRowPixels}},
                                                       Upper(Phrase("battle.space_key")), 128);
  bar->btn_SpecialSkill_1 = ActionButton<ButtonSpecialSkill1>(root, {kActionSpecial1, "special_1", {96, 304}}, "Q", 48);
  bar->btn_SpecialSkill_2 = ActionButton<ButtonSpecialSkill2>(
      root, {.action = kActionSpecial2, .art = "special_2", .place = {96, 458}, .isOpen = false}, "E", 48);
  bar->btn_SpecialFinal = ActionButton<ButtonSkillFinal>(
      root, {.action = kActionFinal, .art = "final", .place = {96, 612}, .isOpen = false}, "R", 48);
  bar->btn_AtkMelee = ActionButton<ButtonAtkMelee>(root, {kActionMelee, "melee", {462, kRowPixels}});
  // An extra listener on the press, which turns the aim to the nearest enemy. It captures its own
  // copy of the view reference, since `scene` is gone by the time a finger comes down.
  bar->btn_AtkMelee->btnThis->onPress.Add([view = scene.view] { view->AimAtNearestEnemy(); });
  bar->btn_Transform = ActionButton<ButtonTransform>(root, {kActionTransform, "transform", {616, kRowPixels}});
  AddBeanButton(root, bar, 770);
}

}  // namespace dusk
