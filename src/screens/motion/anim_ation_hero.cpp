/*
 * Turns level and animation numbers into the names that SetupAnimation takes, ignoring numbers
 * outside the lists.
 */
#include "screens/motion/anim_ation_hero.h"

namespace dusk {

void AnimAtionHero::SetSkinLevel(int level) {
  if (level >= 0 && level < std::ssize(lstSkin)) SetSkin(lstSkin[level]);
}

void AnimAtionHero::SetAnimation(int id, bool loop) {
  if (id >= 0 && id < std::ssize(lstAnimation)) SetAnimation(lstAnimation[id], loop);
}

}  // namespace dusk
