// The base of every full screen of both scenes. It fades the screen in and out, keeps touches away while it does, and
// tells the menu's top bar which screen is on top and which one Back returns to.
#pragma once

#include "core/ui/base_game_object.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "screens/tab_id.h"

namespace dusk {

class Text;

class FormBase : public BaseGameObject {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kQuickFadeSeconds = 0.1f;

  // Takes the object's canvas group as `cgForm`, adding one if need be.
  void OnAdded() override;
  bool ProcessKey(KeyCode key) override;

  // A new fade replaces a running one, so the later of the two calls wins.
  virtual void Open();
  virtual void Close();
  // Write a balance of the profile into the label.
  virtual void GetCoins(Ref<Text> label);
  virtual void GetGems(Ref<Text> label);
  virtual void GetBeans(Ref<Text> label);
  virtual void OnFinishClosing();

  // This screen's tab id, and the one that Back returns to.
  void SetTabs(int current, int previous);
  bool IsFullyShown() const { return isOpened && cgForm->alpha == 1; }
  // A blocked screen swallows presses, so that nothing beneath it gets them.
  virtual void BlockTouches(bool blocked) { cgForm->interactable = !blocked; }

  bool escapeKeyBack = true;
  int _selectedTabIndex = TabId::kNone;
  int currentTabIndex = TabId::kTitle;
  bool isOpened = false;  // Changes at the start of a fade.
  bool isSet = false;     // Opening leaves the top bar's tab ids alone: set it on dialogs and banners.
  bool isInMenu = false;  // It closes with the quick fade.
  Ref<CanvasGroup> cgForm;

 private:
  void FadeToThen(float alpha, float seconds, std::function<void()> then);

  Tween fade_;
};

// For any screen or popup that the scene may lack.
template <class Screen>
bool IsOpen(Ref<Screen> screen) {
  return screen && screen->isOpened;
}

// Answers whether it was open.
template <class Screen>
bool CloseIfOpen(Ref<Screen> screen) {
  const bool wasOpen = IsOpen(screen);
  if (wasOpen) screen->Close();
  return wasOpen;
}

}  // namespace dusk
