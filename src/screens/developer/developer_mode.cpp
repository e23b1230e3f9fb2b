/*
 * Taps are counted first, and changFlag then turns the count into a mode that switches the frame
 * meter and the log viewer together. The meter restarts its clock whenever it is enabled and
 * blends each frame's wall time into its label.
 */
#include "screens/developer/developer_mode.h"

#include <fmt/format.h>

#include <chrono>

#include "core/scene/singleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kCoinsAdded = 5'000'000;

// Game time always steps evenly, so only the wall clock can show a slow frame.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void KS_DevControl::Awake() { KeepFirstInstance(Current, this); }

void KS_DevControl::changFlag() {
  devMode = devCount == kDeveloperTaps;
  Self()->Get<KS_FPS>()->SetEnabled(devMode);
  if (reporter) reporter->SetActive(devMode);
}

void KS_FPS::OnEnable() {
  // Without this, the first update would count the whole time spent disabled as one slow frame.
  lastFrameSeconds_ = WallSeconds();
  label->Self()->SetActive(true);
}

void KS_FPS::OnDisable() {
  if (label) label->Self()->SetActive(false);
}

void KS_FPS::Update() {
  const double now = WallSeconds();
  // Moves a tenth of the way to the newest frame: from 16 ms, a single 116 ms frame lifts the
  // reading to 26 ms.
  deltaTime += (static_cast<float>(now - lastFrameSeconds_) - deltaTime) * kSmoothing;
  lastFrameSeconds_ = now;
  // The check also keeps 1 / deltaTime from dividing by zero.
  if (deltaTime > 0) label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

void MenuItems::ClearData() { Prefs::DeleteAll(); }

void MenuItems::SetCoins() { ConfigManager::instance->AddGold(kCoinsAdded); }

void TestingShop::Next() { TweenAnimation::RestartById(tweenNext->Self(), "Next"); }

}  // namespace dusk
