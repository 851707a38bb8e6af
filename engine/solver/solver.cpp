#include "engine/solver/solver.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/dead_ends.h"
#include "engine/solver/own_table.h"
#include "engine/solver/search_plan.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a remembered position costs, roughly, in bytes: the word, the set's
// node and its bucket.
constexpr std::size_t SeenEntryBytes = 48;
// What the heap holds for each block a state owns, over its contents.
constexpr std::size_t BlockBytes = 32;

// What a state holds on the heap: its two blocks.
std::size_t heapBytes(const SearchState& s) {
  std::size_t cards = 0;
  for (int i = 0; i < s.pileCount(); ++i) cards += static_cast<std::size_t>(s.cardCount(i));
  return 2 * BlockBytes + cards + static_cast<std::size_t>(s.pileCount()) * 16;
}

// What one stored position costs: the record and the state's blocks.
std::size_t stateBytes(const SearchState& s) { return sizeof(PositionMove) + heapBytes(s); }

}  // namespace

namespace {

// One position reached: how, from which, and how promising it looks.
struct Node {
  SearchState state;
  std::int32_t parent = -1;
  PlayerAction action;
};

// The moves of one position of a line, those from `next` on untried.
struct Frame {
  std::vector<PositionMove> children;
  std::size_t next = 0, bytes = 0;
};

class Search {
 public:
  Search(CardTable& table, const SolveBudget& budget, SearchOrder order, const std::atomic<bool>* cancel)
      : table_(table), pool_(table), budget_(budget), order_(order), cancel_(cancel), started_(Clock::now()) {}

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
  // The search in the order the game is searched best in, every position
  // met kept (but for the fresh second look of LineThenFresh): when it runs
  // out of positions to try, the deal cannot be won.
  Verdict search(SolveResult& result) {
    const int start = table_.callIsWon();
    if (start == 1) return Verdict::Won;
    if (start != 0) return Verdict::Lost;
    const SearchState root = SearchState::capture(table_);
    if (cannotBeWon(table_.gameIndex, root)) return Verdict::Lost;
    deadline_ = started_ + budget_.time;
    positionLimit_ = budget_.positions;
    switch (order_) {
      case SearchOrder::DepthFirst: return depthFirst(root, result);
      case SearchOrder::BestFirst: return bestFirst(root, result);
      case SearchOrder::LineThenBest: break;
      case SearchOrder::LineThenFresh: return lineThenFresh(root, result);
    }
    // Straight down the most promising line for half the budget (quick
    // where one good line wins), then on from the most promising position
    // met, the line's untried moves included: nothing it met is lost, so
    // either look that runs out of positions proves the deal lost.
    deadline_ = started_ + budget_.time / 2;
    positionLimit_ = budget_.positions / 2;
    const Verdict first = depthFirst(root, result, true);
    if (first != Verdict::Unknown || cancelled_ || overMemory()) return first;
    deadline_ = started_ + budget_.time;
    positionLimit_ = budget_.positions;
    return bestFirstFromLine(result);
  }

  Verdict lineThenFresh(const SearchState& root, SolveResult& result) {
    deadline_ = started_ + budget_.time / 2;
    positionLimit_ = budget_.positions / 2;
    const Verdict first = depthFirst(root, result);
    if (first != Verdict::Unknown || cancelled_ || overMemory()) return first;
    seen_.clear();
    frameBytes_ = 0;
    deadline_ = started_ + budget_.time;
    positionLimit_ = budget_.positions;
    root.restore(table_, pool_);
    return bestFirst(root, result);
  }

  // The moves of the table's position, the most promising first.
  std::vector<PositionMove> orderedMoves() {
    std::vector<PositionMove> moves = listMoves(table_, pool_);
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) order.emplace_back(-promise(moves[i].after, table_), i);
    std::stable_sort(order.begin(), order.end());
    std::vector<PositionMove> sorted;
    sorted.reserve(moves.size());
    for (const auto& [value, i] : order) sorted.push_back(std::move(moves[i]));
    return sorted;
  }

  // Gives Unknown when the budget runs out; with `keepLine`, the line and
  // its untried moves are then left in line_ and linePath_.
  Verdict depthFirst(const SearchState& root, SolveResult& result, bool keepLine = false) {
    auto expand = [this] {
      Frame f;
      f.children = orderedMoves();
      for (const PositionMove& m : f.children) f.bytes += stateBytes(m.after);
      frameBytes_ += f.bytes;
      return f;
    };
    seen_.insert(root.key(table_.gameIndex));
    std::vector<Frame>& stack = line_;
    stack.push_back(expand());
    std::vector<PlayerAction>& path = linePath_;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.children.size()) {
        frameBytes_ -= top.bytes;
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
      if (child.outcome != 0 || cannotBeWon(table_.gameIndex, child.after) || !seen_.insert(child.key).second)
        continue;
      if (overBudget()) {
        // The child is not tried yet: it goes back among the untried.
        seen_.erase(child.key);
        --top.next;
        if (!keepLine) line_.clear();
        return Verdict::Unknown;
      }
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
    return bestFirstLoop(result);
  }

  // Best first on from where the line stopped: each position of the line is
  // tried already, so only its untried moves join the open positions.
  Verdict bestFirstFromLine(SolveResult& result) {
    std::int32_t parent = -1;
    for (std::size_t depth = 0; depth < line_.size(); ++depth) {
      nodes_.push_back({SearchState{}, parent, depth == 0 ? PlayerAction{} : linePath_[depth - 1]});
      parent = static_cast<std::int32_t>(nodes_.size() - 1);
      Frame& frame = line_[depth];
      for (std::size_t i = frame.next; i < frame.children.size(); ++i)
        if (offer(frame.children[i], parent, result)) return Verdict::Won;
      frameBytes_ -= frame.bytes;
    }
    line_.clear();
    linePath_.clear();
    return bestFirstLoop(result);
  }

  Verdict bestFirstLoop(SolveResult& result) {
    while (!open_.empty()) {
      if (overBudget()) return Verdict::Unknown;
      const std::int32_t from = open_.top().second;
      open_.pop();
      ++positions_;
      // A position tried needs only its way back: its state goes.
      const SearchState state = std::move(nodes_[static_cast<size_t>(from)].state);
      nodeBytes_ -= heapBytes(state);
      state.restore(table_, pool_);
      for (PositionMove& m : listMoves(table_, pool_))
        if (offer(m, from, result)) return Verdict::Won;
    }
    return Verdict::Lost;
  }

  // A move from `parent` joins the open positions unless it loses or leads
  // somewhere seen; gives true when it wins, with the way there in `result`.
  bool offer(PositionMove& m, std::int32_t parent, SolveResult& result) {
    if (m.outcome != 0 && m.outcome != 1) return false;
    if (m.outcome == 0 && cannotBeWon(table_.gameIndex, m.after)) return false;
    if (!seen_.insert(m.key).second) return false;
    if (m.outcome == 1) {
      result.moves = pathTo(parent);
      result.moves.push_back(m.action);
      return true;
    }
    add({std::move(m.after), parent, m.action});
    return false;
  }

  void add(Node node) {
    const int value = promise(node.state, table_);
    nodeBytes_ += stateBytes(node.state) + sizeof(std::pair<std::int64_t, std::int32_t>);
    nodes_.push_back(std::move(node));
    const auto index = static_cast<std::int32_t>(nodes_.size() - 1);
    // Among equals the newest first: on down the line just taken.
    open_.emplace(static_cast<std::int64_t>(value) * (std::int64_t{1} << 32) + index, index);
  }

  std::vector<PlayerAction> pathTo(std::int32_t node) const {
    std::vector<PlayerAction> path;
    for (; node > 0; node = nodes_[static_cast<size_t>(node)].parent)
      path.push_back(nodes_[static_cast<size_t>(node)].action);
    std::reverse(path.begin(), path.end());
    return path;
  }

  bool overMemory() const {
    return seen_.size() * SeenEntryBytes + nodeBytes_ + frameBytes_ > budget_.memoryBytes;
  }

  bool overBudget() {
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) return cancelled_ = true;
    return overMemory() || positions_ >= positionLimit_ || Clock::now() >= deadline_;
  }

  CardTable& table_;
  CardPool pool_;
  SolveBudget budget_;
  SearchOrder order_;
  const std::atomic<bool>* cancel_;
  Clock::time_point started_, deadline_;
  std::size_t frameBytes_ = 0, nodeBytes_ = 0;
  std::unordered_set<std::uint64_t> seen_;
  std::vector<Node> nodes_;
  std::vector<Frame> line_;
  std::vector<PlayerAction> linePath_;
  std::priority_queue<std::pair<std::int64_t, std::int32_t>> open_;
  std::int64_t positions_ = 0, positionLimit_ = 0;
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

namespace {

SolveResult solve(const std::string& snapshot, bool autoMove, const SolveBudget& budget, const SearchOrder* order,
                  const std::atomic<bool>* cancel) {
  const std::size_t at = snapshot.find("\ngame ");
  const std::size_t end = at == std::string::npos ? at : snapshot.find('\n', at + 1);
  const int game = at == std::string::npos ? GameCount : findGame(snapshot.substr(at + 6, end - at - 6));
  if (game >= GameCount) return {};
  OwnTable own(game);
  std::string error;
  if (!readSnapshot(own.table(), snapshot, error)) return {};
  own.table().autoMoveOn = autoMove;
  return Search(own.table(), budget, order ? *order : searchPlan(game).order, cancel).run();
}

}  // namespace

SolveResult solvePosition(const std::string& snapshot, bool autoMove, const SolveBudget& budget,
                          const std::atomic<bool>* cancel) {
  return solve(snapshot, autoMove, budget, nullptr, cancel);
}

SolveResult solvePositionInOrder(const std::string& snapshot, bool autoMove, const SolveBudget& budget,
                                 SearchOrder order, const std::atomic<bool>* cancel) {
  return solve(snapshot, autoMove, budget, &order, cancel);
}
