// The dialog of both scenes that leads from something the player cannot afford to where the means can be had.
#pragma once

#include <string>
#include <vector>

#include "profile/hero.h"
#include "screens/form_base.h"

namespace dusk {

class FormGuide : public FormBase {
 public:
  // Opened without this, it shows the text that it last had.
  virtual void Init(PaymentType missing, std::string description);
  void SetTextDescription();
  void Open() override;

  // Each button ends by closing the dialog.
  void GoToFreeCoins();
  void GoShop();
  void GoShopGem();
  void GoCapsules();
  virtual void _CloseClick();
  void OnclickClose() { Close(); }

  Ref<Text> txt_des;
  std::vector<Ref<Object>> lst_Btn;  // A match has no use for the first, and shows the third instead.
  std::string strDes;
  PaymentType payType = PaymentType::Gold;

 private:
  void OpenShop(int tab);
  void CloseWhatAsked();
};

}  // namespace dusk
