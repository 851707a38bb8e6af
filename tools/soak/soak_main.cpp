/*
 * Reads the command line into an Options value and hands it to one of three modes: replaying a
 * saved action list, the greedy player, or random play. Random play builds a list from each seed
 * and game, runs it on a table of its own, and shrinks and prints the list if a check fails. The
 * exit status is 0 when every check held, 1 when a run failed and 2 when the arguments or the
 * action file were unusable; the greedy player supplies its own.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "games/game_def.h"
#include "tools/soak/greedy_player.h"
#include "tools/soak/soak_run.h"

namespace {

// "3", "0-41" or "1,4,9-12", each value within low..high.
std::optional<std::vector<int>> numberList(const QString& text, int low, int high) {
  // Order and repeats are kept: "1,4,9-12" gives 1, 4, 9, 10, 11, 12, and "3,3" plays game 3
  // twice.
  std::vector<int> values;
  for (const QString& part : text.split(',', Qt::SkipEmptyParts)) {
    const QStringList ends = part.split('-');
    bool ok1 = false, ok2 = false;
    const int first = ends.value(0).trimmed().toInt(&ok1);
    const int last = ends.size() == 2 ? ends.value(1).trimmed().toInt(&ok2) : first;
    // One bad part rejects the whole list. With first <= last, testing first against low and last
    // against high bounds both ends. "-1" splits into an empty piece and "1", so negative numbers
    // fail as unreadable.
    if (!ok1 || (ends.size() == 2 && !ok2) || ends.size() > 2 || first < low || last > high || first > last)
      return std::nullopt;
    for (int v = first; v <= last; ++v) values.push_back(v);
  }
  // Text that is empty or only commas yields no parts and would otherwise pass as a run of
  // nothing.
  if (values.empty()) return std::nullopt;
  return values;
}

// Returns the exit status, so a caller can write `return fail(...)`. 2 keeps a usage error apart
// from 1, a fault found in play.
int fail(const char* message) {
  std::fprintf(stderr, "solvane_soak: %s\n", message);
  return 2;
}

// The "after action" number counts from 0 in the list that was played, not in the shortened list
// printed below it.
void printFailure(int game, int seed, const RunResult& r, const std::vector<Action>& shortest) {
  std::printf("FAIL %s (game %d) seed %d after action %d: %s\n", gameDef(game).gameName, game, seed, r.failedAt,
              r.fault.c_str());
  std::printf("shortest failing list: %zu actions; save it to a file and replay with\n", shortest.size());
  std::printf("  solvane_soak --games %d --seeds %d --replay FILE\n", game, seed);
  std::printf("--- actions\n%s---\n", toText(shortest).c_str());
}

struct Options {
  std::vector<int> games, seeds;
  int actions = 2000;
  // 0 means no limit. A given --time-limit must be above 0, so 0 arises only when the option is
  // left out.
  double timeLimit = 0;
  // The budget of each failing list, not of all of them together.
  int shrinkSeconds = 300;
  SoakLimits limits;
};

// Seeds are the outer loop, so every game is tried with the first seed before any game gets the
// second. A failure is reported and the remaining runs still go on.
int soak(const Options& o) {
  const auto start = SoakClock::now();
  const int runs = static_cast<int>(o.games.size() * o.seeds.size());
  long long actions = 0;
  int wins = 0, deals = 0, trips = 0, failures = 0, run = 0;
  for (const int seed : o.seeds) {
    for (const int game : o.games) {
      std::optional<SoakClock::time_point> deadline;
      // Counted before the deadline is worked out, so the first run has a share too: 100 seconds
      // over 4 runs give deadlines at 25, 50, 75 and 100 seconds from the common start. Time one
      // run leaves unused passes to the next.
      ++run;
      // Each run gets its share of the time limit, so every game is played.
      if (o.timeLimit > 0)
        deadline = start + std::chrono::duration_cast<SoakClock::duration>(
                               std::chrono::duration<double>(o.timeLimit * run / runs));
      const std::vector<Action> list = randomActions(static_cast<std::uint32_t>(seed), game, o.actions);
      // Named before the run, so a run that crashes can be repeated by its game and seed.
      std::printf("%-28s seed %d: ", gameDef(game).gameName, seed);
      // Output to a file or pipe is buffered, and a crash would lose the name without this flush.
      std::fflush(stdout);
      const RunResult r = runActions(game, static_cast<std::uint32_t>(seed), list, o.limits, deadline);
      actions += r.actionsRun;
      wins += r.wins;
      deals += r.deals;
      trips += r.roundTrips;
      std::printf("%d actions, %d deals, %d wins, %d undo round trips%s\n", r.actionsRun, r.deals, r.wins,
                  r.roundTrips, r.failed() ? ", FAILED" : "");
      std::fflush(stdout);
      if (!r.failed()) continue;
      ++failures;
      // Only the actions that were played go to the shrinker. If the deadline stopped a list of
      // 2000 after 700 and the final check then failed, the first 700 are what led to the fault.
      std::vector<Action> failing(list.begin(), list.begin() + std::min<std::ptrdiff_t>(r.actionsRun, list.size()));
      printFailure(game, seed, r,
                   shrinkActions(game, static_cast<std::uint32_t>(seed), failing, o.limits, std::chrono::seconds(o.shrinkSeconds)));
      std::fflush(stdout);
    }
  }
  const double seconds = std::chrono::duration<double>(SoakClock::now() - start).count();
  std::printf("soak: %d runs, %lld actions, %d deals, %d wins, %d undo round trips, %d failed, %.1f s\n", runs,
              actions, deals, wins, trips, failures, seconds);
  return failures ? 1 : 0;
}

int replay(const Options& o, const QString& file) {
  // The printed list belongs to a single deal, and only the same game and seed bring that deal
  // back.
  if (o.games.size() != 1 || o.seeds.size() != 1) return fail("--replay needs one game and one seed");
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return fail("cannot read the action list");
  const QByteArray text = in.readAll();
  std::string bad;
  const auto list = parseActions(std::string_view(text.constData(), static_cast<size_t>(text.size())), &bad);
  if (!list) {
    std::fprintf(stderr, "solvane_soak: not an action: %s\n", bad.c_str());
    return 2;
  }
  // No deadline is passed, so the list is played to its end or to the first fault.
  const RunResult r = runActions(o.games[0], static_cast<std::uint32_t>(o.seeds[0]), *list, o.limits);
  if (!r.failed()) {
    std::printf("replay: %d actions, every check held\n", r.actionsRun);
    return 0;
  }
  printFailure(o.games[0], o.seeds[0], r,
               shrinkActions(o.games[0], static_cast<std::uint32_t>(o.seeds[0]), *list, o.limits,
                             std::chrono::seconds(o.shrinkSeconds)));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable while QApplication is constructed, so it must be set before that.
  // "offscreen" needs no display; a platform the caller has already chosen is kept.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Random play of every game through the main window's own handlers, with the table checked after every "
      "action and undo to the deal and back at the end; or a greedy player that tries to win.");
  parser.addHelpOption();
  const QCommandLineOption games("games", "Games by index, e.g. 0-41 or 3,7,9-12 (default all).", "list", "0-41");
  const QCommandLineOption seeds("seeds", "Deal seeds, e.g. 1-5 (default 1).", "list", "1");
  const QCommandLineOption actions("actions", "Random actions per game and seed (default 2000).", "n", "2000");
  const QCommandLineOption timeLimit("time-limit", "Stop after this many seconds in all, shared by the runs.", "s");
  const QCommandLineOption shrinkTime("shrink-time", "Seconds to spend shrinking a failing list (default 300).",
                                      "s", "300");
  const QCommandLineOption replayFile("replay", "Play the action list in this file (one game, one seed).", "file");
  const QCommandLineOption greedy("greedy", "Play each deal with the greedy player instead.");
  const QCommandLineOption steps("steps", "Greedy moves per deal at most (default 600).", "n", "600");
  const QCommandLineOption heldUndo("no-held-undo", "Leave out Undo and Redo while a card is held in a drag.");
  const QCommandLineOption busyDrops("no-busy-drops", "Leave out drops aimed at a pile whose cards are flying.");
  parser.addOptions({games, seeds, actions, timeLimit, shrinkTime, replayFile, greedy, steps, heldUndo, busyDrops});
  // Prints and exits by itself for --help and for unknown options, so the code below sees only
  // options that parsed.
  parser.process(application);

  Options o;
  const auto gameList = numberList(parser.value(games), 0, GameCount - 1);
  // Seeds are held as int until they are cast for the run, hence the largest int as the upper
  // bound.
  const auto seedList = numberList(parser.value(seeds), 0, 2147483647);
  if (!gameList || !seedList) return fail("bad --games or --seeds");
  o.games = *gameList;
  o.seeds = *seedList;
  bool ok = true;
  o.actions = parser.value(actions).toInt(&ok);
  if (!ok || o.actions < 0) return fail("bad --actions");
  if (parser.isSet(timeLimit)) {
    o.timeLimit = parser.value(timeLimit).toDouble(&ok);
    if (!ok || o.timeLimit <= 0) return fail("bad --time-limit");
  }
  o.shrinkSeconds = parser.value(shrinkTime).toInt(&ok);
  if (!ok || o.shrinkSeconds < 0) return fail("bad --shrink-time");
  // The options name what to leave out and the limits what is allowed, so both are inverted.
  o.limits.commandsWhileHeld = !parser.isSet(heldUndo);
  o.limits.dropsOnFlyingPiles = !parser.isSet(busyDrops);

  // Replay wins when --greedy is given as well, and --steps is looked at only in greedy mode.
  if (parser.isSet(replayFile)) return replay(o, parser.value(replayFile));
  if (parser.isSet(greedy)) {
    const int most = parser.value(steps).toInt(&ok);
    if (!ok || most <= 0) return fail("bad --steps");
    return playGreedy(o.games, o.seeds, most, o.timeLimit);
  }
  return soak(o);
}
