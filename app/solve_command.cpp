/*
 * Solves one deal of a game, or a range of deals, from the command line and prints the results.
 * runSolveCommand has parse turn the arguments into a Request and hands it to solveOne or census.
 * Both get each deal as snapshot text from dealtPosition and pass that text to solvePosition. A
 * census searches on several threads, which share the deal counter and the locked Tally in
 * censusOf.
 */
#include "app/solve_command.h"

#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/own_table.h"
#include "engine/solver/solver.h"

namespace {

constexpr const char* Usage =
    "usage: solvane --solve \"GAME\" --deal N [--seconds S]\n"
    "       solvane --census \"GAME\" --deals A-B [--jobs J] [--seconds S]\n"
    "GAME is a game's name as the Select Game menu shows it (\"all\" for every game\n"
    "in a census); N is the deal made at start-up when the clock reads N seconds;\n"
    "S is the time each deal may take (5 by default).\n";

struct Request {
  bool census = false;
  std::vector<int> games;
  std::uint32_t first = 0, last = 0;
  int jobs = 1;
  double seconds = 5;
};

// Built by appending: GCC 12 warns falsely about "literal" + std::string.
std::string quoted(std::string_view s) {
  std::string q;
  q += '"';
  q += s;
  q += '"';
  return q;
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails the end check, while empty text and values too large for T fail on ec. A 32-bit deal
// takes 4294967295 but not 4294967296.
template <typename T>
bool parseNumber(std::string_view s, T& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

bool parseSeconds(std::string_view s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(std::string(s), &used);
    // stod throws when there is no number, which the catch refuses; used finds text left over, as
    // in "5s". The range also refuses nan, which fails every comparison, and inf.
    return used == s.size() && out > 0 && out <= 86400;
  } catch (...) {
    return false;
  }
}

bool parseGames(std::string_view name, bool census, std::vector<int>& games) {
  if (census && name == "all") {
    for (int g = 0; g < GameCount; ++g) games.push_back(g);
    return true;
  }
  const int g = findGame(name);
  if (g >= GameCount) return false;
  games.push_back(g);
  return true;
}

// Expects argv[1] to be --solve or --census, as runSolveCommand has checked. The first pass
// therefore reads the game or fails, so a Request that comes back has a game for solveOne to take.
std::optional<Request> parse(int argc, char** argv, std::string& why) {
  Request r;
  r.census = std::strcmp(argv[1], "--census") == 0;
  bool haveGame = false, haveDeals = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view key = argv[i];
    if (i + 1 >= argc) {
      why = quoted(key) + " needs a value";
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    // A second game or deal option fails on its flag and ends in the last branch as not
    // understood; --jobs and --seconds may come again, and the later value wins.
    if (key == (r.census ? "--census" : "--solve") && !haveGame) {
      if (!parseGames(value, r.census, r.games)) {
        why = "no game is called " + quoted(value);
        return std::nullopt;
      }
      haveGame = true;
    } else if (key == "--deal" && !r.census && !haveDeals) {
      if (!parseNumber(value, r.first)) {
        why = "the deal must be a whole number of seconds";
        return std::nullopt;
      }
      r.last = r.first;
      haveDeals = true;
    } else if (key == "--deals" && r.census && !haveDeals) {
      const size_t dash = value.find('-');
      if (dash == std::string_view::npos || !parseNumber(value.substr(0, dash), r.first) ||
          !parseNumber(value.substr(dash + 1), r.last) || r.last < r.first) {
        why = "the deals must be a range A-B with A <= B";
        return std::nullopt;
      }
      haveDeals = true;
    } else if (key == "--jobs" && r.census) {
      if (!parseNumber(value, r.jobs) || r.jobs < 1 || r.jobs > 256) {
        why = "the jobs must be a number from 1 to 256";
        return std::nullopt;
      }
    } else if (key == "--seconds") {
      if (!parseSeconds(value, r.seconds)) {
        why = "the seconds must be a positive number";
        return std::nullopt;
      }
    } else {
      why = quoted(key) + " is not understood here";
      return std::nullopt;
    }
  }
  if (!haveDeals) {
    why = r.census ? "the census needs --deals A-B" : "solving needs --deal N";
    return std::nullopt;
  }
  return r;
}

SolveBudget budgetOf(const Request& r) {
  SolveBudget b;
  // Fractions of a millisecond are cut off: 2.5 seconds gives 2500, 0.0015 gives 1.
  b.time = std::chrono::milliseconds(static_cast<long long>(r.seconds * 1000));
  return b;
}

// The start-up deal of the game as a position.
std::string dealtPosition(int game, std::uint32_t deal) {
  OwnTable own(game);
  own.table().numberDecks(deal);
  own.table().newDeal();
  return writeSnapshot(own.table());
}

int solveOne(const Request& r) {
  const int game = r.games.front();
  const std::string position = dealtPosition(game, r.first);
  const SolveResult result = solvePosition(position, true, budgetOf(r));
  std::printf("%s, deal %u: %s (%lld positions, %.2f s)\n", gameDef(game).gameName, r.first,
              verdictText(result.verdict), static_cast<long long>(result.positions), result.seconds);
  if (result.verdict == Verdict::Won) {
    // The moves are replayed on a second table from the same snapshot, each described before it is
    // played, while the table still shows the position it starts from.
    OwnTable own(game);
    std::string error;
    readSnapshot(own.table(), position, error);
    int n = 0;
    for (const PlayerAction& a : result.moves) {
      std::printf("%d. %s\n", ++n, describe(a, own.table()).c_str());
      playOnOwnTable(own.table(), a);
    }
  }
  return 0;
}

struct Tally {
  int won = 0, lost = 0, unknown = 0;
  std::vector<double> seconds;
  std::int64_t positions = 0;
  double busy = 0;
};

Tally censusOf(int game, const Request& r) {
  Tally tally;
  std::mutex lock;
  std::atomic<std::uint32_t> next{r.first};
  auto work = [&] {
    // next++ hands each number to one worker. For deals 3-5 and two jobs, the worker that solves 5
    // leaves by the break, and the other draws 6 and stops.
    for (std::uint32_t deal = next++; deal <= r.last && deal >= r.first; deal = next++) {
      const SolveResult result = solvePosition(dealtPosition(game, deal), true, budgetOf(r));
      // Taken only after the search, so searches run side by side and just the adding up waits.
      std::lock_guard<std::mutex> hold(lock);
      (result.verdict == Verdict::Won ? tally.won : result.verdict == Verdict::Lost ? tally.lost : tally.unknown)++;
      tally.seconds.push_back(result.seconds);
      tally.positions += result.positions;
      tally.busy += result.seconds;
      if (deal == r.last) break;
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < r.jobs; ++j) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return tally;
}

// Works on a copy, so sorting leaves the caller's list alone. An even count gives the mean of the
// middle two: 1, 2, 4, 9 gives 3.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int census(const Request& r) {
  std::printf("%-26s %5s %5s %7s %9s %12s\n", "game", "won", "lost", "unknown", "median s", "positions/s");
  for (int game : r.games) {
    // busy adds up the search times of all workers, so the rate is per thread: two searches of 5 s
    // and 1000000 positions each give 200000.
    const Tally t = censusOf(game, r);
    std::printf("%-26s %5d %5d %7d %9.3f %12.0f\n", gameDef(game).gameName, t.won, t.lost, t.unknown,
                median(t.seconds), t.busy > 0 ? static_cast<double>(t.positions) / t.busy : 0.0);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

std::optional<int> runSolveCommand(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "--solve") != 0 && std::strcmp(argv[1], "--census") != 0))
    return std::nullopt;
  std::string why;
  const std::optional<Request> request = parse(argc, argv, why);
  if (!request) {
    std::fprintf(stderr, "solvane: %s\n%s", why.c_str(), Usage);
    return 2;
  }
  // The tables draw their hidden pictures with fonts, which need a GUI
  // application; the offscreen platform needs no window system.
  std::unique_ptr<QGuiApplication> application;
  if (!QCoreApplication::instance()) {
    // Qt picks its platform while the application is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to the count, which must outlive it; 1 shows Qt the
    // program's name and none of the solver's options.
    static int qtArgc = 1;
    application = std::make_unique<QGuiApplication>(qtArgc, argv);
  }
  return request->census ? census(*request) : solveOne(*request);
}
