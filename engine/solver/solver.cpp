#include "engine/solver/solver.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/own_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a remembered position and a stored one cost, roughly, in bytes.
constexpr std::size_t SeenEntryBytes = 48;
constexpr std::size_t NodeBytes = 320;

bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

}  // namespace

int promise(const SearchState& s, const CardTable& t) {
  int value = 10 * s.score();
  for (int i = 0; i < s.pileCount(); ++i) {
    const int n = s.cardCount(i);
    if (inRange(i, t.foundationFirst, t.foundationLast)) value += 10 * n;
    else if (n == 0 && (inRange(i, t.tableauFirst, t.tableauLast) || inRange(i, t.reserveFirst, t.reserveLast)))
      value += 3;
    for (int k = 0; k < n; ++k)
      if (s.card(i, k) & SearchState::FaceDownBit) value -= 4;
  }
  return value;
}

namespace {

// One position reached: how, from which, and how promising it looks.
struct Node {
  SearchState state;
  std::int32_t parent = -1;
  PlayerAction action;
};

class Search {
 public:
  Search(CardTable& table, const SolveBudget& budget, const std::atomic<bool>* cancel)
      : table_(table), pool_(table), budget_(budget), cancel_(cancel), started_(Clock::now()) {}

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
  // Two ways of looking, each good where the other is weak: first straight
  // down the most promising line (quick where one good line wins, as in Golf),
  // then, with what is left of the budget, always on from the most promising
  // position found so far. Either one that tries every position proves the
  // deal cannot be won.
  Verdict search(SolveResult& result) {
    const int start = table_.callIsWon();
    if (start == 1) return Verdict::Won;
    if (start != 0) return Verdict::Lost;
    const SearchState root = SearchState::capture(table_);
    deadline_ = Clock::now() + budget_.time / 2;
    const Verdict first = depthFirst(root, result);
    if (first != Verdict::Unknown || cancelled_) return first;
    seen_.clear();
    deadline_ = started_ + budget_.time;
    root.restore(table_, pool_);
    return bestFirst(root, result);
  }

  Verdict depthFirst(const SearchState& root, SolveResult& result) {
    struct Frame {
      std::vector<PositionMove> children;
      std::size_t next = 0;
    };
    auto expand = [this] {
      Frame f;
      f.children = listMoves(table_, pool_);
      std::stable_sort(f.children.begin(), f.children.end(), [this](const PositionMove& a, const PositionMove& b) {
        return promise(a.after, table_) > promise(b.after, table_);
      });
      frameBytes_ += f.children.size() * NodeBytes;
      return f;
    };
    seen_.insert(root.key(table_.gameIndex));
    std::vector<Frame> stack;
    stack.push_back(expand());
    std::vector<PlayerAction> path;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.children.size()) {
        frameBytes_ -= top.children.size() * NodeBytes;
        stack.pop_back();
        if (!path.empty()) path.pop_back();
        continue;
      }
      PositionMove& child = top.children[top.next++];
      if (child.outcome == 1) {
        path.push_back(child.action);
        result.moves = std::move(path);
        return Verdict::Won;
      }
      if (child.outcome != 0 || !seen_.insert(child.after.key(table_.gameIndex)).second) continue;
      if (overBudget()) return Verdict::Unknown;
      ++positions_;
      child.after.restore(table_, pool_);
      path.push_back(child.action);
      stack.push_back(expand());
    }
    return Verdict::Lost;
  }

  Verdict bestFirst(const SearchState& root, SolveResult& result) {
    seen_.insert(root.key(table_.gameIndex));
    add({root, -1, {}});
    while (!open_.empty()) {
      if (overBudget()) return Verdict::Unknown;
      const std::int32_t from = open_.top().second;
      open_.pop();
      ++positions_;
      nodes_[static_cast<size_t>(from)].state.restore(table_, pool_);
      for (PositionMove& m : listMoves(table_, pool_)) {
        if (m.outcome != 0 && m.outcome != 1) continue;
        if (!seen_.insert(m.after.key(table_.gameIndex)).second) continue;
        if (m.outcome == 1) {
          result.moves = pathTo(from);
          result.moves.push_back(m.action);
          return Verdict::Won;
        }
        add({std::move(m.after), from, m.action});
      }
    }
    return Verdict::Lost;
  }

  void add(Node node) {
    const int value = promise(node.state, table_);
    nodes_.push_back(std::move(node));
    const auto index = static_cast<std::int32_t>(nodes_.size() - 1);
    open_.emplace(static_cast<std::int64_t>(value) * (std::int64_t{1} << 32) + index, index);
  }

  std::vector<PlayerAction> pathTo(std::int32_t node) const {
    std::vector<PlayerAction> path;
    for (; node > 0; node = nodes_[static_cast<size_t>(node)].parent)
      path.push_back(nodes_[static_cast<size_t>(node)].action);
    std::reverse(path.begin(), path.end());
    return path;
  }

  bool overBudget() {
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) return cancelled_ = true;
    if ((seen_.size() * SeenEntryBytes + nodes_.size() * NodeBytes + frameBytes_) > budget_.memoryBytes) return true;
    return Clock::now() >= deadline_;
  }

  CardTable& table_;
  CardPool pool_;
  SolveBudget budget_;
  const std::atomic<bool>* cancel_;
  Clock::time_point started_, deadline_;
  std::size_t frameBytes_ = 0;
  std::unordered_set<std::uint64_t> seen_;
  std::vector<Node> nodes_;
  std::priority_queue<std::pair<std::int64_t, std::int32_t>> open_;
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
  const std::size_t end = at == std::string::npos ? at : snapshot.find('\n', at + 1);
  const int game = at == std::string::npos ? GameCount : findGame(snapshot.substr(at + 6, end - at - 6));
  if (game >= GameCount) return {};
  OwnTable own(game);
  std::string error;
  if (!readSnapshot(own.table(), snapshot, error)) return {};
  own.table().autoMoveOn = autoMove;
  return Search(own.table(), budget, cancel).run();
}
