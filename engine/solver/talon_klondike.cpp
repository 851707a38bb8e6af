#include "engine/solver/talon_klondike.h"

#include "engine/solver/talon_demon.h"
#include "games/game_def.h"

namespace {

constexpr int KlondikeGame = 20;
constexpr int AceRank = 0;
// A talon of one pack, so that its stops fit TalonTurns.
constexpr int MostTalonCards = 52;

class Talon {
 public:
  Talon(const GameDef& def, const SearchState& s)
      : s_(s), stock_(def.stockPile), waste_(def.waste.first), turn_(s.turnCount()) {
    onWaste_ = s.cardCount(waste_);
    size_ = onWaste_ + s.cardCount(stock_);
  }

  int size() const { return size_; }
  int onWaste() const { return onWaste_; }
  int turn() const { return turn_; }
  // The card at place i of the row, counting from the first turned.
  std::uint8_t at(int i) const {
    return i < onWaste_ ? s_.card(waste_, i) : s_.card(stock_, s_.cardCount(stock_) - 1 - (i - onWaste_));
  }
  bool onCycle(int w) const { return w % turn_ == 0 || w == size_; }
  // Where a stock click takes the turn position: on by a turn, or from the
  // end back to none.
  int next(int w) const { return w == size_ ? 0 : (w + turn_ < size_ ? w + turn_ : size_); }

 private:
  const SearchState& s_;
  int stock_, waste_, turn_;
  int onWaste_ = 0, size_ = 0;
};

int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) / 4; }

}  // namespace

bool talonAtRest(int game, const SearchState& s) {
  if (isDemonTalon(game)) return demonTalonAtRest(s);
  if (game != KlondikeGame) return false;
  const GameDef& def = gameDef(game);
  if (def.stockPile < 0 || def.waste.first < 0 || def.waste.first >= s.pileCount()) return false;
  const Talon talon(def, s);
  if (talon.turn() < 1 || talon.size() > MostTalonCards || !talon.onCycle(talon.onWaste())) return false;
  // The Aces an automatic move would send home on the way round.
  for (int w = talon.next(talon.onWaste()); w != talon.onWaste(); w = talon.next(w))
    if (w > 0 && rankOf(talon.at(w - 1)) == AceRank) return false;
  if (talon.onWaste() > 0 && rankOf(talon.at(talon.onWaste() - 1)) == AceRank) return false;
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
    const int n = s.cardCount(p);
    if (n > 0 && !(s.card(p, n - 1) & SearchState::FaceDownBit) && rankOf(s.card(p, n - 1)) == AceRank) return false;
  }
  return true;
}

std::uint64_t restingTalonWord(int game, const SearchState& s) {
  const Talon talon(gameDef(game), s);
  std::uint64_t h = 0x452821e638d01377ull;
  for (int i = 0; i < talon.size(); ++i) {
    h = (h ^ talon.at(i)) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  return h ^ static_cast<std::uint64_t>(talon.size());
}

TalonTurns turnsToRestingTops(int game, const SearchState& s) {
  if (isDemonTalon(game)) return demonTurnsToRestingTops(s);
  TalonTurns turns;
  if (!talonAtRest(game, s)) return turns;
  const Talon talon(gameDef(game), s);
  int clicks = 0;
  for (int w = talon.next(talon.onWaste()); w != talon.onWaste(); w = talon.next(w)) {
    ++clicks;
    if (w > 0 && turns.size < static_cast<int>(turns.counts.size()))
      turns.counts[static_cast<std::size_t>(turns.size++)] = static_cast<std::int8_t>(clicks);
  }
  return turns;
}
