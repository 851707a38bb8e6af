#include "engine/solver/solver.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/dead_ends.h"
#include "engine/solver/key_set.h"
#include "engine/solver/own_table.h"
#include "engine/solver/settled_at_once.h"
#include "engine/solver/search_plan.h"
#include "engine/solver/state_arena.h"
#include "engine/solver/waste_play_out.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the heap holds for each block over its contents.
constexpr std::size_t BlockBytes = 32;

// What a deque holds: its blocks (of 512 bytes, as the library makes them)
// and its map of them.
template <typename T>
std::size_t dequeBytes(const std::deque<T>& d) {
  constexpr std::size_t perBlock = sizeof(T) < 512 ? 512 / sizeof(T) : 1;
  const std::size_t blocks = d.size() / perBlock + 1;
  return blocks * (perBlock * sizeof(T) + BlockBytes + 2 * sizeof(void*));
}

// A position tried: the way to it, and its state while moves from it wait
// among the open positions (StateArena::None once none may).
struct Tried {
  std::uint64_t state = StateArena::None;
  std::int32_t parent = -1;
  PlayerAction action;
};

// A move waiting among the open positions: the action from a tried
// position and the key of where it leads. The best rank is taken first.
struct Open {
  std::int64_t rank = 0;
  std::uint64_t key = 0;
  std::int32_t parent = -1;
  PlayerAction action;
  bool operator<(const Open& other) const { return rank < other.rank; }
};

// A move of a position of the line: where it leads and how promising it looks.
struct Child {
  std::uint64_t key = 0;
  std::int32_t promise = 0;
  PlayerAction action;
};

// One position of a line, packed, and its moves, those from `next` on untried.
struct Frame {
  std::vector<std::uint8_t> state;
  std::vector<Child> children;
  std::uint64_t key = 0;
  std::uint64_t mark = 0;  // which listing its moves came from
  std::size_t next = 0, bytes = 0;
};

// What a listing was made from: a tried position by its place, a line's
// position by its frame's number with this bit set.
constexpr std::uint64_t LineMark = std::uint64_t{1} << 63;
constexpr std::uint64_t NoMark = ~std::uint64_t{0};

// How few open positions best first, having let others go, hands on to
// depth first: a few, so that one line stuck deep in a lost corner does not
// take all the time left.
constexpr std::size_t DiveStarts = 16;

class Search {
 public:
  Search(CardTable& table, const SolveBudget& budget, SearchOrder order, const std::atomic<bool>* cancel)
      : table_(table), pool_(table), budget_(budget), order_(order), cancel_(cancel), started_(Clock::now()) {
    if (promiseWeights(table.gameIndex).playOut != 0) playOutMemo_ = std::make_unique<WastePlayOutMemo>();
  }

  SolveResult run() {
    SolveResult result;
    const auto started = Clock::now();
    const SearchState start = SearchState::capture(table_);
    result.verdict = search(result);
    // A move made of stock clicks and a play is handed on as its steps.
    start.restore(table_, pool_);
    result.moves = spelledOut(table_, result.moves);
    result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    result.positions = positions_;
    result.cancelled = cancelled_;
    result.memoryBytes = std::max(peakBytes_, usedBytes());
    return result;
  }

 private:
  // The search in the order the game is searched best in, every position
  // met kept (but for the fresh second look of LineThenFresh): when it runs
  // out of positions to try, the deal cannot be won. Short of memory it lets
  // positions go to go on (best first hands on to depth first), and then
  // proves no loss.
  Verdict search(SolveResult& result) {
    const int start = table_.callIsWon();
    if (start == 1) return Verdict::Won;
    if (start != 0) return Verdict::Lost;
    const SearchState root = SearchState::capture(table_);
    deadline_ = started_ + budget_.time;
    positionLimit_ = budget_.positions;
    // A game whose lines can all be played out far faster than searched is
    // settled so first; the search only goes on where that was left open.
    Settled settled = settleAtOnce(table_, pool_, {deadline_, positionLimit_, cancel_});
    positions_ += settled.places;
    if (settled.verdict != Verdict::Unknown || settled.spent) {
      result.moves = std::move(settled.moves);
      cancelled_ = cancel_ && cancel_->load(std::memory_order_relaxed);
      return settled.verdict;
    }
    if (cannotBeWon(table_.gameIndex, root, cancel_)) return Verdict::Lost;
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
    if (first != Verdict::Unknown || cancelled_ || crowded_) return first;
    deadline_ = started_ + budget_.time;
    positionLimit_ = budget_.positions;
    return bestFirstFromLine(result);
  }

  Verdict lineThenFresh(const SearchState& root, SolveResult& result) {
    deadline_ = started_ + budget_.time / 2;
    positionLimit_ = budget_.positions / 2;
    const Verdict first = depthFirst(root, result);
    if (first != Verdict::Unknown || cancelled_) return first;
    // The second look stands on its own: what the first let go is no matter.
    seen_.clear();
    lineKeys_.clear();
    line_.clear();
    frameBytes_ = 0;
    crowded_ = false;
    deadline_ = started_ + budget_.time;
    positionLimit_ = budget_.positions;
    root.restore(table_, pool_);
    return bestFirst(root, result);
  }

  // Brings the table from `from` to where the listed action leads, as the
  // listing left it, with that position in state_. Playing the action alone
  // leads there; should it ever not, the position is listed again.
  void reach(const SearchState& from, const PlayerAction& action, std::uint64_t key) {
    from.restore(table_, pool_);
    playOnOwnTable(table_, action);
    table_.callIsWon();  // as the listing does: some games count their score in it
    state_.recapture(table_);
    if (state_.key(table_.gameIndex) != key) {
      from.restore(table_, pool_);
      for (PositionMove& m : listMoves(table_, pool_))
        if (m.key == key) state_ = std::move(m.after);
    }
    state_.restore(table_, pool_);
  }

  // The table's moves, kept as the moves of the position `mark` stands for.
  const std::vector<PositionMove>& list(std::uint64_t mark) {
    listed_ = &lister_.list(table_);
    listedFrom_ = mark;
    return *listed_;
  }

  // reach where `mark` was listed last: the position is at hand.
  bool reachListed(std::uint64_t mark, std::uint64_t key) {
    if (mark != listedFrom_) return false;
    for (const PositionMove& m : *listed_) {
      if (m.key != key) continue;
      state_ = m.after;
      state_.restore(table_, pool_);
      return true;
    }
    return false;
  }

  // Adds a key to the positions met, in what room the budget leaves it.
  KeySet::Insert see(std::uint64_t key, std::size_t keep = 0) {
    const std::size_t others = usedBytes() - seen_.bytes() + keep;
    return seen_.insert(key, others < budget_.memoryBytes ? budget_.memoryBytes - others : 0);
  }

  // ---- Depth first.

  // The table's position as a new frame of the line, its moves the most
  // promising first; gives true when one of them wins, the action in `win`.
  bool pushFrame(const SearchState& state, std::uint64_t key, PlayerAction& win) {
    Frame f;
    f.key = key;
    f.mark = LineMark | ++frames_;
    f.state.resize(state.packedSize());
    state.pack(f.state.data());
    for (const PositionMove& m : list(f.mark)) {
      if (m.outcome == 1) {
        win = m.action;
        return true;
      }
      if (m.outcome == 0 && !cannotBeWon(table_.gameIndex, m.after, cancel_))
        f.children.push_back({m.key, promise(m.after, table_, playOutMemo_.get()), m.action});
    }
    std::stable_sort(f.children.begin(), f.children.end(),
                     [](const Child& a, const Child& b) { return a.promise > b.promise; });
    f.bytes = 2 * BlockBytes + f.state.capacity() + f.children.capacity() * sizeof(Child);
    frameBytes_ += f.bytes;
    if (crowded_) lineKeys_.insert(key, budget_.memoryBytes);
    line_.push_back(std::move(f));
    return false;
  }

  void popFrame() {
    frameBytes_ -= line_.back().bytes;
    line_.pop_back();
    // A key left by a spent frame is of a position tried already, so
    // passing over it again loses nothing: the keys are gathered afresh
    // only once most are such.
    if (crowded_ && lineKeys_.size() > 2 * line_.size() + 1024) rebuildLineKeys();
  }

  // Going on from an open position no loss is to be proven, so the room
  // goes where a win is likeliest: a line grown to half of it is backed
  // out of (as deep as that, a win is far off), and the keys met, there
  // only to save time, go when they fill it, all but the line's own, which
  // keep the line from going round in a circle. Gives false when neither
  // frees anything.
  bool makeDivingRoom() {
    if (frameBytes_ > budget_.memoryBytes / 2) {
      line_.back().next = line_.back().children.size();
      return true;
    }
    if (seen_.size() <= line_.size()) return false;
    seen_.clear();
    for (const Frame& f : line_) see(f.key);
    return true;
  }

  void rebuildLineKeys() {
    lineKeys_.clear();
    for (const Frame& f : line_) lineKeys_.insert(f.key, budget_.memoryBytes);
  }

  // Gives Unknown when the budget runs out; with `keepLine`, the line and
  // its untried moves are then left in line_ and linePath_. Where the keys
  // met outgrow the budget, it goes on keeping those it has, shunning only
  // the line's own positions anew: it can still find a win, but no longer
  // prove there is none.
  Verdict depthFirst(const SearchState& root, SolveResult& result, bool keepLine = false) {
    const std::uint64_t rootKey = root.key(table_.gameIndex);
    if (see(rootKey) == KeySet::Insert::Full) return Verdict::Unknown;
    std::vector<PlayerAction>& path = linePath_;
    PlayerAction win;
    auto won = [&] {
      path.push_back(win);
      result.moves = std::move(path);
      line_.clear();
      return Verdict::Won;
    };
    if (pushFrame(root, rootKey, win)) return won();
    while (!line_.empty()) {
      Frame& top = line_.back();
      if (top.next == top.children.size()) {
        popFrame();
        if (!path.empty()) path.pop_back();
        continue;
      }
      const Child child = top.children[top.next];
      if (seen_.contains(child.key) || (crowded_ && lineKeys_.contains(child.key))) {
        ++top.next;
        continue;
      }
      if (overBudget() || (!crowded_ && see(child.key, budget_.memoryBytes / 8) == KeySet::Insert::Full)) {
        if (!cancelled_ && !outOfTime() && diving_ && makeDivingRoom()) continue;
        if (cancelled_ || outOfTime() || crowded_ || keepLine) {
          // The child is not tried yet: it stays among the untried.
          if (!keepLine) line_.clear();
          return Verdict::Unknown;
        }
        crowded_ = true;
        rebuildLineKeys();
        continue;
      }
      ++top.next;
      ++positions_;
      if (!reachListed(top.mark, child.key)) {
        parent_.unpack(top.state.data());
        reach(parent_, child.action, child.key);
      }
      path.push_back(child.action);
      if (pushFrame(state_, child.key, win)) return won();
    }
    return crowded_ || diving_ ? Verdict::Unknown : Verdict::Lost;
  }

  // ---- Best first.

  Verdict bestFirst(const SearchState& root, SolveResult& result) {
    if (see(root.key(table_.gameIndex)) == KeySet::Insert::Full) return Verdict::Unknown;
    if (overBudget()) return Verdict::Unknown;
    ++positions_;
    tried_.push_back({StateArena::None, -1, {}});
    if (expand(root, 0, result)) return Verdict::Won;
    return bestFirstLoop(result);
  }

  // Best first on from where the line stopped: each position of the line is
  // tried already, so only its untried moves join the open positions.
  Verdict bestFirstFromLine(SolveResult& result) {
    std::int32_t parent = -1;
    for (std::size_t depth = 0; depth < line_.size(); ++depth) {
      Frame& frame = line_[depth];
      parent_.unpack(frame.state.data());
      tried_.push_back({arena_.add(parent_), parent, depth == 0 ? PlayerAction{} : linePath_[depth - 1]});
      parent = static_cast<std::int32_t>(tried_.size() - 1);
      for (std::size_t i = frame.next; i < frame.children.size(); ++i) {
        const Child& c = frame.children[i];
        if (see(c.key) == KeySet::Insert::Present) continue;
        push(c.promise, c.key, parent, c.action);
      }
    }
    line_.clear();
    line_.shrink_to_fit();
    frameBytes_ = 0;
    linePath_.clear();
    return bestFirstLoop(result);
  }

  Verdict bestFirstLoop(SolveResult& result) {
    while (!open_.empty()) {
      if (overBudget()) {
        if (cancelled_ || outOfTime() || !makeRoom()) return Verdict::Unknown;
        continue;
      }
      // Positions were let go and the few left are about to run out, while
      // the keys met bar the way back to those let go: the time left goes
      // to depth first from these few instead.
      if (dropped_ && open_.size() <= DiveStarts) return diveFromBest(result);
      std::pop_heap(open_.begin(), open_.end());
      const Open o = open_.back();
      open_.pop_back();
      ++positions_;
      if (!reachListed(static_cast<std::uint64_t>(o.parent), o.key)) {
        arena_.read(tried_[static_cast<std::size_t>(o.parent)].state, parent_);
        reach(parent_, o.action, o.key);
      }
      tried_.push_back({StateArena::None, o.parent, o.action});
      if (expand(state_, static_cast<std::int32_t>(tried_.size() - 1), result)) return Verdict::Won;
    }
    return dropped_ ? Verdict::Unknown : Verdict::Lost;
  }

  // ---- Short of memory.

  // A most promising open position, to go on from depth first.
  struct Start {
    std::vector<PlayerAction> path;  // from the start of the search
    SearchState state;
  };

  // Best first is nearly out of open positions: they are taken out,
  // everything else it holds goes, and depth first (which holds
  // only its line and the keys it meets) goes on from each in turn for a
  // share of the time left. A win found so is a win, the way to its open
  // position leading it; but open positions were let go, and each line may
  // pass over positions another left untried, so running out proves nothing.
  Verdict diveFromBest(SolveResult& result) {
    dropped_ = diving_ = true;
    std::vector<Start> starts = mostPromisingOpen(DiveStarts);
    open_ = {};
    tried_ = {};
    arena_ = {};
    seen_.clear();
    listedFrom_ = NoMark;  // the tried positions are gone
    const Clock::time_point end = deadline_;
    const std::int64_t limit = positionLimit_;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const auto left = static_cast<std::int64_t>(starts.size() - i);
      deadline_ = Clock::now() + (end - Clock::now()) / left;
      positionLimit_ = positions_ + (limit - positions_) / left;
      seen_.clear();
      crowded_ = false;
      lineKeys_.clear();
      frameBytes_ = 0;
      linePath_ = std::move(starts[i].path);
      starts[i].state.restore(table_, pool_);
      if (depthFirst(starts[i].state, result) == Verdict::Won) return Verdict::Won;
      deadline_ = end;
      positionLimit_ = limit;
      if (cancelled_ || outOfTime()) break;
    }
    return Verdict::Unknown;
  }

  // The `count` most promising open positions, the best first, each laid out.
  std::vector<Start> mostPromisingOpen(std::size_t count) {
    const std::size_t n = std::min(count, open_.size());
    std::partial_sort(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(n), open_.end(),
                      [](const Open& a, const Open& b) { return b < a; });
    std::vector<Start> starts;
    for (std::size_t i = 0; i < n; ++i) {
      const Open& o = open_[i];
      arena_.read(tried_[static_cast<std::size_t>(o.parent)].state, parent_);
      reach(parent_, o.action, o.key);
      starts.push_back({pathTo(o.parent), state_});
      starts.back().path.push_back(o.action);
    }
    return starts;
  }

  // The moves of the table's position (tried position `node`, `state`) join
  // the open positions but those that lose or lead somewhere seen; gives
  // true when one wins, with the way there in `result`.
  bool expand(const SearchState& state, std::int32_t node, SolveResult& result) {
    const std::uint64_t at = arena_.add(state);
    bool any = false;
    const std::vector<PositionMove>& moves = list(static_cast<std::uint64_t>(node));
    for (const PositionMove& m : moves) seen_.prefetch(m.key);
    for (const PositionMove& m : moves) {
      if (m.outcome != 0 && m.outcome != 1) continue;
      // A key the set has no room for is tried all the same: only a
      // position tried before may be passed over. A position met before
      // was judged then, so only new ones are checked for a dead end; one
      // found dead stays among those met, which only keeps it from being
      // judged again.
      if (see(m.key) == KeySet::Insert::Present) continue;
      if (m.outcome == 1) {
        result.moves = pathTo(node);
        result.moves.push_back(m.action);
        return true;
      }
      if (cannotBeWon(table_.gameIndex, m.after, cancel_)) continue;
      push(promise(m.after, table_, playOutMemo_.get()), m.key, node, m.action);
      any = true;
    }
    if (any) tried_[static_cast<std::size_t>(node)].state = at;
    else arena_.dropLast(at);
    return false;
  }

  void push(int value, std::uint64_t key, std::int32_t parent, const PlayerAction& action) {
    // Among equals the newest first: on down the line just taken.
    open_.push_back({static_cast<std::int64_t>(value) * (std::int64_t{1} << 32) + sequence_++, key, parent, action});
    std::push_heap(open_.begin(), open_.end());
  }

  // Out of memory: the less promising half of the open positions goes,
  // and every tried position only they needed (its state, or all of it
  // where no open position's way back runs through it); with one left, the
  // keys met go instead (a position may then be tried twice, which costs
  // time, not soundness). Gives false when nothing is left to let go.
  bool makeRoom() {
    if (open_.size() <= 1) {
      if (seen_.size() == 0) return false;
      seen_.clear();
      return true;
    }
    // Only which half is the better matters, not the order within it: the
    // heap is made anew below, and a full sort of millions takes a while.
    std::nth_element(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(open_.size() / 2), open_.end(),
                     [](const Open& a, const Open& b) { return b < a; });
    open_.resize(open_.size() / 2);
    open_.shrink_to_fit();
    dropped_ = true;
    // 1: the parent of an open position, 2: on the way back to one.
    std::vector<std::uint8_t> needed(tried_.size(), 0);
    for (const Open& o : open_) needed[static_cast<std::size_t>(o.parent)] = 1;
    for (std::size_t i = tried_.size(); i-- > 0;)
      if (needed[i] && tried_[i].parent >= 0 && !needed[static_cast<std::size_t>(tried_[i].parent)])
        needed[static_cast<std::size_t>(tried_[i].parent)] = 2;
    if (!needed[0]) needed[0] = 2;  // the start, where every way back ends
    // The tried positions kept move up, their parents' places with them
    // (a parent always comes before its children).
    std::vector<std::int32_t> place(tried_.size(), -1);
    std::size_t kept = 0;
    arena_.beginKeeping();
    for (std::size_t i = 0; i < tried_.size(); ++i) {
      if (!needed[i]) continue;
      Tried t = tried_[i];
      if (t.parent >= 0) t.parent = place[static_cast<std::size_t>(t.parent)];
      if (t.state != StateArena::None) t.state = needed[i] == 1 ? arena_.keep(t.state) : StateArena::None;
      place[i] = static_cast<std::int32_t>(kept);
      tried_[kept++] = t;
    }
    arena_.endKeeping();
    tried_.resize(kept);
    tried_.shrink_to_fit();
    for (Open& o : open_) o.parent = place[static_cast<std::size_t>(o.parent)];
    std::make_heap(open_.begin(), open_.end());
    listedFrom_ = NoMark;  // the tried positions have new places
    return true;
  }

  std::vector<PlayerAction> pathTo(std::int32_t node) const {
    std::vector<PlayerAction> path;
    for (; node > 0; node = tried_[static_cast<size_t>(node)].parent)
      path.push_back(tried_[static_cast<size_t>(node)].action);
    std::reverse(path.begin(), path.end());
    return path;
  }

  // Everything the search holds, at its real size.
  std::size_t usedBytes() const {
    return seen_.bytes() + lineKeys_.bytes() + arena_.bytes() + dequeBytes(tried_) +
           dequeBytes(open_) + line_.capacity() * sizeof(Frame) + frameBytes_ +
           (playOutMemo_ ? playOutMemo_->bytes() : 0);
  }

  bool overMemory() {
    const std::size_t used = usedBytes();
    peakBytes_ = std::max(peakBytes_, used);
    return used > budget_.memoryBytes;
  }
  bool outOfTime() const { return positions_ >= positionLimit_ || Clock::now() >= deadline_; }

  bool overBudget() {
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) return cancelled_ = true;
    return overMemory() || outOfTime();
  }

  CardTable& table_;
  CardPool pool_;
  SolveBudget budget_;
  SearchOrder order_;
  const std::atomic<bool>* cancel_;
  Clock::time_point started_, deadline_;
  KeySet seen_;
  // Best first.
  StateArena arena_;
  // Block by block, so that growing never holds the old and the new at once.
  std::deque<Tried> tried_;
  std::deque<Open> open_;
  std::int64_t sequence_ = 0;
  bool dropped_ = false;  // open positions were let go: no loss can be proven
  bool diving_ = false;  // depth first on from open positions best first let go
  // Depth first.
  std::vector<Frame> line_;
  std::vector<PlayerAction> linePath_;
  std::size_t frameBytes_ = 0;
  bool crowded_ = false;  // keys met no longer all kept: no loss can be proven
  KeySet lineKeys_;  // the line's own positions, while crowded
  SearchState parent_, state_;
  MoveLister lister_{cancel_};
  const std::vector<PositionMove>* listed_ = nullptr;  // the lister's last moves
  std::uint64_t listedFrom_ = NoMark, frames_ = 0;
  std::int64_t positions_ = 0, positionLimit_ = 0;
  std::size_t peakBytes_ = 0;
  bool cancelled_ = false;
  std::unique_ptr<WastePlayOutMemo> playOutMemo_;  // where the game's play-outs weigh positions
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
