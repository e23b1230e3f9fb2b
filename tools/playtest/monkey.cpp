// `monkey`: presses, drags, keys and absences at random, to find errors and dead ends that no script thought of.
#include <fmt/format.h>

#include <deque>
#include <random>
#include <set>

#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_rect.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "playtest/commands.h"
#include "playtest/fighter.h"
#include "playtest/hand.h"
#include "playtest/run.h"
#include "playtest/survey.h"

namespace dusk::playtest {
namespace {

// Counted in frames of game time by PlayUntil, not in real seconds.
constexpr double kDeadEndSeconds = 30;
// Between the menu and the battle it goes to and fro every few hundred moves.
constexpr int kTrapMoves = 5000;
// An upper bound that is seldom neared, since two shares are multiplied: 0.5 and 0.5 give 0.25 *
// 0.8 = 0.2 s.
constexpr double kLongestPauseSeconds = 0.8;
constexpr double kLongestBoutSeconds = 12;
constexpr double kAbsencesSeconds[] = {1, 90, 3600, 5 * 3600, 24 * 3600, 9 * 24 * 3600};
constexpr size_t kRememberedMoves = 12;
constexpr KeyCode kKeys[] = {KeyCode::Space, KeyCode::Q, KeyCode::W, KeyCode::E,
                             KeyCode::R,     KeyCode::A, KeyCode::D, KeyCode::Escape};
// Whole-number entries of the store that must not fall below zero during the moves.
constexpr std::string_view kBalanceKeys[] = {
    "key_gold", "key_gem", "beans", "amountOfBooster1", "amountOfBooster2", "NumberNormalCapsule", "NumberRareCapsule"};

struct Spot {
  Vec2 point;
  std::string name;
};

// Targets without a press point are left out. The points hold for the frame surveyed, so Look
// takes the list anew.
std::vector<Spot> PressableSpots(const Survey& survey) {
  std::vector<Spot> spots;
  for (const Survey::Target& target : survey.Targets()) {
    // A list that can only be scrolled is no way out of a dead end.
    if (IsDevTool(target.control->Self()) || dynamic_cast<const ScrollRect*>(target.control)) continue;
    if (const auto point = survey.PressPoint(target)) spots.push_back({*point, target.control->Owner().name});
  }
  return spots;
}

// The order matters: the view is tested for null first, and the manager is asked only once the
// view has started.
bool FightRuns() { return GameView::instance && GameView::instance->isStarted && GameManager::instance->IsFighting(); }

// Lives for one `monkey` command and keeps references to the run and its session, so it must not
// outlive them. Its choices come from the one seeded generator, so an added or removed draw
// changes all that follow.
class Monkey {
 public:
  Monkey(Run& run, std::uint64_t seed) : run_(run), session_(run.Playing()), random_(seed) {}

  void Move() {
    // Mostly quick, so that presses also land in the middle of transitions.
    session_.Play(Share() * Share() * kLongestPauseSeconds);
    // PlayUntil looks before it steps, so no frame passes when there is something to do already.
    // The last look leaves in `spots_` what Act chooses from.
    if (!session_.PlayUntil([this] { return Look(); }, kDeadEndSeconds)) {
      throw Failure(fmt::format("a dead end: for {} s nothing could be pressed and no fight ran", kDeadEndSeconds));
    }
    Act();
    CheckBalances();
    CheckForTrap();
  }

  const std::deque<std::string>& LastMoves() const { return lastMoves_; }

  std::string Report() const {
    std::vector<std::string> pressed;
    for (const auto& [name, count] : presses_) {
      // AnySpot enters names with a count of zero just by comparing them, so those are left out
      // here.
      if (count > 0) pressed.push_back(name);
    }
    return JsonWriter()
        .Add("moves", moves_)
        .Add("longest_stay", longestStay_)
        .Add("pressed", fmt::format("{}", fmt::join(pressed, " ")))
        .Text();
  }

 private:
  // Not a standard distribution, whose numbers differ from one library to the next.
  double Share() { return static_cast<double>(random_() % 10'000) / 10'000; }
  // The list must not be empty, as its size is the divisor. The result refers into the list
  // itself.
  const auto& AnyOf(const auto& list) { return list[random_() % std::size(list)]; }

  // Keeps off the developer tools.
  Vec2 AnyPoint() {
    // A share is at most 0.9999, so the point stays short of the far edges.
    const Vec2 point = Vec2{Share(), Share()} * Screen::Size();
    return IsDevTool(RaycastUi(point)) ? Screen::Size() / 2.f : point;
  }

  // The less worn of two, which leads into the corners.
  const Spot& AnySpot() {
    // Both draws may give the same spot, and a tie goes to the first. With counts of 4 and 1 the
    // second wins. Counts belong to names, so spots of one name wear together. The reference holds
    // until Look refills `spots_`.
    const Spot &one = AnyOf(spots_), &other = AnyOf(spots_);
    return presses_[other.name] < presses_[one.name] ? other : one;
  }

  // Returns whether there is anything to do.
  bool Look() {
    spots_ = PressableSpots(Survey());
    return !spots_.empty() || FightRuns();
  }

  // One draw is held against rising limits, and a branch that cannot be taken passes its share on
  // to a later one. With a single spot, 0.02 becomes a plain press; with none, 0.3 becomes a
  // touch.
  void Act() {
    const double choice = Share();
    if (choice < 0.05 && spots_.size() > 1) {
      PressTwo();
    } else if (choice < 0.75 && !spots_.empty()) {
      const Spot& spot = AnySpot();
      // Counted and noted before the press, so that a failure inside it still lists this move.
      ++presses_[spot.name];
      Note(spot.name);
      Press(session_, spot.point);
    } else if (choice < 0.9) {
      // The same draw decides here too: below 0.8 both ends are one point, from 0.8 to 0.9 they
      // are drawn apart.
      const Vec2 from = AnyPoint(), to = choice < 0.8 ? from : AnyPoint();
      Note(from == to ? "a touch" : "a drag");
      Drag(session_, from, to, Share() / 2);
    } else if (choice < 0.93 && FightRuns()) {
      FightWell();
    } else if (choice < 0.996) {
      Note("a key");
      PressKey(AnyOf(kKeys));
      // The next move's pause may round to no frames at all, so one is played here.
      session_.Step();
    } else {
      GoAway();
    }
  }

  // Two fingers that lift in the same frame.
  void PressTwo() {
    // Both may be the same spot, which then gets two fingers. These presses do not add to
    // `presses_`.
    const Spot &one = AnySpot(), &other = AnySpot();
    Note(one.name + " with " + other.name);
    FingerDown(one.point, 0);
    FingerDown(other.point, 1);
    session_.Step();
    FingerUp(one.point, 0);
    FingerUp(other.point, 1);
    session_.Step();
  }

  // Without some skill it would hardly ever see what follows a win.
  void FightWell() {
    Note("a bout");
    const double end = Time::UnscaledNow() + Share() * kLongestBoutSeconds;
    // The fighter is built on the current scene's view, so its turns stop as soon as another scene
    // has loaded, even if a fight runs there.
    const int scene = Scenes::LoadCount();
    Fighter fighter(session_, *GameView::instance, Manner{});
    while (Scenes::LoadCount() == scene && FightRuns() && Time::UnscaledNow() < end) fighter.TakeTurn();
    fighter.LetGo();
  }

  // No frame is played while the clock jumps, so the game meets the whole absence at once when it
  // resumes.
  void GoAway() {
    const double seconds = AnyOf(kAbsencesSeconds);
    Note(fmt::format("{} s away", seconds));
    session_.SetPaused(true);
    run_.clock.Advance(TimeSpan::FromSeconds(seconds));
    session_.SetPaused(false);
  }

  static std::set<std::string_view> NegativeBalances() {
    std::set<std::string_view> keys;
    for (const std::string_view key : kBalanceKeys) {
      if (Prefs::GetInt(key) < 0) keys.insert(key);
    }
    return keys;
  }

  // A balance that was negative when the monkey was made is let through for all its moves; only
  // one that was not can fail.
  void CheckBalances() const {
    for (const std::string_view key : NegativeBalances()) {
      if (!negativeAtFirst_.contains(key)) throw Failure(fmt::format("{} has fallen to {}", key, Prefs::GetInt(key)));
    }
  }

  // Screens whose buttons work, but lead nowhere or only to each other.
  void CheckForTrap() {
    // `arrival_` takes the number of moves before this one, so the move that changed the scene
    // counts as the first of the new stay: 40 moves before it give 41 - 40 = 1. Loading the same
    // scene again also counts as leaving.
    if (std::exchange(scene_, Scenes::LoadCount()) != Scenes::LoadCount()) arrival_ = moves_;
    longestStay_ = std::max(longestStay_, ++moves_ - arrival_);
    if (longestStay_ >= kTrapMoves) throw Failure(fmt::format("a trap: {} moves did not leave the scene", kTrapMoves));
  }

  void Note(std::string move) {
    if (run_.options.verbose) fmt::print(stderr, "monkey: {}\n", move);
    lastMoves_.push_back(std::move(move));
    if (lastMoves_.size() > kRememberedMoves) lastMoves_.pop_front();
  }

  Run& run_;
  Session& session_;
  std::mt19937_64 random_;
  // Read on construction, before the first move, to compare later balances with.
  const std::set<std::string_view> negativeAtFirst_ = NegativeBalances();
  std::vector<Spot> spots_;
  std::map<std::string, int> presses_;
  std::deque<std::string> lastMoves_;
  int moves_ = 0;
  int scene_ = 0, arrival_ = 0, longestStay_ = 0;
};

void Unleash(Run& run, const Line& line) {
  // Fails here when no game runs, before the seed below asks for the frame.
  run.Playing();
  // Launch and frame go into the seed so that several `monkey` lines in a script act differently,
  // while the same script and seed start alike. Seed 1, launch 1 and frame 10 give 1,001,022.
  Monkey monkey(run, run.options.seed * 1'000'003 + run.launches * 1'009 + Time::Frame());
  const int moves = ToInt(line.Number(0));
  const bool hasGoal = line.arguments.size() > 1;
  // Looked at before each move, so a goal already on screen costs none. The goal is a single word.
  const auto hasArrived = [&] { return hasGoal && Survey().Shows(line.arguments[1]); };
  for (int move = 1; move <= moves && !hasArrived(); ++move) {
    try {
      monkey.Move();
    } catch (const std::exception& error) {
      throw Failure(
          fmt::format("{}\n  at move {}, after: {}", error.what(), move, fmt::join(monkey.LastMoves(), ", ")));
    }
  }
  // Looks once more, because the last move may have been the one that got there.
  if (hasGoal && !hasArrived()) throw Failure(fmt::format("{} moves did not lead to {}", moves, line.arguments[1]));
  fmt::print("{}\n", monkey.Report());
}

constexpr Command kCommands[] = {{"monkey N [NAME]", Unleash}};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace dusk::playtest
