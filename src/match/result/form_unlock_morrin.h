// Announces that Morrin has joined, and starts the lesson that leads into his story.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class FormUnlockMorrin : public FormBase {
 public:
  void Open() override;
  void Ok();

  Ref<Text> txtHeroName;
};

}  // namespace dusk
