/*
 * Builds a skeleton's pose and draws it. Sample fills the bones and slot alphas from the setup,
 * the sways and an animation; BlendToward may then mix in another pose. Both change local
 * placements only, so Place has to run after them and before Draw, which reads the placed bones.
 * Bones, slots and skins are matched by index, so one rig must serve all the calls.
 */
#include "engine/anim/pose.h"

namespace dusk {
namespace {

constexpr int kRibbonStepsPerBone = 4;

Affine ToAffine(const Rig::Placement& placement) {
  return Affine::Place(placement.position, placement.rotation, placement.scale);
}

// Bends the sprite along a Catmull-Rom curve through the chain's bones.
void DrawRibbon(DrawList& list, const Rig::Attachment& attachment, const std::vector<Affine>& placed, Color color) {
  // The chain needs at least two bones: with one there is no segment, and the step count used as a
  // divisor below would be 0.
  const int last = static_cast<int>(attachment.chain.size()) - 1;
  // Clamping lets the first and last bones stand in for the neighbours they lack.
  const auto joint = [&](int index) { return placed[attachment.chain[std::clamp(index, 0, last)]].origin; };
  const float halfWidth =
      attachment.sprite.Size().y / 2 * attachment.placement.scale.y * glm::length(placed[attachment.chain[0]].y);

  std::vector<StripPoint> points;
  const int steps = last * kRibbonStepsPerBone;
  points.reserve(steps + 1);
  for (int step = 0; step <= steps; ++step) {
    // The final step would open a segment past the end, so it stays in the last one with t = 1.
    // Three bones make 8 steps, and step 8 gives index 1 and t = 2 - 1.
    const int index = std::min(step / kRibbonStepsPerBone, last - 1);
    const float t = static_cast<float>(step) / kRibbonStepsPerBone - index;
    const Vec2 from = joint(index), span = joint(index + 1) - from;
    // The slopes at the two joints are half the way between each joint's neighbours, so adjoining
    // segments meet without a kink.
    const Vec2 leave = (joint(index + 1) - joint(index - 1)) / 2.f, arrive = (joint(index + 2) - from) / 2.f;
    const Vec2 bend = 3.f * span - 2.f * leave - arrive, twist = leave + arrive - 2.f * span;
    const Vec2 center = from + (leave + (bend + twist * t) * t) * t;
    // The derivative of the center's curve, used to set the width at right angles to it.
    const Vec2 heading = leave + (2.f * bend + 3.f * twist * t) * t;
    // The lower bound avoids dividing by 0 where joints coincide.
    const Vec2 across = Vec2(-heading.y, heading.x) * (halfWidth / std::max(glm::length(heading), 1e-4f));
    points.push_back({center + across, center - across, static_cast<float>(step) / steps, color});
  }
  list.AddStrip(attachment.sprite, points);
}

}  // namespace

void Pose::Sample(const Rig& rig, const Rig::Animation* animation, float seconds, float clock) {
  bones.clear();
  // The bone's own sway follows the clock, not the animation's time, so it runs on when the
  // animation changes.
  for (const Rig::Bone& bone : rig.bones) bone.sway.AddTo(bones.emplace_back(bone.setup), clock);
  slotAlphas.clear();
  for (const Rig::Slot& slot : rig.slots) slotAlphas.push_back(slot.color.a);
  if (!animation) return;

  for (const Rig::BoneTracks& tracks : animation->bones) {
    Rig::Placement& bone = bones[tracks.bone];
    // Tracks are relative to the setup: moves and turns are added and scales multiplied, so the
    // fallbacks of 0 and 1 change nothing.
    bone.position += tracks.move.At(seconds, {0, 0});
    bone.rotation += tracks.rotate.At(seconds, {0, 0}).x;
    bone.scale *= tracks.scale.At(seconds, {1, 1});
    tracks.sway.AddTo(bone, seconds);
  }
  for (const Rig::SlotTracks& tracks : animation->slots) {
    // Alpha replaces the setup's value instead of adding to it. The clamp is needed because an
    // ease may overshoot.
    slotAlphas[tracks.slot] = Clamp01(tracks.alpha.At(seconds, Vec2(slotAlphas[tracks.slot])).x);
  }
}

// The other pose must have at least as many bones and slots, as its lists are read by this one's
// indices.
void Pose::BlendToward(const Pose& other, float weight) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones[i].position = Lerp(bones[i].position, other.bones[i].position, weight);
    bones[i].rotation += DeltaAngle(bones[i].rotation, other.bones[i].rotation) * weight;
    bones[i].scale = Lerp(bones[i].scale, other.bones[i].scale, weight);
  }
  for (std::size_t i = 0; i < slotAlphas.size(); ++i) slotAlphas[i] = Lerp(slotAlphas[i], other.slotAlphas[i], weight);
}

void Pose::Place(const Rig& rig) {
  placed.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int parent = rig.bones[i].parent;
    // Relies on parents standing before their children, so the parent's entry is already that of
    // this pose.
    placed[i] = parent < 0 ? ToAffine(bones[i]) : placed[parent] * ToAffine(bones[i]);
  }
}

void Pose::Draw(DrawList& list, const Rig& rig, const Rig::Skin& skin, bool bodyOnly) const {
  const bool allAdditive = list.state.additive;
  for (std::size_t i = 0; i < skin.size(); ++i) {
    const Rig::Slot& slot = rig.slots[i];
    const Rig::Attachment& attachment = skin[i];
    if (!attachment.sprite || slotAlphas[i] <= 0 || (bodyOnly && slot.additive)) continue;
    const Color color = slot.color.WithAlpha(slotAlphas[i]) * attachment.color;
    // Slots differ in blending, so the state is set before each is added; a list that was additive
    // from the start stays so.
    list.state.additive = allAdditive || slot.additive;
    if (attachment.chain.empty()) {
      list.AddSprite(attachment.sprite, placed[slot.bone] * ToAffine(attachment.placement), color);
    } else {
      DrawRibbon(list, attachment, placed, color);
    }
  }
  // Gives the caller its own blending back.
  list.state.additive = allAdditive;
}

}  // namespace dusk
