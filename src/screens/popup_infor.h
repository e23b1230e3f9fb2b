// The message popup of both scenes. Callers set its text and open it; with `isSuccess` set it congratulates instead, in
// the words that suit the screen that is open.
#pragma once

#include <string>

#include "screens/popup_base.h"

namespace dusk {

class PopupInfor : public PopupBase {
 public:
  const std::string& GetStrInfor() const { return strInfor_; }
  void SetStrInfor(std::string text);
  // Sets the text and opens.
  void Show(std::string text);

  // In a match it also finishes what the message announced: a revive, or a visit to the shop for a free bean.
  void OnClickOk() override;
  void Close() override;
  void Open() override;

 private:
  std::string SuccessText() const;

  std::string strInfor_;
};

}  // namespace dusk
