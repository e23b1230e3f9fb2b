// A thrifty player in Tarok's story, who gets about by the screens' own buttons. It follows the lessons, declines every
// offer and video, buys the transformations that the briefing recommends, and replays a level while it cannot pay.
#pragma once

#include <string>

#include "playtest/fighter.h"

namespace dusk::playtest {

class Survey;

class StoryPlayer {
 public:
  StoryPlayer(Session& session, Manner manner) : session_(session), manner_(manner) {}

  // Plays on until the level is won, printing each match's report. Throws Failure when the matches do not suffice.
  void WinLevel(int lastLevel, int mostMatches);

 private:
  void FindNextMatch();
  // Each returns whether it found something to press.
  bool DismissPopup(const Survey& survey);
  bool FollowLesson();
  bool MoveOn(const Survey& survey);
  bool Shop(const Survey& survey);
  bool Choose(const std::string& button);

  Session& session_;
  Manner manner_;
};

}  // namespace dusk::playtest
