/*
 * Turns an entry's two flags into one of three states and draws the card for it, with the reward
 * and, for a task, the progress.
 */
#include "rewards/missions/mission_row.h"

#include "core/util/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dusk {

MissionRow::State MissionRow::StateOf(int revealed, int claimed) {
  // Claimed wins whatever the other flag says, and only a 1 counts as set.
  if (claimed == 1) return State::Claimed;
  return revealed == 1 ? State::Claimable : State::Open;
}

void MissionRow::Show(std::string description, State state) {
  // The state's number is the index, so the looks have to keep the order Open, Claimable, Claimed.
  const Look& look = looks[static_cast<size_t>(state)];
  card->sprite = look.card;
  txtInfor->color = look.text;
  txtInfor->text = std::move(description);
  objOpen->SetActive(state == State::Open);
  objClaim->SetActive(state == State::Claimable);
  objDone->SetActive(state == State::Claimed);
}

void MissionRow::ShowReward(bool isCoins, std::string amount) {
  icon->sprite = isCoins ? sprCoinGift : sprGemGift;
  txtAmount->text = std::move(amount);
}

void MissionRow::ShowProgress(int progress, int target) {
  // 3 of 4 fills 0.75. A target of 0 is divided as 1, while the text still gives the real target.
  progressBar->fillAmount = static_cast<float>(progress) / std::max(target, 1);
  txtProgress->text = Utils::ConvertToMoneyString(progress) + '/' + Utils::ConvertToMoneyString(target);
}

}  // namespace dusk
