// The framework's own small text table, "cod_strings": Vietnamese on a Vietnamese device and English on any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace dusk {

class Helper {
 public:
  // Loads the table the first time it is called.
  static void Init();
  static void SetLang();
  // None when the table lacks the language or the key.
  static std::optional<std::string> GetText(std::string_view key) { return GetText(lang, key); }
  static std::optional<std::string> GetText(std::string_view language, std::string_view key);

  static inline Json Node;
  static inline std::string lang = "en";
  static inline bool isCreated = false;
};

}  // namespace dusk
