// The asset build lists every file that it makes, with its checksum, in "manifest.json". Pictures, rigs and sounds are
// read when they are first needed; the list lets a bad one stop the game at its start and not in the middle of a match.
#pragma once

#include <string>

namespace dusk {

// Throws a `DataError` that names the first listed file under `root` that is missing or damaged.
void CheckManifest(const std::string& root);

}  // namespace dusk
