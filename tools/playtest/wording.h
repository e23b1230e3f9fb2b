// Whether a label shows English where the player chose another language: every caption of the language tables and of
// the phrase files, compared as a label may show it, in capitals and with its closing mark.
#pragma once

#include <string>
#include <string_view>

#include "profile/text/language.h"

namespace dusk::playtest {

// Empty when the text is fine in that language. A text that is in no table (a name, a number, a key cap, a line put
// together from several captions) is never faulted.
std::string EnglishFault(std::string_view shown, LanguageChoose language);

}  // namespace dusk::playtest
