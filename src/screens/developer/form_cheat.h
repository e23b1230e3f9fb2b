// The cheat form, where a tester sets balances and progress, and the hidden gesture that opens it.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class InputField;

class FormCheat : public FormBase {
 public:
  void Open() override;
  // Shows or hides the log viewer, and remembers which.
  void SetReporter(bool shown);
  virtual void _ReporterToggleClick(bool shown) { SetReporter(shown); }
  static bool IsReporterWanted();

  void OnClickClearData();
  void AddGem();
  void SetlevelStoryMorrin();
  // Applies the inputs that are filled in, and closes.
  void OK();

  Ref<InputField> ip_LevelTarok, ip_Coins, ip_transTarok, ip_OpenMorrin, ip_beans;
  Ref<Object> reporter;
};

// One of the gesture's two targets: a run of taps on the logo, then a run on the other one.
class CheatController : public Component {
 public:
  static constexpr int kLogoTaps = 5;
  static constexpr int kOpeningTaps = 8;  // In all.

  explicit CheatController(bool onLogo) : isLogo(onLogo) {}

  void OnPointerPress() override;

  bool isLogo;
};

}  // namespace dusk
