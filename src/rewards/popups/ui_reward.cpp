/*
 * Lays out a list of rewards in the cells there are and times their entrance. Init clears what an
 * earlier list left behind, grows the frame from nothing and starts each cell a little after the
 * one before, with the button last. OK shrinks the frame and fades the cells together, and a timer
 * then closes the popup.
 */
#include "rewards/popups/ui_reward.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "rewards/popups/popup_gift_reward.h"

namespace dusk {
namespace {

struct Shape {
  int rows;
  float heightPixels;
  float buttonYPixels;
};

// Six rewards still share one row; a seventh makes it two.
constexpr int kLongestRow = 6;
constexpr Shape kOneRow{1, 300, -210};
constexpr Shape kTwoRows{2, 450, -280};

constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kCellFadeSeconds = 0.2f;
// Longer than the shrinking and the fading, so both have ended when the popup goes.
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void UIReward::Init(std::vector<RewardItem> rewards) {
  lstReward = std::move(rewards);
  const int count = static_cast<int>(std::min(lstReward.size(), lstGiftReward.size()));
  const Shape& shape = count > kLongestRow ? kTwoRows : kOneRow;

  // A Close still pending from the last OK would hide the new list.
  CancelInvoke();
  Self()->SetActive(true);
  SoundManager::PlaySound(openAudioSource);
  popup->SetSize({popup->Size().x, 0});
  ResizeFrame(shape.heightPixels, kGrowSeconds).Ease(Ease::OutBack);

  btnOk->Self()->SetActive(false);
  btnOk->Self()->SetAnchoredPosition({0, shape.buttonYPixels});
  // With a delay of 0.3 s, three rewards start at 0, 0.3 and 0.6 s and the button shows at 1.2 s.
  After(timeDelaySpawn * (count + 1), [this] { btnOk->Self()->SetActive(true); });

  // Rounds up: 7 rewards in 2 rows need 4 columns. With no rewards it is still 1.
  grid->columns = std::max(1, (count + shape.rows - 1) / shape.rows);
  // Every cell is closed, as those beyond the new count are not touched below and would stay in
  // view.
  for (const auto& cell : lstGiftReward) cell->Close();
  for (int i = 0; i < count; ++i) {
    const auto [type, number] = lstReward[i];
    lstGiftReward[i]->Init(lstIconReward.at(static_cast<size_t>(type)), number, timeDelaySpawn * i);
  }
}

void UIReward::Close() { Self()->SetActive(false); }

void UIReward::_OKClick() {
  btnOk->Self()->SetActive(false);
  ResizeFrame(0, kShrinkSeconds).Ease(Ease::InBack);
  for (const auto& cell : lstGiftReward) cell->Off(kCellFadeSeconds);
  After(kClosingSeconds, [this] { Close(); });
}

Tween UIReward::ResizeFrame(float height, float seconds) {
  // An earlier resize still running would work against the new one on the same height.
  resize_.Kill();
  const auto frame = popup;
  return resize_ = TweenValue(
             frame, [frame] { return frame->Size().y; },
             [frame](float y) {
               frame->SetSize({frame->Size().x, y});
             },
             height, seconds);
}

}  // namespace dusk
