// What the pages of daily tasks and of achievements share: their rows, their close button, and paying a claim.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class MissionRow;
class UIMission;

class MissionPage : public FormBase {
 public:
  void Open() override;
  // In the menu: Back, unless the page is still opening.
  void ClosePanel();

  Ref<Object> lstItems;     // Row i is its child i.
  Ref<UIMission> myParent;  // None in a match.

 protected:
  Ref<MissionRow> RowAt(int position) const;
  // Pays an entry that has just been marked as claimed, and announces it.
  void PayClaim(int amount, bool isCoins);
};

}  // namespace dusk
