// Times the sale of Tarok's next level on the tamper-resistant clock, in either scene, and ends it when time is up.
#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/object.h"

namespace dusk {

class FormBuySales;
class Text;

class TimerManager : public Component {
 public:
  static inline Ref<TimerManager> current;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  // Starts the timer at its full length.
  void ResetTime();

  std::string key;  // Of the stored end, and of the remote setting that gives the length.
  float secondToRefill = 3600;
  Ref<Text> txt_Time, txtime_InPopup;  // Only a match has the first.
  Ref<FormBuySales> sale;

 private:
  void ReadEnd();
  void SaveEnd() const;
  void ReadLength();

  DateTime end_;
};

}  // namespace dusk
