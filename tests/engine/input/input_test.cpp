/*
 * Feeds raw events to Input and reads back the state of each frame. Push only queues; BeginFrame
 * turns queued events into touches and keys, so nothing is visible before it.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

using Kind = InputEvent::Kind;

TEST(Input, TwoTapsInsideOneFrameAreBothSeenToBeginAndEnd) {
  Input input;
  for (const Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::PointerUp}) input.Push({kind});
  // Each frame takes one step of the finger, so four events that arrived together spread over four
  // frames and no tap is lost.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, phase);
  }
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, FingersKeepTheirOrderAndAHoveringMouseIsNoTouch) {
  Input input;
  input.Push({Kind::PointerDown, 7, {1, 1}});
  input.Push({Kind::PointerDown, 2, {2, 2}});
  input.BeginFrame();
  input.Push({Kind::PointerMove, 2, {3, 3}});
  input.Push({Kind::PointerMove, kMouseFinger, {9, 9}});
  input.BeginFrame();

  // Touches are ordered by when they went down, not by id, so finger 7 stays first. The mouse
  // moves the pointer position but adds no touch.
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).position, Vec2(3, 3));
  EXPECT_EQ(input.PointerPosition(), Vec2(9, 9));
}

TEST(Input, AQuickKeyIsPressedOnceAndLosingFocusReleasesEverything) {
  Input input;
  input.Push({.kind = Kind::KeyDown, .key = *KeyFromName("Q")});
  input.Push({.kind = Kind::KeyUp, .key = KeyCode::Q});
  input.Push({.kind = Kind::KeyDown, .key = KeyCode::Space});
  input.Push({Kind::PointerDown});
  input.BeginFrame();
  // Down and up came in one frame: the press is still reported, though the key is no longer held.
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Q));
  EXPECT_FALSE(input.GetKey(KeyCode::Q));

  // A repeated down event for a held key is no new press.
  input.Push({.kind = Kind::KeyDown, .key = KeyCode::Space});
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));

  input.Push({Kind::FocusLost});
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace dusk
