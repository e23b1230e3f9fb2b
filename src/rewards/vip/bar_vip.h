// The progress bar of one VIP page.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class Image;
class Text;

class BarVip : public Component {
 public:
  virtual void Init(int percentDone);
  virtual void Open() { Self()->SetActive(true); }
  virtual void Close() { Self()->SetActive(false); }
  void SetAmount();
  void SetText();

  Ref<Image> imgAmount;
  Ref<Text> txtPercent;
  int percent = 0;
};

}  // namespace dusk
