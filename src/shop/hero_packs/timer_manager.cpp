#include "shop/hero_packs/timer_manager.h"

#include "core/time/stored_time.h"
#include "core/time/time_text.h"
#include "engine/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/notifications.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "services/remote/remote_settings.h"
#include "shop/hero_packs/form_buy_sales.h"

namespace dusk {
namespace {

constexpr double kSecondsWithoutStoredEnd = 60;

}  // namespace

void TimerManager::Awake() {
  current = this;
  ReadEnd();
}

void TimerManager::Start() {
  ReadLength();
  NotificationCenter::AddObserver(this, RemoteSettings::kUpdated, [this](const auto&) { ReadLength(); });
}

void TimerManager::ReadEnd() {
  end_ = StoredTime::ReadTimestamp(key, Clock::TrustedNow().AddSeconds(kSecondsWithoutStoredEnd));
}

// Settings that name no length leave it alone, or every sale would end as it began.
void TimerManager::ReadLength() {
  const float seconds = RemoteSettings::Current ? RemoteSettings::Current->GetFloat(key) : 0;
  if (seconds > 0) secondToRefill = seconds;
}

void TimerManager::OnApplicationPause(bool isPaused) { isPaused ? SaveEnd() : ReadEnd(); }

void TimerManager::OnApplicationQuit() { SaveEnd(); }

// An end that was made up for want of a stored one is not stored: it stands only until a sale starts, which stores its
// own. A quit then leaves what a kill would.
void TimerManager::SaveEnd() const {
  if (Prefs::HasKey(key)) StoredTime::WriteTimestamp(key, end_);
}

void TimerManager::ResetTime() {
  Log::Debug("reset na");
  end_ = Clock::TrustedNow().AddSeconds(secondToRefill);
  StoredTime::WriteTimestamp(key, end_);
}

void TimerManager::Update() {
  const int state = Prefs::GetInt(FormBuySales::NextLevelKey());
  if (state == FormBuySales::kNotStarted) return;
  const double secondsLeft = (end_ - Clock::TrustedNow()).TotalSeconds();
  if (txt_Time) txt_Time->Self()->SetActive(secondsLeft > 0);
  if (secondsLeft > 0) {
    txtime_InPopup->text = ShortClockText(ToInt(secondsLeft));
    if (txt_Time) txt_Time->text = txtime_InPopup->text;
  } else if (state != FormBuySales::kExpired) {
    Log::Debug("=====================> SET SALE FAIL");
    sale->_DoneCountDownTime();
  }
}

}  // namespace dusk
