#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class CardTable;
struct Card;

// A position held compactly, to search through: each pile's cards (one byte
// each: the card's rank * 4 + suit, GapByte for the gap card, FaceDownBit for
// a face-down one), its passes and capacity, and the table's counters, the
// Pyramid pick and the generator. What a rule can change and nothing else.
class SearchState {
 public:
  static constexpr std::uint8_t FaceDownBit = 0x80;
  static constexpr std::uint8_t GapByte = 52;

  // The calling thread's current table as it is (no flight may be queued).
  static SearchState capture(const CardTable& table);
  // capture into this state, reusing its room.
  void recapture(const CardTable& table);
  // recapture where the piles marked in `same` are known to lie as they do
  // in `base`: their bytes are copied from it rather than read off the table.
  void recapture(const CardTable& table, const SearchState& base, const std::vector<char>& same);
  // Lays the position back onto a table of the same game; `pool` hands out
  // the table's own cards.
  void restore(CardTable& table, class CardPool& pool) const;

  // The state in as few bytes as it takes, to keep many of them: pack
  // writes packedSize() bytes; unpack reads them back into this state,
  // reusing its room, and gives how many it read.
  std::size_t packedSize() const;
  void pack(std::uint8_t* out) const;
  std::size_t unpack(const std::uint8_t* in);

  // One word for every position a player could not tell apart by how it
  // plays on: interchangeable piles (see canonicalGroups) in a fixed order.
  std::uint64_t key(int game) const;
  // key in two steps: one word for each pile, then the words together (which
  // orders the interchangeable piles' words in place).
  std::uint64_t pileWord(int game, int pile) const;
  std::uint64_t keyOfWords(int game, std::uint64_t* words) const;

  int pileCount() const { return pileCount_; }
  int cardCount(int pile) const { return head(pile).length; }
  std::uint8_t card(int pile, int k) const { return bytes_[static_cast<size_t>(head(pile).start + k)]; }
  int passes(int pile) const { return head(pile).passes; }
  int score() const { return score_; }
  int turnCount() const { return turnCount_; }

  bool operator==(const SearchState&) const = default;

 private:
  // Each pile's counters, at the front of the one buffer its cards follow.
  // A pile holds at most PileCardCapacity cards, and a capacity beyond that
  // plays as that.
  struct PileHead {
    std::int32_t passes = 0;
    std::uint16_t start = 0;
    std::uint8_t length = 0, capacity = 0;
  };
  void recapture(const CardTable& table, const SearchState* base, const std::vector<char>* same);
  PileHead head(int pile) const {
    PileHead h;
    std::memcpy(&h, bytes_.data() + static_cast<size_t>(pile) * sizeof(PileHead), sizeof h);
    return h;
  }

  std::vector<std::uint8_t> bytes_;
  std::int32_t pileCount_ = 0;
  std::int32_t score_ = 0, turnCount_ = 1, pick_ = 0;
  std::uint32_t random_ = 0;
  bool ended_ = false;
};

// The cards of a table's deck by their byte, to lay a state out with.
class CardPool {
 public:
  explicit CardPool(CardTable& table);
  // The next unused card of this byte; rewind before laying out a state.
  Card* take(std::uint8_t byte);
  void rewind() { used_.fill(0); }

 private:
  std::array<std::array<Card*, 2>, 52> cards_{};
  std::array<std::uint8_t, 52> used_{};
};
