// solvane_move_digest [DEALS] [STEPS] [POSITIONS]: for each game, DEALS
// start-up deals (the last with AutoMove off), each followed for up to STEPS
// listed moves chosen by a seeded generator. Every listed move (the action,
// its position's key, cards and score, and its outcome) goes into the game's
// digest, and so does a search of each deal limited to POSITIONS positions
// (its verdict, positions and moves), which is the same on every run.
#include <QGuiApplication>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"

namespace {

struct Digest {
  std::uint64_t h = 1469598103934665603ULL;
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ULL;
    }
  }
};

void addMove(Digest& d, const PositionMove& m) {
  const PlayerAction& a = m.action;
  d.add(static_cast<std::uint64_t>(a.kind));
  for (int v : {a.pile, a.card, a.target, a.thenPile, a.thenCard}) d.add(static_cast<std::uint64_t>(v));
  d.add(m.key);
  d.add(static_cast<std::uint64_t>(m.outcome));
  d.add(static_cast<std::uint64_t>(m.after.score()));
  for (int p = 0; p < m.after.pileCount(); ++p) {
    d.add(static_cast<std::uint64_t>(m.after.cardCount(p)));
    for (int k = 0; k < m.after.cardCount(p); ++k) d.add(m.after.card(p, k));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 4;
  const int steps = argc > 2 ? std::atoi(argv[2]) : 60;
  const int positions = argc > 3 ? std::atoi(argv[3]) : 0;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  long long listings = 0, moves = 0, searched = 0;
  Digest all;
  for (int game = 0; game < GameCount; ++game) {
    Digest d;
    for (int deal = 1; deal <= deals; ++deal) {
      OwnTable own(game);
      CardTable& t = own.table();
      t.numberDecks(static_cast<std::uint32_t>(deal));
      t.newDeal();
      t.autoMoveOn = deal != deals;
      if (positions > 0) {
        SolveBudget budget;
        budget.time = std::chrono::seconds(600);
        budget.positions = positions;
        const SolveResult r = solvePosition(writeSnapshot(t), t.autoMoveOn, budget);
        d.add(static_cast<std::uint64_t>(r.verdict));
        d.add(static_cast<std::uint64_t>(r.positions));
        for (const PlayerAction& a : r.moves)
          for (int v : {static_cast<int>(a.kind), static_cast<int>(a.pile), static_cast<int>(a.card),
                        static_cast<int>(a.target), static_cast<int>(a.thenPile), static_cast<int>(a.thenCard)})
            d.add(static_cast<std::uint64_t>(v));
        searched += r.positions;
      }
      CardPool pool(t);
      std::mt19937 random(static_cast<unsigned>(game * 1000 + deal));
      for (int step = 0; step < steps; ++step) {
        const std::vector<PositionMove> listed = listMoves(t, pool);
        ++listings;
        d.add(listed.size());
        for (const PositionMove& m : listed) addMove(d, m);
        moves += static_cast<long long>(listed.size());
        if (listed.empty()) break;
        listed[random() % listed.size()].after.restore(t, pool);
      }
    }
    all.add(d.h);
    std::printf("%-26s %016llx\n", gameDef(game).gameName, static_cast<unsigned long long>(d.h));
  }
  std::printf("all %016llx (%lld listings, %lld moves, %lld positions searched)\n",
              static_cast<unsigned long long>(all.h), listings, moves, searched);
  return 0;
}
