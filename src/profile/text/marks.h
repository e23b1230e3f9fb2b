// Punctuation that a line composed of pieces may get twice: a table's line that already carries the marks which the
// pattern around it adds, as in "¡¡Llega…" or "…!!". A run of three or more, like "...", is meant and passes.
#pragma once

#include <string>
#include <string_view>

namespace dusk {

// The first mark that stands exactly twice in a row, or nothing.
std::string DoubledMark(std::string_view text);

}  // namespace dusk
