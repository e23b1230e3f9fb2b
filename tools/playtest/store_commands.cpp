// Commands that write and check the settings store. They also work while the game is not running.
#include <fmt/format.h>

#include <charconv>
#include <compare>

#include "engine/store/prefs.h"
#include "playtest/commands.h"
#include "playtest/run.h"

namespace dusk::playtest {
namespace {

// Which outcomes of comparing the actual value with the wanted one satisfy a sign: "<=" accepts
// less and equal, but not greater.
struct Comparison {
  std::string_view sign;
  bool less, equal, greater;
};

constexpr Comparison kComparisons[] = {
    {"==", false, true, false}, {"!=", true, false, true}, {"<", true, false, false},
    {"<=", true, true, false},  {">", false, false, true}, {">=", false, true, true},
};

// Reads from the running game's store, or opens the profile's store for just this call. The opened
// store is declared first because the values are a reference into it and must not outlive it. A
// key that was never written reads as "0".
std::string Read(Run& run, const std::string& key) {
  std::optional<Prefs> opened;
  if (!run.session) opened.emplace(run.options.profileDir);
  const Prefs::Values& values = Prefs::Get().All();
  const auto found = values.find(key);
  if (found == values.end()) return "0";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

// "@KEY" is what `remember KEY` saw, and "@KEY+N" or "@KEY-N" a number that far from it.
std::string Resolve(const Run& run, const std::string& value) {
  if (!value.starts_with('@')) return value;
  // The whole name is tried first, so that a remembered key which itself contains a plus or minus
  // is not split.
  if (const auto whole = run.remembered.find(value.substr(1)); whole != run.remembered.end()) return whole->second;

  // The last sign splits the value: with gold remembered as 100, "@gold-5" gives the base "gold"
  // and the offset "-5", and so 95. Without a sign the base is again the whole name, which has
  // just failed, so the throw below comes before the offset is cut out.
  const size_t sign = value.find_last_of("+-");
  const auto base = run.remembered.find(value.substr(1, sign - 1));
  if (base == run.remembered.end()) throw Failure(value + " has not been remembered");
  const auto number = ParseNumber(base->second), offset = ParseNumber(value.substr(sign));
  if (!number || !offset) throw Failure(fmt::format("{} is no sum of numbers: it was \"{}\"", value, base->second));
  return fmt::format("{}", *number + *offset);
}

// Refuses while a session exists, then opens the store itself for the one change.
void Set(Run& run, const Line& line) {
  if (run.session) throw Failure("the store can only be set while the game is not running");
  Prefs store(run.options.profileDir);
  const std::string text = line.TextFrom(1);
  int number = 0;
  // Only text that is an int to its last character is stored as one. "12" becomes a number, while
  // "12a", "1.5" and a number too large for int stay text.
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && stop == text.data() + text.size()) {
    Prefs::SetInt(line.arguments[0], number);
  } else {
    Prefs::SetString(line.arguments[0], text);
  }
  store.Commit();
  // Changes still pending after the commit mean that it did not reach the disk, so the command
  // fails instead of letting a script go on with old values.
  if (store.HasChanges()) throw Failure("the store cannot be written");
}

// Succeeds silently and throws with both values otherwise. It compares once and does not wait for
// the value to come about.
void Expect(Run& run, const Line& line) {
  const std::string& key = line.arguments[0];
  const Comparison* comparison = std::ranges::find(kComparisons, line.arguments[1], &Comparison::sign);
  if (comparison == std::end(kComparisons)) throw Failure("OP is one of == != < <= > >=");

  const std::string actual = Read(run, key), wanted = Resolve(run, line.TextFrom(2));
  const auto actualNumber = ParseNumber(actual), wantedNumber = ParseNumber(wanted);
  // True for the four signs that tell less from greater. == and != treat both alike, so they may
  // compare a number with a word, while ordering the two would mean nothing.
  const bool orders = comparison->less != comparison->greater;
  if (orders && actualNumber.has_value() != wantedNumber.has_value()) {
    throw Failure(fmt::format("{} is \"{}\", which cannot be ordered against \"{}\"", key, actual, wanted));
  }
  // Two numbers compare by value, so 9 is less than 10, although as text "9" comes after "10". If
  // either is no number, both compare as text.
  const std::partial_ordering order =
      actualNumber && wantedNumber ? *actualNumber <=> *wantedNumber : actual <=> wanted;
  if (order < 0 ? comparison->less : order > 0 ? comparison->greater : comparison->equal) return;
  throw Failure(fmt::format("{} is {}, expected {} {}", key, actual, comparison->sign, wanted));
}

// Keeps the text as Read gives it, for Resolve to find under the same key. Remembering a key again
// replaces what was kept.
void Remember(Run& run, const Line& line) { run.remembered[line.arguments[0]] = Read(run, line.arguments[0]); }
void Print(Run& run, const Line& line) { fmt::print("{}={}\n", line.arguments[0], Read(run, line.arguments[0])); }

// A notice from the store fails the command before anything is printed, so its output is never
// taken for a sound dump. The store opened here has to stay open until the JSON is made.
void Dump(Run& run, const Line&) {
  std::optional<Prefs> opened;
  if (!run.session) opened.emplace(run.options.profileDir);
  if (const auto notice = Prefs::TakeNotice()) throw Failure(*notice);
  fmt::print("{}\n", StoreAsJson());
}

// The one command of this table that asks for the running game through Playing().
void Journal(Run& run, const Line&) { run.Playing().StartJournal(); }

constexpr Command kCommands[] = {
    {"dump", Dump},
    {"journal", Journal},
    {"set KEY [VALUE...]", Set},
    {"expect KEY OP [VALUE...]", Expect},
    {"remember KEY", Remember},
    {"print KEY", Print},
};

}  // namespace

std::span<const Command> StoreCommands() { return kCommands; }

}  // namespace dusk::playtest
