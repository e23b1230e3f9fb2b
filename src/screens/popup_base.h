// The base of every modal popup: it shows and hides at once, and reports Yes or No to whoever asked.
#pragma once

#include <functional>

#include "core/ui/base_game_object.h"
#include "engine/scene/object.h"

namespace dusk {

class Button;
class Text;

class PopupBase : public BaseGameObject {
 public:
  using OnAnswer = std::function<void(bool isYes)>;

  virtual void OnClickYes() { Answer(true); }
  virtual void OnClickNo() { Answer(false); }
  virtual void OnClickOk() { Close(); }
  virtual void Close();
  virtual void Open();

  Ref<Text> txtInfor;
  Ref<Button> btnYes, btnNo, btnOk;
  bool isOpened = false;
  OnAnswer onAnswer;  // May be empty; it is kept after use.
  bool isSuccess = false;

 private:
  void Answer(bool isYes);
};

}  // namespace dusk
