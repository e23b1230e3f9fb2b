// Shades the screen around one real button, found by the name of its binding, and keeps presses from everything else.
// While that button cannot be pressed (it is covered, locked or not there) the shade lifts and blocks nothing.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/object.h"
#include "profile/text/tr.h"

namespace dusk {

class Button;
class CanvasGroup;
class Text;

class Spotlight : public Component {
 public:
  // Where the hand and the bubble would rather stand. `Inward` is above or below, whichever faces the middle of the
  // screen. Where the window has no room for them there, they take another side.
  enum class Side { Inward, Left, Right };

  struct Cue {
    std::vector<std::string> buttons;  // Binding names; the first that can be pressed is lit.
    std::vector<Caption> caption;      // One line each.
    float delaySeconds = 0;            // The shade stays clear this long, to let the screen be seen.
    bool endsOnPress = true;
    Side side = Side::Inward;
    bool isRound = false;  // The opening is a circle round the button.
  };

  static constexpr float kPatienceSeconds = 6;
  // The frame's glow reaches this far outside the opening, and swells by this share of its size.
  static constexpr float kGlowPixels = 18, kGlowPulse = 0.05f;

  // `onOver` comes when the button has been pressed, or has been missing for `kPatienceSeconds`.
  void PointAt(Cue cue, std::function<void()> onOver);
  void Clear();
  Ref<Button> Lit() const { return lit_; }
  bool IsLit() const { return static_cast<bool>(lit_); }

  void LateUpdate() override;

  Ref<CanvasGroup> shade;             // Holds all of the below.
  std::array<Ref<Object>, 4> blinds;  // Left, right, below and above the opening.
  // Unseen, in the same places around the lit button itself, so that a neighbour reaching into the opening's margin
  // takes no press.
  std::array<Ref<Object>, 4> guards;
  Ref<Object> frame, hand, bubble;
  Ref<Object> ring;  // The frame of a round opening, with the shade of its corners.
  Ref<Text> caption;

 private:
  std::vector<Ref<Button>> FindButtons() const;
  void Light(Ref<Button> button);
  void FitBubble();
  void Surround(Rect button, Rect opening);
  void PlaceHand(Rect opening);
  void End();

  std::optional<Cue> cue_;
  std::function<void()> onOver_;
  Ref<Button> lit_;
  Rect handBounds_;  // in the hand's own space, with room for its sway
  int cueCount_ = 0;
  float seconds_ = 0, missingSeconds_ = 0;
};

}  // namespace dusk
