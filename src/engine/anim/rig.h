// The shared, read-only data of a skeleton, from "rigs/<name>.json". assets/rigs/README.md describes the format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

namespace dusk {

struct Rig {
  struct Placement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  // A sine wave added to a bone; `rate` is its cycles per second.
  struct Sway {
    Vec2 move{0, 0};
    float rotate = 0;
    float rate = 0;
    float phase = 0;

    void AddTo(Placement& placement, float seconds) const;
  };

  struct Bone {
    std::string name;
    int parent = -1;
    Placement setup;
    Sway sway;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    bool additive = false;
    Color color;
  };

  struct Attachment {
    Sprite sprite;  // none hides the slot
    Placement placement;
    Color color;
    std::vector<int> chain;  // the bones along which a ribbon is bent
  };
  // An attachment for each slot.
  using Skin = std::vector<Attachment>;

  struct Track {
    struct Key {
      float seconds;
      Vec2 value;
      Ease ease;
    };
    std::vector<Key> keys;

    Vec2 At(float seconds, Vec2 fallback) const;
  };

  struct BoneTracks {
    int bone;
    Track rotate, move, scale;
    Sway sway;
  };

  struct SlotTracks {
    int slot;
    Track alpha;
  };

  struct Event {
    float seconds;
    std::string name;
  };

  struct Animation {
    std::string name;
    float seconds = 0;
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
    std::vector<Event> events;
  };

  // Each rig is read once and kept. A broken one throws an error that names it and the entry.
  static const Rig& Load(std::string_view name);

  // These throw for a name that the rig lacks.
  int BoneIndex(std::string_view bone) const;
  int SlotIndex(std::string_view slot) const;
  const Skin& FindSkin(std::string_view skin) const;
  const Animation& FindAnimation(std::string_view animation) const;

  std::string name;
  std::vector<Bone> bones;  // parents first
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace dusk
