// Reads the cross-promotion feed once a run, and hands the facade its sale and its list of other games.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dusk {

class KS_Sale : public Component {
 public:
  static inline Ref<KS_Sale> current;

  // The first fault ends the reading; what was set before it stays.
  static void ReadFeed(std::string_view text, std::string_view idGame);

  void Start() override;

 private:
  Routine FetchFeed(std::string host);
};

}  // namespace dusk
