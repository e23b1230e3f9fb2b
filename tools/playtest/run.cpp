/*
 * Carries out a checked script line by line, with a forked child for each launch. The parent
 * performs lines until it launches, then waits while the child goes on in the same loop with the
 * game in its memory. Both count lines in shared memory, so the parent resumes right after the
 * last line that the child took. A child that ends well first writes its clocks, allowed errors
 * and remembered values into the handover, and its exit status tells the parent how it went.
 */
#include "playtest/run.h"

#include <fmt/format.h>
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>

#include "playtest/commands.h"
#include "playtest/survey.h"

namespace dusk::playtest {
namespace {

// Set apart from 1, with which a sanitizer ends a process.
constexpr int kExplainedFailureStatus = 3;

// Thrown in the parent when the child has already printed its failure. It is no std::exception, so
// Perform can end without explaining it twice.
struct ExplainedFailure {};

// UnpackHandover reads the fields in exactly this order. Quoting keeps spaces and quotes in the
// texts intact, and the count tells where the allowed errors stop and the key and value pairs
// begin.
std::string PackHandover(const Run& run) {
  std::ostringstream out;
  out << run.launches << ' ' << run.clock.SinceBoot().Ticks() << ' ' << run.clock.UtcNow().Ticks() << ' '
      << run.allowedErrors.size();
  for (const std::string& text : run.allowedErrors) out << std::quoted(text);
  for (const auto& [key, value] : run.remembered) out << std::quoted(key) << std::quoted(value);
  return out.str();
}

void UnpackHandover(Run& run) {
  std::istringstream in(run.shared->handover);
  std::int64_t sinceBoot = 0, now = 0;
  size_t allowed = 0;
  in >> run.launches >> sinceBoot >> now >> allowed;
  // The parent's clock stood still while the child played, so it is moved by the difference: 10 s
  // here and 100 s handed back advance it by 90 s.
  run.clock.Advance(TimeSpan::FromTicks(sinceBoot) - run.clock.SinceBoot());
  run.clock.SetLocalTime(DateTime::FromTicks(now));
  run.allowedErrors.resize(allowed);
  for (std::string& text : run.allowedErrors) in >> std::quoted(text);
  for (std::string key, value; in >> std::quoted(key) >> std::quoted(value);) run.remembered[key] = value;
}

[[noreturn]] void Exit(int status) {
  // `_exit` does not flush the standard streams, so buffered output would be lost.
  std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
  if (status == EXIT_SUCCESS) __lsan_do_leak_check();  // which `_exit` would skip
#endif
  _exit(status);
}

void Explain(const std::string& where, std::string_view reason) {
  // Brings out what was printed before the failure, so that the two streams keep their order.
  std::fflush(stdout);
  fmt::print(stderr, "FAILED {}\n  {}\n", where, reason);
  if (Engine::Exists())
    fmt::print(stderr, "On screen after {:.2f} s of play:\n{}", Time::UnscaledNow(), Survey().Describe());
}

// Mistakes in the script are found before anything is played.
bool Check(const Script& script) {
  return std::ranges::all_of(script, [](const Line& line) {
    try {
      CommandOf(line);
      return true;
    } catch (const Failure& failure) {
      Explain(line.Describe(), failure.what());
      return false;
    }
  });
}

bool Perform(const Script& script, Run& run) {
  size_t& next = run.shared->nextLine;
  try {
    while (next < script.size()) {
      const Line& line = script[next++];
      CommandOf(line).run(run, line);
      if (run.session) run.session->FailOnErrors();
    }
    // A script may end with the game still running; its closing calls and their errors count as
    // well.
    if (run.session) run.session->Quit();
    return true;
  } catch (const ExplainedFailure&) {
  } catch (const std::exception& error) {
    Explain(script[next - 1].Describe(), error.what());
  }
  return false;
}

}  // namespace

Session& Run::Playing() {
  if (!session) throw Failure("the game is not running; `launch` it first");
  return *session;
}

void Run::Launch() {
  if (session) throw Failure("the game is already running; `quit` it first");
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  // An empty handover afterwards shows that the child ended without going through EndProcess, even
  // if its status was 0.
  shared->handover[0] = '\0';
  shared->framesBegun = shared->framesEnded = 0;
  const pid_t child = fork();
  if (child < 0) throw Failure(fmt::format("cannot start a process: {}", std::strerror(errno)));
  if (child == 0) {
    isChild = true;
    // The game does not live on when the parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The new session listens to the log's history, which must not hold what the parent inherited.
    Log::ClearHistory();
    session = std::make_unique<Session>(*this);
    session->Step();
    return;
  }

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  // A kill set by `doom` ends here too. When begun is one more than ended, it fell inside the
  // engine's step.
  if (WIFSIGNALED(status)) {
    throw Failure(fmt::format("the game crashed: {} (frames begun {}, ended {})", strsignal(WTERMSIG(status)),
                              shared->framesBegun, shared->framesEnded));
  }
  if (WEXITSTATUS(status) == kExplainedFailureStatus) throw ExplainedFailure();
  if (status != 0 || shared->handover[0] == '\0')
    throw Failure(fmt::format("the game exited with status {}", WEXITSTATUS(status)));
  UnpackHandover(*this);
}

void Run::EndProcess() {
  const std::string handover = PackHandover(*this);
  // The terminating zero needs a byte as well, so at most 1,048,575 characters fit.
  if (handover.size() >= sizeof shared->handover) throw Failure("the script remembers too much");
  std::memcpy(shared->handover, handover.c_str(), handover.size() + 1);
  Exit(EXIT_SUCCESS);
}

void Run::EndScript() {
  // Lies beyond the end of the script, so the parent's loop stops without performing another line.
  shared->nextLine = std::numeric_limits<size_t>::max();
  EndProcess();
}

bool RunScript(const Script& script, Options options) {
  if (!Check(script)) return false;
  Run run(std::move(options));
  // Anonymous shared memory stays common to both processes across a fork, unlike the rest of Run,
  // of which the child has its own copy.
  void* memory = mmap(nullptr, sizeof(Run::Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw Failure("out of memory");
  run.shared = new (memory) Run::Shared;

  const bool held = Perform(script, run);
  // The child must not return from here, or the caller's code would run twice.
  if (run.isChild && !held) Exit(kExplainedFailureStatus);
  if (run.isChild) run.EndProcess();
  munmap(memory, sizeof(Run::Shared));
  return held;
}

}  // namespace dusk::playtest
