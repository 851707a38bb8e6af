/*
 * Writes a table's position as lines of text and lays such text back onto a table. Reading runs in
 * three stages: Parser turns the lines into a plain Parsed value, validate() checks that its
 * records agree with each other and with the game's definition, and apply() changes the table. The
 * first two stages touch only Parsed, so a refusal there costs the table nothing. apply() has no
 * way to report failure and relies on the checks made before it. Besides the table, both
 * directions use the shared generator state and pyramidSelection.
 */
#include "engine/position_snapshot.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"

namespace {

constexpr std::string_view Magic = "solvane-position";
constexpr int Version = 1;
// A letter's place in the string is the card's rank number, and Suits works alike for suits.
// Writer and reader both index these strings, so reordering them changes the meaning of positions
// already written.
constexpr std::string_view Ranks = "A23456789TJQK";
constexpr std::string_view Suits = "CDHS";
constexpr std::string_view GapWord = "GAP";
// No rule counts a pile's passes anywhere near this; a larger number is a damaged file.
constexpr int MaxPasses = 1'000'000;

// A card as written: rank and suit, or the gap card (rank -1).
struct CardWord {
  // A card word left at its defaults is the gap card, which cardWord() relies on.
  int rank = -1, suit = -1;
  bool faceDown = false;
  bool isGap() const { return rank < 0; }
};

struct PileWords {
  int passes = 0, capacity = 0;
  std::vector<CardWord> cards;
};

// Holds what the text said before the table is touched. A missing counter record leaves the
// default here, while a missing game, deck or pile record is refused later: game stays -1, a deck
// stays empty, or the pile count falls short.
struct Parsed {
  int game = -1;
  std::uint32_t random = 0;
  int score = 0, turns = 1, pick = 0;
  bool touched = false, ended = false;
  std::vector<CardWord> decks[2];
  std::vector<PileWords> piles;
};

void appendCard(std::string& out, const Card* card) {
  if (card->faceDown) out += '#';
  // The gap card must leave before the lookups below, which index Ranks and Suits by the card's
  // own numbers.
  if (card->rank == GapCardRank) {
    out += GapWord;
    return;
  }
  out += Ranks[static_cast<size_t>(card->rank)];
  out += Suits[static_cast<size_t>(card->suit)];
}

void appendDeck(std::string& out, std::string_view name, const Deck& deck) {
  out += name;
  for (int i = 0; i < deck.size(); ++i) {
    if (!deck.entry(i)) continue;
    out += ' ';
    const int rank = deck.entry(i)->rank, suit = deck.entry(i)->suit;
    out += Ranks[static_cast<size_t>(rank)];
    out += Suits[static_cast<size_t>(suit)];
  }
  out += '\n';
}

// The words are views into `line`, so they last only as long as its text. Runs of spaces give no
// empty words, because a word is kept only when its end lies past its start.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t space = line.find(' ', at);
    const size_t end = space == std::string_view::npos ? line.size() : space;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

template <typename Int>
std::optional<Int> number(std::string_view word, Int low, Int high) {
  // Accepts a word only when the whole of it is a number within low and high, both included. For
  // "12x" from_chars reads 12 but stops at the x, so the end test refuses it.
  Int value{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<CardWord> cardWord(std::string_view word) {
  CardWord c;
  if (!word.empty() && word.front() == '#') {
    c.faceDown = true;
    word.remove_prefix(1);
  }
  // Returns the untouched defaults, rank -1, as the gap card; a leading '#' has already set
  // faceDown.
  if (word == GapWord) return c;
  if (word.size() != 2) return std::nullopt;
  const size_t rank = Ranks.find(word[0]), suit = Suits.find(word[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  c.rank = static_cast<int>(rank);
  c.suit = static_cast<int>(suit);
  return c;
}

// Reads the lines into `out`, checking each record on its own; the checks
// across records follow in validate().
class Parser {
 public:
  explicit Parser(Parsed& out) : out_(out) {}

  bool line(std::string_view text, std::string& error) {
    const std::vector<std::string_view> w = splitWords(text);
    if (w.empty()) return true;
    const std::string_view key = w[0];
    // Blank lines return before this, so the header is the first line with words on it, not
    // necessarily the first line of the text.
    ++lineNo_;
    if (lineNo_ == 1) {
      if (key != Magic || w.size() != 2) return fail(error, "not a Solvane position");
      // An unreadable number comes back as an empty optional, which also compares unequal to
      // Version, so both cases end here.
      if (number(w[1], 1, std::numeric_limits<int>::max()) != Version)
        return fail(error, "position form " + std::string(w[1]) + " is not known");
      return true;
    }
    if (ended_) return fail(error, "text after the end record");
    // The assignment yields true, which doubles as this line's success.
    if (key == "end") return ended_ = true;
    if (key == "game") {
      const std::string name = joinRest(w);
      // Game names may hold spaces and were split into words, so they are joined again before the
      // lookup.
      out_.game = findGame(name);
      if (out_.game >= GameCount) return fail(error, "unknown game \"" + name + "\"");
      return true;
    }
    // Deck and pile records vary in length and have to be handled before the test below, which
    // demands exactly one value.
    if (key == "deck1" || key == "deck2") return deck(w, out_.decks[key == "deck2" ? 1 : 0], error);
    if (key == "pile") return pile(w, error);
    if (w.size() != 2) return fail(error, "record \"" + std::string(key) + "\" needs one value");
    if (key == "random") return store(number<std::uint32_t>(w[1], 0, std::numeric_limits<std::uint32_t>::max()),
                                      out_.random, key, error);
    if (key == "score") return store(number(w[1], -1'000'000, 1'000'000), out_.score, key, error);
    if (key == "turns") return store(number(w[1], 1, 52), out_.turns, key, error);
    if (key == "pick") return store(number(w[1], 0, MaxPiles - 1), out_.pick, key, error);
    if (key == "touched") return flag(w[1], out_.touched, key, error);
    if (key == "ended") return flag(w[1], out_.ended, key, error);
    return fail(error, "unknown record \"" + std::string(key) + "\"");
  }

  // Catches what no single line can show. validate() looks up the game's definition by out_.game,
  // so the -1 of a missing game record has to be stopped here.
  bool finished(std::string& error) const {
    if (lineNo_ == 0) return fail(error, "empty position");
    if (!ended_) return fail(error, "the position is cut short (no end record)");
    if (out_.game < 0) return fail(error, "no game record");
    return true;
  }

 private:
  static bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
  }
  static std::string joinRest(const std::vector<std::string_view>& w) {
    std::string s;
    for (size_t i = 1; i < w.size(); ++i) {
      if (i > 1) s += ' ';
      s += w[i];
    }
    return s;
  }
  template <typename Int>
  static bool store(std::optional<Int> value, Int& into, std::string_view key, std::string& error) {
    if (!value) return fail(error, "bad value for \"" + std::string(key) + "\"");
    into = *value;
    return true;
  }
  static bool flag(std::string_view word, bool& into, std::string_view key, std::string& error) {
    int v = 0;
    if (!store(number(word, 0, 1), v, key, error)) return false;
    into = v != 0;
    return true;
  }
  bool deck(const std::vector<std::string_view>& w, std::vector<CardWord>& into, std::string& error) {
    // A repeated deck record replaces the earlier one instead of adding to it.
    into.clear();
    for (size_t i = 1; i < w.size(); ++i) {
      const auto c = cardWord(w[i]);
      if (!c || c->isGap() || c->faceDown) return fail(error, "bad deck card \"" + std::string(w[i]) + "\"");
      into.push_back(*c);
    }
    return true;
  }
  bool pile(const std::vector<std::string_view>& w, std::string& error) {
    if (w.size() < 4) return fail(error, "a pile record needs its index, passes and capacity");
    const auto index = number(w[1], 0, MaxPiles - 1);
    // The index must equal the number of piles read so far: after piles 0 and 1 only 2 is
    // accepted. Gaps, repeats and unreadable numbers all fail this one comparison, and piles[i] is
    // then pile i.
    if (index != static_cast<int>(out_.piles.size()))
      return fail(error, "pile " + std::string(w[1]) + " is out of order");
    PileWords p;
    if (!store(number(w[2], 0, MaxPasses), p.passes, "passes", error) ||
        !store(number(w[3], 0, PileCardCapacity), p.capacity, "capacity", error))
      return false;
    // The four leading words are the key, index, passes and capacity. The subtraction is unsigned
    // and cannot wrap, since shorter records were refused above. The limit is PileCardCapacity,
    // not the capacity written in this record.
    if (w.size() - 4 > static_cast<size_t>(PileCardCapacity)) return fail(error, "too many cards on one pile");
    for (size_t i = 4; i < w.size(); ++i) {
      const auto c = cardWord(w[i]);
      if (!c) return fail(error, "bad card \"" + std::string(w[i]) + "\" on pile " + std::string(w[1]));
      p.cards.push_back(*c);
    }
    out_.piles.push_back(std::move(p));
    return true;
  }

  Parsed& out_;
  int lineNo_ = 0;
  bool ended_ = false;
};

using CardCounts = std::array<int, 52>;
// Numbers the 52 cards from 0, for AC, to 51, for KS (12 * 4 + 3). A gap card would give -5, so
// callers must leave gaps out. CardPool's constructor uses the same formula and has to stay in
// step with it.
int slot(const CardWord& c) { return c.rank * 4 + c.suit; }

// A deck line names each card of its packs exactly `packs` times.
bool isWholeDeck(const std::vector<CardWord>& deck, int packs) {
  // With exactly 52 * packs cards and none above `packs` copies, no card can be short either, so
  // the loop needs to test only for too many.
  if (static_cast<int>(deck.size()) != 52 * packs) return false;
  CardCounts n{};
  for (const CardWord& c : deck)
    if (++n[static_cast<size_t>(slot(c))] > packs) return false;
  return true;
}

bool validate(const Parsed& p, std::string& error) {
  const GameDef& def = gameDef(p.game);
  // apply() indexes p.piles by the table's pile number without a bounds check, so the counts must
  // agree.
  if (static_cast<int>(p.piles.size()) != def.pileCount) {
    error = "the game has " + std::to_string(def.pileCount) + " piles, the position " +
            std::to_string(p.piles.size());
    return false;
  }
  if (!isWholeDeck(p.decks[0], 1) || !isWholeDeck(p.decks[1], 2)) {
    error = "a deck record does not hold its packs exactly";
    return false;
  }
  if (p.pick >= def.pileCount) {
    error = "the picked pile does not exist";
    return false;
  }
  CardCounts used{};
  for (const PileWords& pile : p.piles)
    for (const CardWord& c : pile.cards) {
      if (c.isGap()) continue;
      // Cards may be absent from the piles but not surplus: with one pack, a second 7C raises its
      // count to 2 and is refused. CardPool::take() depends on this limit.
      if (++used[static_cast<size_t>(slot(c))] > def.deckCount) {
        error = std::string("card ") + Ranks[static_cast<size_t>(c.rank)] + Suits[static_cast<size_t>(c.suit)] +
                " lies on the table more often than the packs hold it";
        return false;
      }
    }
  return true;
}

// The deck's cards by rank and suit, to hand out each one once.
class CardPool {
 public:
  explicit CardPool(Deck& deck) {
    for (int i = 0; i < deck.size(); ++i)
      if (Card* c = deck.entry(i)) free_[static_cast<size_t>(c->rank * 4 + c->suit)].push_back(c);
  }
  // The card must still be in the pool, since back() on an empty vector is undefined. With two
  // packs, equal cards are handed out in reverse deck order.
  Card* take(const CardWord& c) {
    std::vector<Card*>& v = free_[static_cast<size_t>(slot(c))];
    Card* card = v.back();
    v.pop_back();
    return card;
  }

 private:
  std::array<std::vector<Card*>, 52> free_;
};

void orderDeck(Deck& deck, const std::vector<CardWord>& order) {
  // The pool collects the card pointers before the loop overwrites the entries; reading and
  // writing the deck in one pass would lose cards not yet placed.
  CardPool pool(deck);
  for (size_t i = 0; i < order.size(); ++i) deck.entry(static_cast<int>(i)) = pool.take(order[i]);
}

// Expects a position that passed validate() and, if it holds gaps, a non-null gapCard. The game is
// selected first because the decks and piles used below are the table's own.
void apply(CardTable& table, const Parsed& p) {
  if (table.gameIndex != p.game) table.selectGame(p.game);
  table.reset();
  orderDeck(*table.oneDeck, p.decks[0]);
  orderDeck(*table.twoDecks, p.decks[1]);
  for (int i = 0; i < table.deck->size(); ++i)
    if (Card* c = table.deck->entry(i)) c->reset();

  CardPool pool(*table.deck);
  for (int i = 0; i < table.pileCount; ++i) {
    Pile* pile = table.pile(i);
    const PileWords& words = p.piles[static_cast<size_t>(i)];
    pile->resetForDeal();
    // Passes and capacity are set after resetForDeal() so that the written values are the ones
    // that stand.
    pile->passes = words.passes;
    pile->capacity = words.capacity;
    for (const CardWord& w : words.cards) {
      // Gap words all push the one shared gapCard object, which does not come from the deck's
      // pool.
      Card* card = w.isGap() ? gapCard : pool.take(w);
      card->faceDown = w.faceDown ? 1 : 0;
      pile->push(card);
    }
  }
  table.computeOverlaps();
  pyramidSelection = p.pick;
  // A pick of 0 stands for no picked card, so pile 0 is not marked as selected.
  if (Pile* picked = table.pile(p.pick); picked && p.pick != 0) picked->selected = 1;
  // The generator is seeded after the game selection and reset, so the written state holds
  // whatever they did to it.
  seedRandom(p.random);
  table.score = p.score;
  table.turnCount = static_cast<std::int16_t>(p.turns);
  table.touched = p.touched;
  table.endAnnounced = p.ended;
}

bool hasGap(const Parsed& p) {
  for (const PileWords& pile : p.piles)
    for (const CardWord& c : pile.cards)
      if (c.isGap()) return true;
  return false;
}

}  // namespace

std::string writeSnapshot(const CardTable& table) {
  std::string out;
  out.reserve(2048);
  out += std::string(Magic) + ' ' + std::to_string(Version) + '\n';
  out += "game " + table.gameName + '\n';
  out += "random " + std::to_string(randomState()) + '\n';
  out += "score " + std::to_string(table.score) + '\n';
  out += "turns " + std::to_string(table.turnCount) + '\n';
  out += std::string("touched ") + (table.touched ? "1" : "0") + '\n';
  out += std::string("ended ") + (table.endAnnounced ? "1" : "0") + '\n';
  // Outside Pyramid a 0 is written whatever pyramidSelection holds, so a leftover pick does not
  // reach the text.
  out += "pick " + std::to_string(table.gameIndex == PyramidGame ? pyramidSelection : 0) + '\n';
  appendDeck(out, "deck1", *table.oneDeck);
  appendDeck(out, "deck2", *table.twoDecks);
  for (int i = 0; i < table.pileCount; ++i) {
    const Pile& pile = *table.pile(i);
    out += "pile " + std::to_string(i) + ' ' + std::to_string(pile.passes) + ' ' + std::to_string(pile.capacity);
    for (int k = 0; k < pile.count; ++k) {
      out += ' ';
      appendCard(out, pile.cards[k]);
    }
    out += '\n';
  }
  out += "end\n";
  return out;
}

bool readSnapshot(CardTable& table, std::string_view text, std::string& error) {
  Parsed parsed;
  Parser parser(parsed);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // A last line without a line break still counts as a line.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // Drops the carriage return of CRLF text, which would otherwise stick to the line's last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!parser.line(line, error)) return false;
    at = end + 1;
  }
  if (!parser.finished(error) || !validate(parsed, error)) return false;
  // This depends on the running table rather than on the text, so it stands apart from validate().
  // It must come before apply(), which writes through gapCard.
  if (hasGap(parsed) && !gapCard) {
    error = "the position holds gap cards, which this table cannot show";
    return false;
  }
  apply(table, parsed);
  return true;
}
