/*
 * Turns the table into one flat buffer, a head per pile followed by all the cards as bytes, and
 * puts it back again. recapture reads the piles, score, turn count and end flag, along with the
 * Pyramid pick and random state that live outside the table; restore writes all of these back,
 * drawing its Card objects from a CardPool. pack and unpack carry the same contents through a
 * tighter byte form that leaves out the pile starts. key hashes each pile to a word, then
 * keyOfWords puts interchangeable piles in a fixed order before folding the words together.
 */
#include "engine/solver/search_state.h"

#include <algorithm>
#include <cstring>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "engine/solver/canonical_groups.h"
#include "engine/solver/colours_only.h"
#include "engine/solver/joined_piles_scrooge.h"
#include "engine/solver/paired_piles.h"
#include "engine/solver/suit_blind.h"
#include "engine/solver/talon_klondike.h"

namespace {

constexpr std::uint64_t Mul = 0x9e3779b97f4a7c15ull;

// Multiplying by an odd number and folding the high bits down both lose nothing, so for the same h
// two different v never collide here. The result depends on the order words are fed in, which is
// why interchangeable piles are sorted first.
std::uint64_t mixWord(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * Mul;
  return h ^ (h >> 29);
}

// One pile's counters and cards as one word: the counters, the length and
// the first four cards go in together, the rest eight at a time.
std::uint64_t pileHash(std::uint32_t counters, const std::uint8_t* cards, size_t n) {
  std::uint64_t first = 0;
  const size_t lead = n < 4 ? n : 4;
  std::memcpy(&first, cards, lead);
  // Counters fill bits 0 to 23, the length bits 24 to 31 and the lead cards the upper half. With
  // 13 cards, 4 go in here, 8 in one chunk and the last in the tail.
  std::uint64_t h = mixWord(0x243f6a8885a308d3ull, counters | (static_cast<std::uint64_t>(n) << 24) | (first << 32));
  size_t i = lead;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, cards + i, 8);
    h = mixWord(h, chunk);
  }
  if (i < n) {
    // Zeroed because the copy fills only part of it. A zero byte is also a real card (rank 0, suit
    // 0), but the length already hashed tells the two apart.
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, cards + i, n - i);
    h = mixWord(h, chunk);
  }
  return h;
}

}  // namespace

SearchState SearchState::capture(const CardTable& t) {
  SearchState s;
  s.recapture(t);
  return s;
}

void SearchState::recapture(const CardTable& t) { recapture(t, nullptr, nullptr); }

// A pile flagged in `same` is copied from `base` without a look at its cards, so the caller must
// be sure it is unchanged since `base` was taken. `base` has to be another state, as this one's
// buffer is overwritten on the way.
void SearchState::recapture(const CardTable& t, const SearchState& base, const std::vector<char>& same) {
  recapture(t, &base, &same);
}

void SearchState::recapture(const CardTable& t, const SearchState* base, const std::vector<char>* same) {
  // A head keeps the length in one byte and the start in 16 bits, so the largest possible table
  // has to fit both.
  static_assert(PileCardCapacity <= 255 && MaxPiles * sizeof(PileHead) + MaxPiles * PileCardCapacity <= 65535);
  SearchState& s = *this;
  s.pileCount_ = t.pileCount;
  size_t total = static_cast<size_t>(t.pileCount) * sizeof(PileHead);
  for (int i = 0; i < t.pileCount; ++i) total += static_cast<size_t>(t.pile(i)->count);
  s.bytes_.resize(total);
  size_t at = static_cast<size_t>(t.pileCount) * sizeof(PileHead);
  for (int i = 0; i < t.pileCount; ++i) {
    if (base && i < base->pileCount_ && static_cast<size_t>(i) < same->size() && (*same)[static_cast<size_t>(i)]) {
      PileHead h = base->head(i);
      std::memcpy(s.bytes_.data() + at, base->bytes_.data() + h.start, h.length);
      // Only the start changes: if pile 0 grew from 5 cards to 6, every later pile lies one byte
      // further on.
      h.start = static_cast<std::uint16_t>(at);
      at += h.length;
      std::memcpy(s.bytes_.data() + static_cast<size_t>(i) * sizeof(PileHead), &h, sizeof h);
      continue;
    }
    const Pile& p = *t.pile(i);
    PileHead h;
    h.passes = p.passes;
    h.start = static_cast<std::uint16_t>(at);
    h.length = static_cast<std::uint8_t>(p.count);
    // Capacities above PileCardCapacity all become PileCardCapacity + 1, and restore writes that
    // value back to the pile.
    h.capacity = static_cast<std::uint8_t>(std::clamp(p.capacity, 0, PileCardCapacity + 1));
    std::memcpy(s.bytes_.data() + static_cast<size_t>(i) * sizeof(PileHead), &h, sizeof h);
    for (int k = 0; k < p.count; ++k) {
      const Card& card = *p.cards[k];
      // Rank 12 of suit 3 gives 51, the highest plain card; the face-down bit is added on top of
      // this.
      std::uint8_t b = card.rank == GapCardRank ? GapByte : static_cast<std::uint8_t>(card.rank * 4 + card.suit);
      if (card.faceDown) b |= FaceDownBit;
      s.bytes_[at++] = b;
    }
  }
  s.score_ = t.score;
  s.turnCount_ = t.turnCount;
  // Other games store 0, so a pick left over from Pyramid cannot make equal positions differ in
  // their keys.
  s.pick_ = t.gameIndex == PyramidGame ? pyramidSelection : 0;
  s.random_ = randomState();
  s.ended_ = t.endAnnounced;
}

void SearchState::restore(CardTable& t, CardPool& pool) const {
  // Makes every card available again; without it the second restore would find the copies already
  // counted as used.
  pool.rewind();
  for (int i = 0; i < t.pileCount && i < pileCount(); ++i) {
    Pile& p = *t.pile(i);
    const PileHead h = head(i);
    p.count = 0;
    p.plannedCount = 0;
    p.busy = 0;
    p.passes = h.passes;
    p.capacity = h.capacity;
    // A pick of 0 stands for none, so pile 0 is never marked.
    p.selected = (i == pick_ && i != 0) ? 1 : 0;
    for (int k = 0; k < h.length; ++k) {
      const std::uint8_t b = bytes_[static_cast<size_t>(h.start + k)];
      Card* card = (b & ~FaceDownBit) == GapByte ? gapCard : pool.take(b & ~FaceDownBit);
      // The Card objects are shared by every state restored from this pool, so the side they show
      // must be set anew each time.
      card->faceDown = (b & FaceDownBit) ? 1 : 0;
      p.push(card);
    }
  }
  t.score = score_;
  t.turnCount = static_cast<std::int16_t>(turnCount_);
  pyramidSelection = pick_;
  seedRandom(random_);
  t.endAnnounced = ended_;
}

namespace {

// The table's counters at the front of a packed state.
constexpr std::size_t PackedFront = 1 + 4 * sizeof(std::int32_t) + 1;

// Seven bits go in each byte: 127 takes one, 128 takes two. It must agree with putVarint, since
// packedSize relies on it to size the buffer.
std::size_t varintSize(std::uint32_t v) {
  std::size_t n = 1;
  for (; v >= 0x80; v >>= 7) ++n;
  return n;
}

// Low bits first, with the high bit meaning more follows: 300 becomes 0xAC, 0x02.
std::uint8_t* putVarint(std::uint8_t* out, std::uint32_t v) {
  for (; v >= 0x80; v >>= 7) *out++ = static_cast<std::uint8_t>(v | 0x80);
  *out++ = static_cast<std::uint8_t>(v);
  return out;
}

// Stops at the first byte without the high bit and checks no end, so `in` must point at something
// putVarint wrote.
const std::uint8_t* getVarint(const std::uint8_t* in, std::uint32_t& v) {
  v = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t b = *in++;
    v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return in;
  }
}

template <typename T>
std::uint8_t* putWord(std::uint8_t* out, T v) {
  // Copied bytewise because packed fields lie at any address, aligned or not; they keep the
  // machine's own byte order.
  std::memcpy(out, &v, sizeof v);
  return out + sizeof v;
}

template <typename T>
const std::uint8_t* getWord(const std::uint8_t* in, T& v) {
  std::memcpy(&v, in, sizeof v);
  return in + sizeof v;
}

}  // namespace

// Packed: the pile count, the counters, then each pile's length, capacity,
// passes (most are 0: one byte) and cards.
std::size_t SearchState::packedSize() const {
  std::size_t n = PackedFront;
  for (int i = 0; i < pileCount_; ++i) {
    const PileHead h = head(i);
    // The 2 is for length and capacity: a pile of 7 cards with no passes takes 2 + 1 + 7 = 10
    // bytes.
    n += 2 + varintSize(static_cast<std::uint32_t>(h.passes)) + h.length;
  }
  return n;
}

// `out` needs room for packedSize() bytes. The order of fields here is the format, so any change
// must be made in unpack and packedSize too.
void SearchState::pack(std::uint8_t* out) const {
  *out++ = static_cast<std::uint8_t>(pileCount_);
  out = putWord(out, score_);
  out = putWord(out, turnCount_);
  out = putWord(out, pick_);
  out = putWord(out, random_);
  *out++ = ended_ ? 1 : 0;
  for (int i = 0; i < pileCount_; ++i) {
    const PileHead h = head(i);
    *out++ = h.length;
    *out++ = h.capacity;
    out = putVarint(out, static_cast<std::uint32_t>(h.passes));
    std::memcpy(out, bytes_.data() + h.start, h.length);
    out += h.length;
  }
}

// Gives the number of bytes read, so a caller can step on to whatever follows the packed state.
std::size_t SearchState::unpack(const std::uint8_t* in) {
  const std::uint8_t* const begin = in;
  pileCount_ = *in++;
  in = getWord(in, score_);
  in = getWord(in, turnCount_);
  in = getWord(in, pick_);
  in = getWord(in, random_);
  ended_ = *in++ != 0;
  // The lengths first, to size the one buffer.
  std::size_t total = static_cast<std::size_t>(pileCount_) * sizeof(PileHead);
  const std::uint8_t* walk = in;
  for (int i = 0; i < pileCount_; ++i) {
    std::uint32_t passes;
    const std::uint8_t length = walk[0];
    // Steps over length and capacity, the passes and then the cards, to land on the next pile's
    // length.
    walk = getVarint(walk + 2, passes) + length;
    total += length;
  }
  bytes_.resize(total);
  std::size_t at = static_cast<std::size_t>(pileCount_) * sizeof(PileHead);
  for (int i = 0; i < pileCount_; ++i) {
    PileHead h;
    h.length = in[0];
    h.capacity = in[1];
    std::uint32_t passes;
    in = getVarint(in + 2, passes);
    h.passes = static_cast<std::int32_t>(passes);
    // Starts are not packed; they follow from the lengths, as piles lie back to back behind the
    // heads just as recapture lays them.
    h.start = static_cast<std::uint16_t>(at);
    std::memcpy(bytes_.data() + at, in, h.length);
    in += h.length;
    at += h.length;
    std::memcpy(bytes_.data() + static_cast<std::size_t>(i) * sizeof(PileHead), &h, sizeof h);
  }
  return static_cast<std::size_t>(in - begin);
}

// Hashes only what can affect play in this game, so piles that differ in nothing else get the same
// word and their positions count as one. Leaving out something a rule does read would merge
// positions that play differently.
std::uint64_t SearchState::pileWord(int game, int pile) const {
  const PileHead h = head(pile);
  const std::uint32_t passes = passesDecidePlay(game) ? static_cast<std::uint32_t>(h.passes) & 0xFFFF : 0;
  const std::uint32_t counters = passes | (std::uint32_t{h.capacity} << 16);
  const PileGroup sink = sinkPiles(game);
  const bool inSink = pile >= sink.first && pile <= sink.last;
  const bool topPlays = !inSink || sinkTopPlays(game);
  // An empty pile, or a single card whose top plays, goes on to the ordinary hash, where its whole
  // content is already just count and top. Two 5-card sink piles with the same top and counters
  // get one word, whatever lies beneath.
  if (inSink && (h.length > 1 || (!topPlays && h.length > 0))) {
    // Only the count and the top card play on (where a rule reads the top);
    // the sink mark keeps the word apart from a one-card pile's.
    const std::uint64_t top = topPlays ? bytes_[static_cast<size_t>(h.start + h.length - 1)] : 0;
    return mixWord(0x13198a2e03707344ull, counters | (std::uint64_t{h.length} << 24) | (top << 32));
  }
  if (!suitsDecidePlay(game)) {
    // Cards by rank alone where no rule reads a suit.
    std::array<std::uint8_t, PileCardCapacity> ranks;
    for (int k = 0; k < h.length; ++k)
      ranks[static_cast<size_t>(k)] = suitBlindByte(bytes_[static_cast<size_t>(h.start + k)]);
    return pileHash(counters, ranks.data(), h.length);
  }
  if (onlyColoursDecidePlay(game)) {
    // Cards by rank and colour where no rule reads more of a suit.
    std::array<std::uint8_t, PileCardCapacity> colours;
    for (int k = 0; k < h.length; ++k)
      colours[static_cast<size_t>(k)] = colourOnlyByte(bytes_[static_cast<size_t>(h.start + k)]);
    return pileHash(counters, colours.data(), h.length);
  }
  return pileHash(counters, bytes_.data() + h.start, h.length);
}

// Works in place: `words` must hold pileWord's result for every pile and comes back sorted and
// altered, so a caller wanting to keep its words has to pass a copy.
std::uint64_t SearchState::keyOfWords(int game, std::uint64_t* words) const {
  // A talon at rest plays alike wherever its turn position lies on its cycle.
  if (talonAtRest(game, *this)) {
    const GameDef& def = gameDef(game);
    // One word stands for stock and waste together, and the waste gets a fixed one; otherwise its
    // own cards would still tell the turn positions apart.
    words[def.stockPile] = restingTalonWord(game, *this);
    words[def.waste.first] = 0x3f84d5b5b5470917ull;
  }
  // Interchangeable piles are taken in the order of their words; an emptied
  // stock may have made more of them so.
  const int stock = joiningStock(game);
  const bool stockEmpty = stock >= 0 && stock < pileCount_ && head(stock).length == 0;
  for (const PileGroup& g : canonicalGroups(game, stockEmpty))
    if (g.first >= 0 && g.last < pileCount_) std::sort(words + g.first, words + g.last + 1);
  // Undealt piles depend on how many cards the stock still holds, so this group is asked for by
  // length.
  if (stock >= 0 && stock < pileCount_)
    if (const PileGroup g = undealtPiles(game, head(stock).length); g.first >= 0 && g.last < pileCount_)
      std::sort(words + g.first, words + g.last + 1);
  sortJoinedPiles(game, stockEmpty, words, pileCount_);
  // Interchangeable pairs: each pair's two words as one, in their order.
  if (const PairedPiles pairs = pairedPiles(game); pairs.count > 1 && pairs.first + pairs.count + pairs.offset <= pileCount_) {
    std::uint64_t* const partners = words + pairs.first + pairs.offset;
    for (int k = 0; k < pairs.count; ++k) {
      // Joined before sorting, so that a pile never parts from its partner. With first 2, count 3
      // and offset 3, pile 2 pairs with 5, 3 with 6 and 4 with 7.
      words[pairs.first + k] = mixWord(words[pairs.first + k], partners[k]);
      // The partner already counts in the joined word; left here, it would still show the order of
      // the pairs.
      partners[k] = 0;
    }
    std::sort(words + pairs.first, words + pairs.first + pairs.count);
  }
  std::uint64_t h = 1469598103934665603ull;
  // Piles not sorted above keep their place in this fold, so swapping two of them gives another
  // key. Score and end flag are left out: positions differing only in those share a key.
  for (int i = 0; i < pileCount_; ++i) h = mixWord(h, words[i]);
  h = mixWord(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(turnCount_)));
  h = mixWord(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(pick_)));
  h = mixWord(h, random_);
  return h;
}

std::uint64_t SearchState::key(int game) const {
  // Each pile as a word of its own: its counters and cards.
  std::array<std::uint64_t, MaxPiles> words;
  for (int i = 0; i < pileCount_; ++i) words[static_cast<size_t>(i)] = pileWord(game, i);
  return keyOfWords(game, words.data());
}

CardPool::CardPool(CardTable& t) {
  Deck& deck = *t.deck;
  for (int i = 0; i < deck.size(); ++i) {
    Card* c = deck.entry(i);
    // Only ranks 0 to 12 have a slot; gap cards are supplied by restore itself.
    if (!c || c->rank > 12) continue;
    auto& slot = cards_[static_cast<size_t>(c->rank * 4 + c->suit)];
    // The first copy of a card goes in slot 0 and a second, from a two-deck game, in slot 1.
    slot[slot[0] ? 1 : 0] = c;
  }
}

// Hands out the first copy, then the second, counting in used_ until the next rewind. Once no
// unused copy is left it gives the first again, so a state should ask for no more copies than the
// deck holds.
Card* CardPool::take(std::uint8_t byte) {
  const size_t b = byte < 52 ? byte : 0;
  const int n = used_[b]++;
  Card* c = n < 2 ? cards_[b][static_cast<size_t>(n)] : nullptr;
  return c ? c : cards_[b][0];
}
