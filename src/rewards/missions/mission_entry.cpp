/*
 * Reads flags and numbers for the reward lists, and writes a flag through to Prefs whenever it is
 * assigned.
 */
#include "rewards/missions/mission_entry.h"

#include "core/util/parse.h"
#include "engine/data/json.h"
#include "engine/store/prefs.h"

namespace dusk {

// The key has to be built before the body runs, since the assignment there already stores under
// it. For position 0 and id 7 it reads the prefix with 0 and writes the prefix with 7.
MissionFlag::MissionFlag(std::string_view keyPrefix, int position, int id, int fallback)
    : key_(std::string(keyPrefix) + std::to_string(id)) {
  *this = Prefs::GetInt(std::string(keyPrefix) + std::to_string(position), fallback);
}

MissionFlag& MissionFlag::operator=(int value) {
  value_ = value;
  Prefs::SetInt(key_, value);
  return *this;
}

int NumberIn(const Json& record, std::string_view member) { return Utils::GetInt(record[member].Text()); }

}  // namespace dusk
