#include "engine/solver/search_state.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "engine/solver/canonical_groups.h"

SearchState SearchState::capture(const CardTable& t) {
  SearchState s;
  s.piles_.resize(static_cast<size_t>(t.pileCount));
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    PileCounters& c = s.piles_[static_cast<size_t>(i)];
    c.start = static_cast<std::int32_t>(s.cards_.size());
    c.length = p.count;
    c.passes = p.passes;
    c.capacity = p.capacity;
    for (int k = 0; k < p.count; ++k) {
      const Card& card = *p.cards[k];
      std::uint8_t b = card.rank == GapCardRank ? GapByte : static_cast<std::uint8_t>(card.rank * 4 + card.suit);
      if (card.faceDown) b |= FaceDownBit;
      s.cards_.push_back(b);
    }
  }
  s.score_ = t.score;
  s.turnCount_ = t.turnCount;
  s.pick_ = t.gameIndex == PyramidGame ? pyramidSelection : 0;
  s.random_ = randomState();
  s.ended_ = t.endAnnounced;
  return s;
}

void SearchState::restore(CardTable& t, CardPool& pool) const {
  pool.rewind();
  for (int i = 0; i < t.pileCount && i < pileCount(); ++i) {
    Pile& p = *t.pile(i);
    const PileCounters& c = piles_[static_cast<size_t>(i)];
    p.count = 0;
    p.plannedCount = 0;
    p.busy = 0;
    p.passes = c.passes;
    p.capacity = c.capacity;
    p.selected = (i == pick_ && i != 0) ? 1 : 0;
    for (int k = 0; k < c.length; ++k) {
      const std::uint8_t b = cards_[static_cast<size_t>(c.start + k)];
      Card* card = (b & ~FaceDownBit) == GapByte ? gapCard : pool.take(b & ~FaceDownBit);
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

std::uint64_t SearchState::key(int game) const {
  // Each pile as a word of its own: its counters and cards.
  std::vector<std::string_view> words;
  thread_local std::string text;
  text.clear();
  std::vector<std::pair<size_t, size_t>> spans;
  spans.reserve(piles_.size());
  const bool passesCount = passesDecidePlay(game);
  for (const PileCounters& c : piles_) {
    const size_t at = text.size();
    const std::int32_t passes = passesCount ? c.passes : 0;
    text.push_back(static_cast<char>(passes & 0xFF));
    text.push_back(static_cast<char>((passes >> 8) & 0xFF));
    text.push_back(static_cast<char>(c.capacity & 0xFF));
    text.append(reinterpret_cast<const char*>(cards_.data()) + c.start, static_cast<size_t>(c.length));
    spans.emplace_back(at, text.size() - at);
  }
  words.reserve(spans.size());
  for (auto [at, n] : spans) words.emplace_back(text.data() + at, n);
  for (const PileGroup& g : canonicalGroups(game))
    if (g.first >= 0 && g.last < static_cast<int>(words.size()))
      std::sort(words.begin() + g.first, words.begin() + g.last + 1);

  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 1099511628211ull;
  };
  for (std::string_view w : words) {
    mix(std::hash<std::string_view>{}(w));
    mix(w.size());
  }
  mix(static_cast<std::uint64_t>(turnCount_));
  mix(static_cast<std::uint64_t>(pick_));
  mix(random_);
  return h;
}

CardPool::CardPool(CardTable& t) {
  Deck& deck = *t.deck;
  for (int i = 0; i < deck.size(); ++i) {
    Card* c = deck.entry(i);
    if (!c || c->rank > 12) continue;
    auto& slot = cards_[static_cast<size_t>(c->rank * 4 + c->suit)];
    slot[slot[0] ? 1 : 0] = c;
  }
}

Card* CardPool::take(std::uint8_t byte) {
  const size_t b = byte < 52 ? byte : 0;
  const int n = used_[b]++;
  Card* c = n < 2 ? cards_[b][static_cast<size_t>(n)] : nullptr;
  return c ? c : cards_[b][0];
}
