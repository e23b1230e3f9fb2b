// One match, from its first frame to the revive offer or the result screen.
#pragma once

#include <string>

#include "playtest/fighter.h"

namespace dusk::playtest {

constexpr double kLongestMatchSeconds = 300;

// Takes a script's word for a style or for reflexes; throws Failure on any other.
void ReadManner(const std::string& word, Manner& manner);

struct Outcome {
  bool isOver;
  bool isWin;
  std::string report;  // One line of JSON.
};

// Waits for the match to begin, and fights until it is over or the time is up.
Outcome PlayMatch(Session& session, Manner manner, double seconds);

}  // namespace dusk::playtest
