// Tolerant reading of values from data texts. White space round a value is ignored; a text that is not wholly a value
// of the type, or is out of its range, reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::Utils {

int GetInt(std::string_view text);
std::int64_t GetLong(std::string_view text);
float GetFloat(std::string_view text);
double GetDouble(std::string_view text);

bool IsInt(std::string_view text);
bool IsFloat(std::string_view text);
bool IsDouble(std::string_view text);
// The text read as a boolean: true only for "true", in any case.
bool IsBool(std::string_view text);

// Reads "10-20-30". The empty text leaves the outputs alone; fewer than three parts throw a `DataError`.
void GetStringToInt(std::string_view text, int& first, int& second, int& third);
// Every part of such a text.
std::vector<int> GetInts(std::string_view text, char separator = '-');

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);

bool IsValidEmail(std::string_view text);

}  // namespace dusk::Utils
