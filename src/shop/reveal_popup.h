// The base of the popups that uncover several rewards one by one and offer OK only after the last.
#pragma once

#include <vector>

#include "core/sound/clip_bank.h"
#include "screens/popup_base.h"

namespace dusk {

class AudioSource;

class RevealPopup : public PopupBase {
 public:
  // The state that the animator of each cell plays as the cell appears.
  static constexpr char kAppear[] = "anim_imageScaleSelf";

  Ref<Object> buttonOk;
  Ref<AudioSource> audioSource;
  ClipBank lst_Audio;  // For each cell, then for the end.

 protected:
  Routine Reveal(std::vector<Ref<Object>> cells, float firstSeconds, float stepSeconds);
  // Stops a reveal and hides what it showed.
  void Cover(const std::vector<Ref<Object>>& cells);
};

}  // namespace dusk
