/*
 * Plays seeded deals by trying moves in a fixed order of preference and reports wins and faults.
 * GreedyGame sends its actions through a SoakTable, which answers each with a fault text, and
 * compares a Standing taken before a move with one taken after it. Moves that gain nothing are
 * taken back with Undo actions, so the search relies on the table's own history. playGreedy
 * repeats this over games and seeds and prints the totals.
 */
#include "tools/soak/greedy_player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "games/game_def.h"
#include "tools/soak/soak_run.h"
#include "tools/soak/soak_table.h"

namespace {

// What the player wants more of: cards home, a higher score, fewer cards
// face down, fewer cards on the tableau.
struct Standing {
  // The face-down count covers the whole table, stock included; the other pile counts cover only
  // their own pile ranges.
  int home = 0, score = 0, faceDown = 0, tableau = 0, reserve = 0;
  bool better(const Standing& before) const {
    if (home != before.home) return home > before.home;
    if (score != before.score) return score > before.score;
    return faceDown < before.faceDown;
  }
};

// A negative first matches no index, so a game without such piles needs no special case.
bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

// Owns the table of one deal and writes into a result that belongs to the caller and must outlive
// the game.
class GreedyGame {
 public:
  GreedyGame(int game, std::uint32_t seed, GreedyResult& result) : soak_(game, seed), r_(result) {}

  // After each success the search starts again from homeMove, so the stock is turned only when no
  // other kind of move was found. A fault ends the loop as well, since the moves report success on
  // one.
  void play(int maxMoves) {
    // Counts the stock turns since the last move of another kind.
    int idleStockTurns = 0;
    while (r_.moves < maxMoves && r_.fault.empty() && !t().endAnnounced) {
      if (homeMove() || turnOverMove() || pairMove() || fromWaitingMove() || preparingMove()) {
        idleStockTurns = 0;
      } else if (!stockTurn() || ++idleStockTurns > stockPatience()) {
        break;
      }
      ++r_.moves;
    }
    // Both flags are read before the extra actions below, so they describe the deal as it was
    // played.
    r_.won = soak_.wins() > 0;
    r_.ended = t().endAnnounced;
    if (r_.won) playOnAfterWin();
  }

 private:
  CardTable& t() { return soak_.table(); }
  Pile& pile(int i) { return *t().pile(i); }
  bool isFoundation(int i) { return inRange(i, t().foundationFirst, t().foundationLast); }

  Standing standing() {
    Standing s;
    s.score = t().score;
    for (int i = 0; i < t().pileCount; ++i) {
      const Pile& p = pile(i);
      if (isFoundation(i)) s.home += p.count;
      if (inRange(i, t().tableauFirst, t().tableauLast)) s.tableau += p.count;
      if (inRange(i, t().reserveFirst, t().reserveLast)) s.reserve += p.count;
      for (int k = 0; k < p.count; ++k) s.faceDown += p.cards[k]->faceDown != 0;
    }
    return s;
  }

  // The action is recorded before it runs, so one that fails is still in the list to replay. Each
  // call replaces r_.fault with its own outcome.
  bool perform(const Action& a) {
    r_.played.push_back(a);
    r_.fault = soak_.perform(a);
    return r_.fault.empty();
  }

  // Lets time pass while cards are moving, so that attempt compares the table afterwards. The Tick
  // goes through perform and is therefore part of the replay too.
  void settle() {
    Action tick;
    tick.kind = ActionKind::Tick;
    tick.a = 5000;
    if (t().animating) perform(tick);
  }

  // Tries the action; keeps it when `keep` approves of what it did, else takes
  // it back. Returns whether it was kept.
  template <typename Keep>
  bool attempt(const Action& a, Keep keep) {
    const Standing before = standing();
    // The undo count shows how many history entries the action adds. The clears counter shows
    // whether the history was emptied meanwhile, in which case the two undo counts cannot be
    // compared.
    const int undoBefore = t().history->undoCount;
    const unsigned clearsBefore = t().history->clears;
    if (!perform(a)) return true;  // stop on a fault: the caller sees it
    settle();
    if (!r_.fault.empty() || t().endAnnounced) return true;
    if (t().history->clears != clearsBefore) return true;  // cannot be taken back
    const int added = t().history->undoCount - undoBefore;
    // Without a new undo entry there is nothing to take back, and the action counts as refused.
    if (added <= 0) return false;
    if (keep(before, standing())) return true;
    Action undo;
    undo.kind = ActionKind::Undo;
    // One action may add several entries: if the count went from 5 to 7, two undos are needed. A
    // fault during them returns true, so that the search stops.
    for (int i = 0; i < added && r_.fault.empty(); ++i) perform(undo);
    return !r_.fault.empty();
  }

  // Depth counts down from the top of the pile, so 0 is the top card.
  static Action onCard(ActionKind kind, int pileIndex, int depth) {
    Action a;
    a.kind = kind;
    a.from = {PileRole::Any, pileIndex};
    a.depth = depth;
    return a;
  }
  static Action dragTo(int from, int depth, int to) {
    Action a = onCard(ActionKind::Drag, from, depth);
    a.to = {PileRole::Any, to};
    return a;
  }

  // A difference of 12 joins King and Ace, so builds that wrap round are tried as well. Suits are
  // not compared: this only thins out the candidates, and the table decides whether a drop is
  // legal.
  static bool nextTo(const Card* a, const Card* b) {
    const int d = std::abs(a->rank - b->rank);
    return d == 1 || d == 12;
  }

  bool homeMove() {
    // The last case accepts cards that leave the tableau without reaching a foundation, as long as
    // they were not merely parked in the reserve and no more cards lie face down.
    auto gained = [](const Standing& before, const Standing& after) {
      return after.home > before.home || after.score > before.score ||
             (after.home == before.home && after.tableau < before.tableau && after.reserve <= before.reserve &&
              after.faceDown <= before.faceDown);
    };
    for (int s = 0; s < t().pileCount; ++s) {
      if (isFoundation(s) || pile(s).count == 0) continue;
      // The double click comes before the checks below, so it is tried even on a pile that cannot
      // be dragged from or whose top card is face down.
      if (attempt(onCard(ActionKind::DoubleClick, s, 0), gained)) return true;
      if (!(pile(s).dragMode & (DragTop | DragRun)) || pile(s).cards[pile(s).count - 1]->faceDown) continue;
      for (int f = t().foundationFirst; f >= 0 && f <= t().foundationLast; ++f) {
        const Pile& home = pile(f);
        const Card* card = pile(s).cards[pile(s).count - 1];
        // An empty foundation is tried with any card; its first card is left to the rules of the
        // game.
        if (home.count > 0 && !nextTo(card, home.cards[home.count - 1])) continue;
        if (attempt(dragTo(s, 0, f), gained)) return true;
      }
    }
    return false;
  }

  bool turnOverMove() {
    auto turned = [](const Standing& before, const Standing& after) {
      return after.faceDown < before.faceDown || after.home > before.home;
    };
    for (int s = 0; s < t().pileCount; ++s) {
      Pile& p = pile(s);
      if (isFoundation(s) || p.count == 0) continue;
      // A face-down top card can only be clicked here, so the run search is skipped for this pile.
      if (p.cards[p.count - 1]->faceDown) {
        if (attempt(onCard(ActionKind::Click, s, 0), turned)) return true;
        continue;
      }
      // The lowest face-up card with a face-down one under it starts the run.
      int k = p.count - 1;
      while (k > 0 && !p.cards[k - 1]->faceDown) --k;
      // With 6 cards of which the lowest 2 are face down, k stops at 2 and the drag below uses
      // depth 6 - 1 - 2 = 3. When k is 0 nothing lies hidden under the run, so moving it would
      // turn nothing over.
      if (k == 0 || !(p.dragMode & DragRun)) continue;
      for (int target = t().tableauFirst; target >= 0 && target <= t().tableauLast; ++target) {
        const Pile& q = pile(target);
        if (target == s || (q.count > 0 && !nextTo(p.cards[k], q.cards[q.count - 1]))) continue;
        if (attempt(dragTo(s, p.count - 1 - k, target), turned)) return true;
      }
    }
    return false;
  }

  // Two cards that leave together when clicked one after the other: their
  // face values add up to thirteen.
  bool pairMove() {
    auto gained = [](const Standing& before, const Standing& after) {
      return after.home > before.home || after.tableau < before.tableau;
    };
    for (int a = 0; a < t().pileCount; ++a) {
      if (isFoundation(a) || pile(a).count == 0 || pile(a).cards[pile(a).count - 1]->faceDown) continue;
      const int rank = pile(a).cards[pile(a).count - 1]->rank;
      // Starting after a tries each pair of piles once.
      for (int b = a + 1; b < t().pileCount; ++b) {
        const Pile& q = pile(b);
        // Ranks count from 0, so face values adding up to 13 are ranks adding up to 11: a Queen is
        // 11 and an Ace 0.
        if (isFoundation(b) || q.count == 0 || q.cards[q.count - 1]->faceDown || q.cards[q.count - 1]->rank + rank != 11)
          continue;
        // The standing is taken after this first click, so the gain is measured over the second
        // click alone.
        perform(onCard(ActionKind::Click, a, 0));
        if (!r_.fault.empty() || attempt(onCard(ActionKind::Click, b, 0), gained)) return true;
      }
    }
    return false;
  }

  // A waiting card (waste or reserve) onto the tableau; it never goes back.
  bool fromWaitingMove() {
    // Approves of every outcome, so a drop is kept as soon as it leaves an undo entry.
    auto any = [](const Standing&, const Standing&) { return true; };
    for (int s = 0; s < t().pileCount; ++s) {
      const bool waiting = inRange(s, t().wasteFirst, t().wasteLast) || inRange(s, t().reserveFirst, t().reserveLast);
      Pile& p = pile(s);
      if (!waiting || p.count == 0 || p.cards[p.count - 1]->faceDown || !(p.dragMode & (DragTop | DragRun))) continue;
      for (int target = t().tableauFirst; target >= 0 && target <= t().tableauLast; ++target) {
        const Pile& q = pile(target);
        if (q.count > 0 && !nextTo(p.cards[p.count - 1], q.cards[q.count - 1])) continue;
        if (attempt(dragTo(s, 0, target), any)) return true;
      }
    }
    return false;
  }

  // A move between tableau piles, kept only when it lets a card go home next.
  bool preparingMove() {
    auto any = [](const Standing&, const Standing&) { return true; };
    for (int s = t().tableauFirst; s >= 0 && s <= t().tableauLast; ++s) {
      Pile& p = pile(s);
      if (p.count == 0 || p.cards[p.count - 1]->faceDown || !(p.dragMode & (DragTop | DragRun))) continue;
      for (int target = t().tableauFirst; target <= t().tableauLast; ++target) {
        const Pile& q = pile(target);
        if (target == s || (q.count > 0 && !nextTo(p.cards[p.count - 1], q.cards[q.count - 1]))) continue;
        // Remembered so that the trial drag can be taken back from here when it leads nowhere.
        const int undoBefore = t().history->undoCount;
        if (!attempt(dragTo(s, 0, target), any)) continue;
        if (!r_.fault.empty() || t().endAnnounced) return true;
        // An unchanged count after a kept drag means that the history was cleared, so there is no
        // entry to undo.
        if (t().history->undoCount == undoBefore) continue;
        // A failed homeMove has undone its own tries, so only the trial drag is left to take back.
        // When it succeeds, play counts the drag and the home move as one move.
        if (homeMove()) return true;
        Action undo;
        undo.kind = ActionKind::Undo;
        while (t().history->undoCount > undoBefore && r_.fault.empty()) perform(undo);
        if (!r_.fault.empty()) return true;
      }
    }
    return false;
  }

  bool stockTurn() {
    const int stock = t().stockPile;
    if (stock < 0 || stock >= t().pileCount) return false;
    const int undoBefore = t().history->undoCount;
    const unsigned clearsBefore = t().history->clears;
    perform(onCard(ActionKind::Click, stock, 0));
    settle();
    // A click that leaves no trace in the history is no turn, and play then stops, as nothing else
    // was possible either.
    return r_.fault.empty() && (t().history->undoCount != undoBefore || t().history->clears != clearsBefore);
  }

  // Turns through the stock without gaining anything, about twice round.
  int stockPatience() {
    // With 20 cards in the stock and 4 in the waste the limit is 2 * 24 + 4 = 52, so the 53rd idle
    // turn in a row ends the play. The added 4 allows a few turns even when both are empty.
    int cards = 0;
    for (int i = t().wasteFirst; i >= 0 && i <= t().wasteLast; ++i) cards += pile(i).count;
    if (t().stockPile >= 0) cards += pile(t().stockPile).count;
    return 2 * cards + 4;
  }

  // A finished deal may still be played; the win must stay counted once.
  void playOnAfterWin() {
    for (int s = 0; s < t().pileCount && s < 6 && r_.fault.empty(); ++s) {
      perform(onCard(ActionKind::DoubleClick, s, 0));
      // The modulo sends the last pile's card to pile 0: with 5 piles, pile 4 drags to pile 0.
      perform(dragTo(s, 0, (s + 1) % t().pileCount));
    }
    Action undo;
    undo.kind = ActionKind::Undo;
    if (r_.fault.empty()) perform(undo);
    settle();
  }

  SoakTable soak_;
  GreedyResult& r_;
};

}  // namespace

GreedyResult playGreedyDeal(int game, std::uint32_t seed, int maxMoves) {
  GreedyResult result;
  GreedyGame(game, seed, result).play(maxMoves);
  return result;
}

int playGreedy(const std::vector<int>& games, const std::vector<int>& seeds, int maxMoves, double timeLimit) {
  const auto start = SoakClock::now();
  int totalWins = 0, deals = 0, failures = 0;
  long long actions = 0;
  for (const int game : games) {
    int wins = 0, ended = 0, played = 0;
    for (const int seed : seeds) {
      // The time is checked between deals, so a deal once begun is finished. The break leaves only
      // the seed loop: the remaining games still print their line, with 0 deals. A limit of 0 or
      // less means none.
      if (timeLimit > 0 && std::chrono::duration<double>(SoakClock::now() - start).count() > timeLimit) break;
      const GreedyResult r = playGreedyDeal(game, static_cast<std::uint32_t>(seed), maxMoves);
      ++played;
      actions += static_cast<long long>(r.played.size());
      wins += r.won;
      ended += r.ended;
      if (r.won) std::printf("  %s won from seed %d in %d moves\n", gameDef(game).gameName, seed, r.moves);
      if (!r.fault.empty()) {
        ++failures;
        std::printf("FAIL %s (game %d) seed %d, greedy play: %s\n", gameDef(game).gameName, game, seed,
                    r.fault.c_str());
        std::printf("replay with: solvane_soak --games %d --seeds %d --replay FILE\n--- actions\n%s---\n", game, seed,
                    toText(r.played).c_str());
      }
    }
    totalWins += wins;
    deals += played;
    std::printf("%-28s %d deals, %d won, %d ended otherwise\n", gameDef(game).gameName, played, wins, ended - wins);
    // Shows progress after each game even when the output goes to a pipe or file.
    std::fflush(stdout);
  }
  std::printf("greedy: %d deals, %d won, %lld actions, %d failed, %.1f s\n", deals, totalWins, actions, failures,
              std::chrono::duration<double>(SoakClock::now() - start).count());
  return failures ? 1 : 0;
}
