/*
 * Fades a screen through its canvas group and blocks its touches meanwhile. Open activates the
 * object before the fade, while Close deactivates it only afterwards. Both use the same tween, so
 * a call in mid-fade replaces the earlier one.
 */
#include "screens/form_base.h"

#include "core/util/format.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "screens/form_tab.h"
#include "screens/ui_manager.h"

namespace dusk {

void FormBase::OnAdded() {
  cgForm = Self()->Get<CanvasGroup>();
  if (!cgForm) cgForm = Self()->Add<CanvasGroup>();
}

bool FormBase::ProcessKey(KeyCode key) {
  // A screen that is disabled or opts out leaves Escape to the base class.
  if (key != KeyCode::Escape || !IsEnabled() || !escapeKeyBack) return BaseGameObject::ProcessKey(key);
  Close();
  return true;
}

void FormBase::Open() {
  BlockTouches(true);
  // Without a UIManager there is no top bar to tell, and the screen just fades.
  if (UIManager::instance) {
    FormTab& bar = *UIManager::instance->formTab;
    bar.HoldFor(kFadeSeconds);
    if (!isSet) {
      bar.idTab = currentTabIndex;
      bar.tab_Prev = _selectedTabIndex;
    }
  }
  Self()->SetActive(true);
  cgForm->alpha = 0;
  FadeToThen(1, kFadeSeconds, [this] { BlockTouches(false); });
  isOpened = true;
}

void FormBase::Close() {
  BlockTouches(true);
  FadeToThen(0, isInMenu ? kQuickFadeSeconds : kFadeSeconds, [this] { OnFinishClosing(); });
  isOpened = false;
}

void FormBase::OnFinishClosing() {
  // A screen that is still visible stays active.
  if (cgForm->alpha > 0) return;
  BlockTouches(false);
  Self()->SetActive(false);
}

void FormBase::FadeToThen(float alpha, float seconds, std::function<void()> then) {
  fade_.Kill();
  fade_ = FadeTo(cgForm, alpha, seconds).Ease(Ease::Linear).Unscaled().OnComplete(this, [this, alpha, then] {
    // Set exactly, and before `then` runs, because OnFinishClosing tests for above 0 and
    // IsFullyShown for equal to 1; a rounding remainder would fail both.
    cgForm->alpha = alpha;
    then();
  });
}

void FormBase::SetTabs(int current, int previous) {
  currentTabIndex = current;
  _selectedTabIndex = previous;
}

void FormBase::GetCoins(Ref<Text> label) { label->text = Utils::ConvertToMoneyString(ConfigManager::instance->Gold); }

void FormBase::GetGems(Ref<Text> label) { label->text = Utils::ConvertToMoneyString(ConfigManager::instance->Gem); }

void FormBase::GetBeans(Ref<Text> label) { label->text = Utils::ConvertToMoneyString(ConfigManager::instance->Beans); }

}  // namespace dusk
