/*
 * Loads the texts once and looks them up by language, then key. `Init` must run before any lookup.
 */
#include "core/text/helper.h"

#include "core/text/lang.h"
#include "engine/data/resources.h"

namespace dusk {

void Helper::Init() {
  if (isCreated) return;
  Node = Resources::LoadJson("cod_strings");
  SetLang();
  isCreated = true;
}

// Every language other than Vietnamese falls back to English.
void Helper::SetLang() { lang = Lang::GetLanguage() == Language::VIET_NAM ? Language::VIET_NAM : Language::ENGLISH; }

std::optional<std::string> Helper::GetText(std::string_view language, std::string_view key) {
  // An unknown language is searched as an empty `Json`, which spares a separate check.
  const auto text = Node.Find(language).value_or(Json()).Find(key);
  return text ? std::optional(text->Text()) : std::nullopt;
}

}  // namespace dusk
