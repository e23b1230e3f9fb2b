// For a figure that waits out of sight: its pictures are ready by the time it comes in.
#pragma once

#include "engine/anim/rig.h"
#include "engine/render/preload.h"
#include "engine/scene/object.h"

namespace dusk {

// The skins of a rig share their pages.
inline void PreloadFigure(Ref<Object> object, std::string_view rig) {
  const auto preload = object->Add<Preload>();
  for (const Rig::Attachment& attachment : Rig::Load(rig).FindSkin("default")) {
    preload->sprites.push_back(attachment.sprite);
  }
}

}  // namespace dusk
