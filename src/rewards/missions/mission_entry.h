// What a daily task and an achievement have in common: an entry of a packed list, joined with two stored flags.
#pragma once

#include <string>
#include <string_view>

namespace dusk {

class Json;

// One of an entry's flags, 1 or 0. Assigning stores it.
class MissionFlag {
 public:
  MissionFlag() = default;
  // Takes what is stored for the position, or else `fallback`, and stores that for the id.
  MissionFlag(std::string_view keyPrefix, int position, int id, int fallback);

  operator int() const { return value_; }
  MissionFlag& operator=(int value);

 private:
  std::string key_;
  int value_ = 0;
};

// A member of a record in the rewards' resources: a number, or a text that holds one. Anything else reads 0.
int NumberIn(const Json& record, std::string_view member);

}  // namespace dusk
