// Where the profile reaches up to the screens: a changed balance is redrawn on the top bar of the loaded scene.
#pragma once

namespace dusk {

enum class Balance { Coins, Gems, Beans };

// Does nothing when no scene with a top bar is loaded.
void RefreshTopBar(Balance balance);

}  // namespace dusk
