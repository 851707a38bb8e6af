/*
 * Searches depth first for a way to win from a saved position, on a table of its own.
 * solvePosition reads the game and position from the snapshot; Search then keeps its own stack of
 * frames, trying the most promising move of each position first and skipping positions met before.
 * It ends with the winning moves, with Lost once nothing is left to try, or with Unknown when time
 * or memory runs out or the caller cancels.
 */
#include "solver/solver.h"

#include <algorithm>
#include <unordered_set>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "solver/own_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a remembered position and a frame's child cost, roughly, in bytes.
constexpr std::size_t SeenEntryBytes = 48;
constexpr std::size_t ChildBytes = 256;

bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

// How promising a position looks: cards gone home, cards face up, piles
// emptied for the player's use, and the game's own score.
int promise(const TableState& s, const CardTable& t) {
  // Score 2, three cards home, one empty tableau pile and five cards face down give 20 + 30 + 3 -
  // 20 = 33.
  int value = 10 * s.score();
  for (int i = 0; i < s.pileCount(); ++i) {
    const int n = s.cardCount(i);
    if (inRange(i, t.foundationFirst, t.foundationLast)) value += 10 * n;
    else if (n == 0 && (inRange(i, t.tableauFirst, t.tableauLast) || inRange(i, t.reserveFirst, t.reserveLast)))
      value += 3;
    for (int k = 0; k < n; ++k)
      if (s.card(i, k) & TableState::FaceDownBit) value -= 4;
  }
  return value;
}

// One position on the current line of play; next is the first child not yet tried.
struct Frame {
  std::vector<PositionMove> children;
  std::size_t next = 0;
};

class Search {
 public:
  Search(CardTable& table, const SolveBudget& budget, const std::atomic<bool>* cancel)
      : table_(table), pool_(table), budget_(budget), cancel_(cancel), deadline_(Clock::now() + budget.time) {}

  SolveResult run() {
    SolveResult result;
    const auto started = Clock::now();
    result.verdict = search(result);
    result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    result.positions = positions_;
    result.cancelled = cancelled_;
    return result;
  }

 private:
  Verdict search(SolveResult& result) {
    const int start = table_.callIsWon();
    if (start == 1) return Verdict::Won;
    if (start != 0) return Verdict::Lost;
    seen_.insert(TableState::capture(table_).key(table_.gameIndex));
    std::vector<Frame> stack;
    stack.push_back(expand());
    std::vector<Action> path;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.children.size()) {
        stack.pop_back();
        // The starting position has a frame but no move leading to it, so path is one shorter than
        // the stack.
        if (!path.empty()) path.pop_back();
        childBytes_ -= top.children.size() * ChildBytes;
        continue;
      }
      PositionMove& child = top.children[top.next++];
      if (child.outcome == 1) {
        path.push_back(child.action);
        result.moves = std::move(path);
        return Verdict::Won;
      }
      // Lost children go no further and are not remembered; a failed insert means the position was
      // already reached another way.
      if (child.outcome != 0 || !seen_.insert(child.after.key(table_.gameIndex)).second) continue;
      if (overBudget()) return Verdict::Unknown;
      ++positions_;
      // Each child carries its whole position, so backtracking needs no undo. The restore must
      // come before expand, which lists moves from the table; after the push, top may dangle and
      // is fetched anew.
      child.after.restore(table_, pool_);
      path.push_back(child.action);
      stack.push_back(expand());
    }
    return Verdict::Lost;
  }

  // The position's moves, the most promising last-tried first.
  Frame expand() {
    Frame f;
    f.children = listMoves(table_, pool_);
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(f.children.size());
    // Negated values sort the highest promise first, and the index keeps ties in listed order:
    // promises 5, 9, 9 are tried as 1, 2, 0.
    for (std::size_t i = 0; i < f.children.size(); ++i) order.emplace_back(-promise(f.children[i].after, table_), i);
    std::stable_sort(order.begin(), order.end());
    std::vector<PositionMove> sorted;
    sorted.reserve(f.children.size());
    for (const auto& [value, i] : order) sorted.push_back(std::move(f.children[i]));
    f.children = std::move(sorted);
    childBytes_ += f.children.size() * ChildBytes;
    return f;
  }

  bool overBudget() {
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) return cancelled_ = true;
    // An estimate, not a measurement: 1000 remembered positions and 200 waiting children count as
    // 48,000 + 51,200 bytes.
    if (seen_.size() * SeenEntryBytes + childBytes_ > budget_.memoryBytes) return true;
    return Clock::now() >= deadline_;
  }

  CardTable& table_;
  CardPool pool_;
  SolveBudget budget_;
  const std::atomic<bool>* cancel_;
  Clock::time_point deadline_;
  std::unordered_set<std::uint64_t> seen_;
  std::size_t childBytes_ = 0;
  std::int64_t positions_ = 0;
  bool cancelled_ = false;
};

}  // namespace

const char* verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Won: return "Can be won";
    case Verdict::Lost: return "Cannot be won from here";
    case Verdict::Unknown: return "Unknown";
  }
  return "Unknown";
}

SolveResult solvePosition(const std::string& snapshot, bool autoMove, const SolveBudget& budget,
                          const std::atomic<bool>* cancel) {
  const std::size_t at = snapshot.find("\ngame ");
  // The name runs from six characters after the line break to the next one: in "x\ngame Golf\n" at
  // is 1, end is 11 and the length 4. Without a closing line break, substr stops at the end of the
  // text.
  const std::size_t end = at == std::string::npos ? at : snapshot.find('\n', at + 1);
  const int game = at == std::string::npos ? GameCount : findGame(snapshot.substr(at + 6, end - at - 6));
  if (game >= GameCount) return {};
  OwnTable own(game);
  std::string error;
  if (!readSnapshot(own.table(), snapshot, error)) return {};
  own.table().autoMoveOn = autoMove;
  return Search(own.table(), budget, cancel).run();
}
