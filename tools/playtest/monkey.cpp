// `monkey`: presses, drags and keys at random, to find errors and dead ends that no script thought of.
#include <fmt/format.h>

#include <deque>
#include <random>

#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_rect.h"
#include "playtest/commands.h"
#include "playtest/hand.h"
#include "playtest/run.h"
#include "playtest/survey.h"

namespace dusk::playtest {
namespace {

constexpr double kDeadEndSeconds = 30;
constexpr double kLongestPauseSeconds = 0.8;
constexpr size_t kRememberedMoves = 12;
constexpr KeyCode kKeys[] = {KeyCode::Space, KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R, KeyCode::Escape};

struct Spot {
  Vec2 point;
  std::string name;
};

std::vector<Spot> PressableSpots() {
  const Survey survey;
  std::vector<Spot> spots;
  for (const Survey::Target& target : survey.Targets()) {
    // A list that can only be scrolled is no way out of a dead end.
    if (IsDevTool(target.control->Self()) || dynamic_cast<const ScrollRect*>(target.control)) continue;
    if (const auto point = survey.PressPoint(target)) spots.push_back({*point, target.control->Owner().name});
  }
  return spots;
}

bool FightRuns() { return Scenes::ActiveName() == "GamePlay" && !Survey().Shows("FormEndGame"); }

class Monkey {
 public:
  Monkey(Session& session, std::uint64_t seed) : session_(session), random_(seed) {}

  void Move() {
    // Mostly quick, so that presses also land in the middle of transitions.
    session_.Play(Share() * Share() * kLongestPauseSeconds);
    std::vector<Spot> spots;
    const auto canGoOn = [&] { return !(spots = PressableSpots()).empty() || FightRuns(); };
    if (!session_.PlayUntil(canGoOn, kDeadEndSeconds)) {
      throw Failure(fmt::format("a dead end: for {} s nothing could be pressed and no fight ran", kDeadEndSeconds));
    }

    const double choice = Share();
    if (choice < 0.7 && !spots.empty()) {
      const Spot& spot = spots[random_() % spots.size()];
      Note(spot.name);
      Press(session_, spot.point);
    } else if (choice < 0.92) {
      const Vec2 from = AnyPoint(), to = choice < 0.8 ? from : AnyPoint();
      if (IsDevTool(RaycastUi(from))) return;
      Note(from == to ? "a touch" : "a drag");
      Drag(session_, from, to, Share() / 2);
    } else {
      Note("a key");
      PressKey(kKeys[random_() % std::size(kKeys)]);
      session_.Step();
    }
  }

  const std::deque<std::string>& LastMoves() const { return moves_; }

 private:
  // Not a standard distribution, whose numbers differ from one library to the next.
  double Share() { return static_cast<double>(random_() % 10'000) / 10'000; }
  Vec2 AnyPoint() { return Vec2{Share(), Share()} * Screen::Size(); }

  void Note(std::string move) {
    moves_.push_back(std::move(move));
    if (moves_.size() > kRememberedMoves) moves_.pop_front();
  }

  Session& session_;
  std::mt19937_64 random_;
  std::deque<std::string> moves_;
};

void Unleash(Run& run, const Line& line) {
  Session& session = run.Playing();
  Monkey monkey(session, run.options.seed * 1'000'003 + Time::Frame());
  const int moves = ToInt(line.Number(0));
  for (int move = 1; move <= moves; ++move) {
    try {
      monkey.Move();
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}\n  at move {}, after: {}", failure.what(), move, fmt::join(monkey.LastMoves(), ", ")));
    }
  }
}

constexpr Command kCommands[] = {{"monkey N", Unleash}};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace dusk::playtest
