#include "match/result/form_download.h"

#include "core/sound/sound_banks.h"
#include "match/game_manager.h"
#include "profile/config_manager.h"
#include "services/ks_interface.h"

namespace dusk {

void FormDownload::Open() {
  KS_Interface::Current->EnablePushPopup(txt_nameGame, img_Push);
  FormBase::Open();
}

// The reward is for following the link, so a link that could not be opened pays nothing.
void FormDownload::OnclickDownload() {
  GameManager::instance->PlayClick();
  if (KS_Interface::Current->ClickDownloadGame()) {
    ConfigManager::instance->Gold += KS_Interface::DownloadRewardCoins;
    ConfigManager::instance->AddLogManager(true, KS_Interface::DownloadRewardCoins, "Download", 0);
    GameManager::instance->soundUI->PlayListSoundUi(SoundUI::kCoinReward);
  }
  Close();
}

}  // namespace dusk
