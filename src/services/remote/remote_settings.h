// The remote settings service. It announces the document that is packed with the game when it starts and, when an
// address is configured, the served one as soon as that has arrived.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "engine/scene/component.h"

namespace dusk {

class RemoteSettings : public Component {
 public:
  // The notification that is posted after each update.
  static constexpr std::string_view kUpdated = "RemoteSettingsUpdated";
  static inline Ref<RemoteSettings> Current;

  // A key that is missing, or of another type, reads 0, false or the empty text.
  float GetFloat(std::string_view key) const;
  int GetInt(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  // Replaces the whole document. A text that is not a JSON object changes nothing.
  bool Apply(std::string_view text);

  void Awake() override;
  void Start() override;

 private:
  Json Value(std::string_view key) const { return document_.Find(key).value_or(Json()); }
  Routine Fetch(std::string address);

  Json document_;
};

}  // namespace dusk
