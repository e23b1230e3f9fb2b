#pragma once

#include <stdexcept>

namespace dusk {

// A resource or document that is missing, does not parse or lacks an entry. The message names it and the entry.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dusk
