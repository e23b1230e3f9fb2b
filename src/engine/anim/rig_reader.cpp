// Reads a rig from JSON. A rig that extends another is merged with it by name before anything is resolved, so the
// base's animations and skins work on the bones and slots of the result.
#include <charconv>

#include "engine/anim/rig.h"
#include "engine/data/resources.h"

namespace dusk {
namespace {

// Ends a circle of rigs or skins that refer to each other with an error instead of endless
// recursion.
constexpr int kMaxInheritanceDepth = 64;

// The ease names that a key may use. "in" is quadratic and "out" cubic, so the two are not mirror
// images.
const std::map<std::string, Ease, std::less<>> kEases{
    {"linear", Ease::Linear},   {"in", Ease::InQuad},    {"out", Ease::OutCubic},
    {"inOut", Ease::InOutSine}, {"back", Ease::OutBack}, {"step", Ease::Step},
};

// The merged but unresolved JSON. Parts still refer to each other by name, since indices are known
// only once the lists are complete.
struct Source {
  std::vector<Json> bones, slots;
  std::map<std::string, Json> skins, animations;
};

Json Optional(const Json& parent, std::string_view member) { return parent.Find(member).value_or(Json()); }

void MergeByName(std::vector<Json>& parts, const Json& additions) {
  for (const Json& part : additions.Elements()) {
    // A part of the same name is replaced whole, not field by field, and keeps its place. Bones
    // thus stay in order and slots at their depth; new parts go to the end.
    const auto same = std::ranges::find(parts, part["name"].String(), [](const Json& p) { return p["name"].String(); });
    if (same == parts.end()) {
      parts.push_back(part);
    } else {
      *same = part;
    }
  }
}

Source ReadSource(const std::string& name, int depth = 0) {
  const Json json = Resources::ReadJsonFile("rigs/" + name + ".json");
  if (depth > kMaxInheritanceDepth) json.Fail("extends itself");
  // The base is read first, so that this rig's own entries are laid over it.
  Source source = json.Has("extends") ? ReadSource(json["extends"].String(), depth + 1) : Source();
  MergeByName(source.bones, Optional(json, "bones"));
  MergeByName(source.slots, Optional(json, "slots"));
  // A skin or animation of the same name also replaces the base's entirely.
  for (const auto& [key, skin] : Optional(json, "skins").Members()) source.skins[key] = skin;
  for (const auto& [key, animation] : Optional(json, "animations").Members()) source.animations[key] = animation;
  return source;
}

Color ReadColor(const Json& json) {
  std::string text = json.String("color", "#ffffff");
  // Six digits mean an opaque colour, so the alpha is filled in.
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Reading starts after the first character and must reach the end, which refuses anything but
  // hex digits there.
  if (text.size() != 9 || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) json.Fail("has a bad colour");
  // The low byte is the alpha: "#ff800080" gives ff8000 at 128 / 255, about half.
  return Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

Vec2 ReadOffset(const Json& json) { return {json.Float("x", 0), json.Float("y", 0)}; }

Rig::Placement ReadPlacement(const Json& json) {
  return {ReadOffset(json), json.Float("rotation", 0), {json.Float("scaleX", 1), json.Float("scaleY", 1)}};
}

// Inside an animation a sway counts its cycles over the animation's length; on a bone it has a period of its own.
Rig::Sway ReadSway(const Json& owner, float seconds) {
  const Json json = Optional(owner, "sway");
  const float period = json.Float("period", seconds);
  // The empty sway has a rate of 0, which AddTo skips. This also keeps a period of 0 out of the
  // division.
  if (json.IsNull() || period <= 0) return {};
  // Two cycles in a period of 4 seconds make a rate of 0.5.
  return {ReadOffset(json), json.Float("rotate", 0), json.Float("cycles", 1) / period, json.Float("phase", 0)};
}

// A key is a list of its time, its one or two values and perhaps an ease: [0.5, 10, 20, "out"] has
// two values. With one value, both parts of the vector get it, as the second index is then 1 too.
Rig::Track ReadTrack(const Json& owner, std::string_view member, int valueCount) {
  Rig::Track track;
  for (const Json& key : Optional(owner, member).Elements()) {
    const auto ease = kEases.find(key.Count() > valueCount + 1 ? key[valueCount + 1].String() : "inOut");
    if (ease == kEases.end()) key.Fail("has an unknown ease");
    // Track::At searches by halves and needs sorted keys. Equal times are let through and make a
    // jump.
    if (!track.keys.empty() && key[0].Float() < track.keys.back().seconds) key.Fail("is out of order");
    track.keys.push_back({key[0].Float(), {key[1].Float(), key[valueCount].Float()}, ease->second});
  }
  return track;
}

Rig::Attachment ReadAttachment(const Rig& rig, const Json& json) {
  // A null entry has no sprite, so a skin can hide a slot that it would inherit.
  if (json.IsNull()) return {};
  Rig::Attachment attachment{Sprite(json["sprite"].String()), ReadPlacement(json), ReadColor(json)};
  for (const Json& bone : Optional(json, "chain").Elements()) attachment.chain.push_back(rig.BoneIndex(bone.String()));
  // A ribbon is bent along the stretch between bones, and a single bone has none.
  if (attachment.chain.size() == 1) json.Fail("needs two bones or more in its chain");
  return attachment;
}

// Builds a skin after the one it inherits from, whichever comes first in the map. The rig's slots
// must be complete by now, as they set the skin's size and indices.
const Rig::Skin& ResolveSkin(Rig& rig, const Source& source, const std::string& name, int depth = 0) {
  const auto entry = source.skins.find(name);
  // A finished skin is returned as it is, and a name without a source ends in FindSkin's error.
  if (entry == source.skins.end() || rig.skins.contains(name)) return rig.FindSkin(name);
  const Json& json = entry->second;
  if (depth > kMaxInheritanceDepth) json.Fail("inherits from itself");
  // "default" starts with an empty attachment for each slot; another skin starts as a copy of its
  // parent, which stays unchanged when slots are replaced below.
  Rig::Skin skin = name == "default" ? Rig::Skin(rig.slots.size())
                                     : ResolveSkin(rig, source, json.String("inherits", "default"), depth + 1);
  for (const auto& [slot, attachment] : json.Members()) {
    if (slot != "inherits") skin[rig.SlotIndex(slot)] = ReadAttachment(rig, attachment);
  }
  // The reference outlasts later additions, since a map does not move its entries.
  return rig.skins[name] = std::move(skin);
}

Rig::Animation ReadAnimation(const Rig& rig, const std::string& name, const Json& json) {
  Rig::Animation animation{name, json["duration"].Float()};
  // The length is also the default period of the sways below.
  if (animation.seconds <= 0) json.Fail("needs a duration above 0");
  for (const auto& [bone, tracks] : Optional(json, "bones").Members()) {
    animation.bones.push_back({rig.BoneIndex(bone), ReadTrack(tracks, "rotate", 1), ReadTrack(tracks, "move", 2),
                               ReadTrack(tracks, "scale", 2), ReadSway(tracks, animation.seconds)});
  }
  for (const auto& [slot, tracks] : Optional(json, "slots").Members()) {
    animation.slots.push_back({rig.SlotIndex(slot), ReadTrack(tracks, "alpha", 1)});
  }
  for (const Json& event : Optional(json, "events").Elements()) {
    animation.events.push_back({event[0].Float(), event[1].String()});
  }
  // Puts events in order of time; those at the same moment keep the order of the file.
  std::ranges::stable_sort(animation.events, {}, &Rig::Event::seconds);
  return animation;
}

// The order matters: slots look up bones, skins look up both, and animations need the bones and
// slots.
Rig ReadRig(const std::string& name) {
  Source source = ReadSource(name);
  // Skins that name no parent fall back on "default", so it has to exist even if the files give
  // none.
  source.skins.try_emplace("default");
  Rig rig{name};
  for (const Json& bone : source.bones) {
    // Only the bones added so far are searched, so a parent listed after its child throws. This
    // keeps the order that Pose::Place relies on.
    const int parent = bone.Has("parent") ? rig.BoneIndex(bone["parent"].String()) : -1;
    rig.bones.push_back({bone["name"].String(), parent, ReadPlacement(bone), ReadSway(bone, 1)});
  }
  for (const Json& slot : source.slots) {
    rig.slots.push_back(
        {slot["name"].String(), rig.BoneIndex(slot["bone"].String()), slot.Bool("additive", false), ReadColor(slot)});
  }
  for (const auto& skin : source.skins) ResolveSkin(rig, source, skin.first);
  for (const auto& [key, animation] : source.animations) rig.animations[key] = ReadAnimation(rig, key, animation);
  return rig;
}

}  // namespace

const Rig& Rig::Load(std::string_view name) {
  // Entries are not removed, so a returned reference stays good for the rest of the run.
  static std::map<std::string, Rig, std::less<>> loaded;
  const auto found = loaded.find(name);
  // The rig is read before it is stored, so one that throws leaves no entry and is read again on
  // the next call.
  return found != loaded.end() ? found->second : loaded.emplace(name, ReadRig(std::string(name))).first->second;
}

}  // namespace dusk
