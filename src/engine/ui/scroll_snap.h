// Makes the horizontal scroll view on the same object come to rest on whole pages, which share its travel evenly.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dusk {

class ScrollRect;

class ScrollSnap : public Component {
 public:
  // The page that it rests on or is heading for, from 0.
  int CurrentPage() const { return page_; }
  int PageCount() const;
  void GoToPage(int page);
  // Shows a page at once; also before it has woken.
  void JumpToPage(int page);
  void NextPage() { GoToPage(page_ + 1); }
  void PreviousPage() { GoToPage(page_ - 1); }

  int pageCount = 0;  // 0: as many viewports as fit into the content
  std::function<void(int page)> onPageChanged;

  void Awake() override;
  void Update() override;

 private:
  Ref<ScrollRect> View() const;
  float PositionOf(int page) const;
  void LetGo();
  void Turn(float notches);

  int page_ = 0;
  bool jumpPending_ = false;
  double nextTurnSeconds_ = 0;
};

}  // namespace dusk
