// The entries of the scenes' sound banks that the rewards play.
#pragma once

namespace dusk {

// In either scene.
void PlayClaimSound();
// In the menu.
void PlayGiftSound();

}  // namespace dusk
