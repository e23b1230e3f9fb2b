// The screens that lie over home keep touches from it for a moment while they open.
#pragma once

namespace dusk {

class FormBase;

// Blocks home, and raises the top bar's shield if asked to. After that long all three take touches again, also when
// `screen` has been closed meanwhile.
void HoldMenuWhileOpening(FormBase& screen, bool shieldsTopBar, float seconds = 0.7f);

}  // namespace dusk
