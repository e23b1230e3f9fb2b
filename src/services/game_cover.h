// A view that a built-in service lays over the whole game, which stands still beneath it. One shows at a time.
#pragma once

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

class GameCover {
 public:
  static bool IsAnyShown() { return Time::IsFrozen(); }
  bool IsShown() const { return static_cast<bool>(view_); }

  void Show(Ref<Object> view) {
    view_ = view;
    view->KeepAcrossScenes();
    view->SetActive(true);
    Time::SetFrozen(true);
  }

  // False when it was not showing.
  bool Hide() {
    if (!view_) return false;
    view_->SetActive(false);
    Destroy(std::exchange(view_, nullptr));
    Time::SetFrozen(false);
    return true;
  }

 private:
  Ref<Object> view_;
};

}  // namespace dusk
