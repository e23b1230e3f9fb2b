// Numbers as the player reads them. The texts are the same in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dusk::Utils {

// The form of every balance and price: 1234567 is "1.234.567".
std::string ConvertToMoneyString(std::string_view digits);
std::string ConvertToMoneyString(std::int64_t amount);

// "1,234,567".
std::string ConvertLongtoString(std::int64_t number);
// "12.5 K" above ten thousand, "1.234567 M" above a million.
std::string ConvertMoney(std::int64_t amount);
// "999", "1.5K", "2.5B".
std::string GetCompactNumber(double value);

// Raises the first character and leaves the rest as it is.
std::string CapitalizeFirstLetter(std::string_view text);

// The ones and the tens of a number, for digits that are drawn one by one.
constexpr int demhieuso(int number) { return number >= 10 ? number % 10 : number; }
constexpr int demhangchuc(int number) { return number >= 10 ? number / 10 : 0; }

}  // namespace dusk::Utils
