/*
 * Builds a bank from a JSON list of clip names, keeping their order because callers play clips by
 * position.
 */
#include "core/sound/clip_bank.h"

#include "engine/data/resources.h"
#include "engine/log.h"

namespace dusk {

ClipBank ClipBank::Load(std::string_view name) {
  ClipBank bank;
  for (const Json& clip : Resources::LoadJson("sound_banks")[name].Elements()) bank.clips_.emplace_back(clip.String());
  return bank;
}

AudioClip ClipBank::operator[](int index) const {
  if (index >= 0 && index < Count()) return clips_[index];
  // An empty bank has no first clip to name, so `front` needs this check.
  if (!clips_.empty()) Log::Error("The bank that begins with {} has no clip {}", clips_.front().Name(), index);
  return {};
}

}  // namespace dusk
