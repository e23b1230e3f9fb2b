/*
 * Looks up a rig's parts by name and evaluates its motion over time. A failed lookup throws an
 * error with the rig, the kind of part and the name, so callers get a valid index or reference
 * without checking.
 */
#include "engine/anim/rig.h"

#include <fmt/core.h>

#include "engine/data/data_error.h"

namespace dusk {
namespace {

[[noreturn]] void Lacks(const Rig& rig, std::string_view kind, std::string_view name) {
  throw DataError(fmt::format("the rig \"{}\" has no {} \"{}\"", rig.name, kind, name));
}

template <class Part>
int IndexOf(const Rig& rig, const std::vector<Part>& parts, std::string_view kind, std::string_view name) {
  const auto found = std::ranges::find(parts, name, &Part::name);
  if (found == parts.end()) Lacks(rig, kind, name);
  return static_cast<int>(found - parts.begin());
}

template <class Map>
const auto& Named(const Rig& rig, const Map& map, std::string_view kind, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) Lacks(rig, kind, name);
  return found->second;
}

}  // namespace

void Rig::Sway::AddTo(Placement& placement, float seconds) const {
  // Without this a sway of rate 0 would still add a fixed offset if its phase were not 0.
  if (rate == 0) return;
  // The phase is in cycles, not radians: 0.25 starts the wave at its crest.
  const float wave = std::sin(2 * kPi * (rate * seconds + phase));
  placement.position += move * wave;
  placement.rotation += rotate * wave;
}

Vec2 Rig::Track::At(float seconds, Vec2 fallback) const {
  if (keys.empty()) return fallback;
  // Finds the first key later than the moment. Of keys at the same time the last one wins, which
  // allows a sudden jump.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  // The next key is strictly later than the last, so the divisor is above 0.
  const float t = (seconds - last.seconds) / (next->seconds - last.seconds);
  // The ease belongs to the key being approached. Unclamped, since a back ease passes 1. From 0 at
  // 0 s to 10 at 2 s, a linear ease gives 2.5 at 0.5 s.
  return LerpUnclamped(last.value, next->value, Eased(next->ease, t));
}

int Rig::BoneIndex(std::string_view bone) const { return IndexOf(*this, bones, "bone", bone); }

int Rig::SlotIndex(std::string_view slot) const { return IndexOf(*this, slots, "slot", slot); }

const Rig::Skin& Rig::FindSkin(std::string_view skin) const { return Named(*this, skins, "skin", skin); }

const Rig::Animation& Rig::FindAnimation(std::string_view animation) const {
  return Named(*this, animations, "animation", animation);
}

}  // namespace dusk
