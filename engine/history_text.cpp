/*
 * Saves the undo and redo stacks as lines of text and rebuilds them from it. Writing takes each
 * stack newest chain first and names piles by number and cards by the place they hold now. Reading
 * looks those places up in the given table, so its piles must be laid out as they were at writing.
 * Reader checks and builds everything before the history is touched, so a bad text leaves the old
 * stacks alone and puts a reason in `error`.
 */
#include "engine/history_text.h"

#include <charconv>
#include <memory>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"

namespace {

constexpr std::string_view Magic = "solvane-history";
constexpr int Version = 1;

// Where a card lies on the table, as the history text names it.
std::string cardPlace(const CardTable& table, const Card* card) {
  if (!card) return "-";
  if (card == gapCard) return "GAP";
  if (card == emptyCard) return "EMPTY";
  // Gives "7.4" for the card at index 4 of pile 7, and an empty string when the pile is missing or
  // does not hold the card.
  auto placeOn = [&](int p) -> std::string {
    const Pile* pile = table.pile(p);
    for (int k = 0; pile && k < pile->count; ++k)
      if (pile->cards[k] == card) return std::to_string(p) + '.' + std::to_string(k);
    return {};
  };
  // The card's own pileIndex is only a first guess that is checked against the pile; if it fails,
  // all piles are searched.
  if (std::string at = placeOn(card->pileIndex); !at.empty()) return at;
  for (int p = 0; p < table.pileCount; ++p)
    if (std::string at = placeOn(p); !at.empty()) return at;
  return "-";
}

// A missing pile is written as -1, which CardTable::pile turns back into null on reading.
int pileNumber(const Pile* pile) { return pile ? pile->index : -1; }

void appendStack(std::string& out, const CardTable& table, std::string_view name, const Move* top) {
  std::vector<const Move*> chains;
  for (const Move* c = top; c; c = c->older) chains.push_back(c);
  out += std::string(name) + ' ' + std::to_string(chains.size()) + '\n';
  for (const Move* chain : chains) {
    out += "chain " + std::to_string(chainLength(chain)) + '\n';
    for (const Move* s = chain; s; s = s->next) {
      // After the kind, "3 7 1 7.4" stands for source pile 3, target pile 7, a count of 1 and the
      // card now at index 4 of pile 7.
      out += "step " + std::to_string(static_cast<int>(s->kind)) + ' ' + std::to_string(pileNumber(s->source)) + ' ' +
             std::to_string(pileNumber(s->target)) + ' ' + std::to_string(s->count);
      for (const Card* c : s->cards) out += ' ' + cardPlace(table, c);
      out += '\n';
    }
  }
}

std::optional<int> number(std::string_view word, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "12x" stops early, and a value too large for int sets ec.
  // Both give nullopt, as does one outside low to high.
  if (ec != std::errc{} || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
  return value;
}

// Guards the cast to MoveKind in readStep, so a new kind must be listed here before a saved
// history that contains it can be read.
bool isKind(int k) {
  switch (k) {
    case MoveCards:
    case MoveUnder:
    case FlipCard:
    case PileCountUp:
    case PileCountReset:
    case ScoreUp: return true;
    default: return false;
  }
}

// Reads the text line by line into two stacks of chains it owns until they
// are handed to the history.
class Reader {
 public:
  Reader(const CardTable& table, std::string_view text) : table_(table), text_(text) {}
  ~Reader() {
    // Chains are not yet linked through `older` here, so each is freed by itself. After link has
    // emptied the vectors there is nothing left to free.
    for (auto& stack : stacks_)
      for (Move* chain : stack) freeChain(chain);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  bool read(std::string& error) {
    std::vector<std::string_view> w = nextLine();
    if (w.size() != 2 || w[0] != Magic) return fail(error, "not a Solvane history");
    // An unreadable version gives nullopt, which also compares unequal to Version and is refused.
    if (number(w[1], 1, 1'000'000) != Version) return fail(error, "history form " + std::string(w[1]) + " is not known");
    if (!stack("undo", stacks_[0], error) || !stack("redo", stacks_[1], error)) return false;
    w = nextLine();
    if (w.size() != 1 || w[0] != "end") return fail(error, "the history is cut short (no end record)");
    if (!nextLine().empty() || at_ < text_.size()) return fail(error, "text after the end record");
    return true;
  }

  // Links the chains newest first through `older`, as the history keeps them.
  static Move* link(std::vector<Move*>& chains) {
    for (size_t i = 0; i + 1 < chains.size(); ++i) chains[i]->older = chains[i + 1];
    Move* top = chains.empty() ? nullptr : chains.front();
    // Emptying the vector hands the chains over; otherwise the destructor would free chains the
    // history now owns.
    chains.clear();
    return top;
  }
  std::vector<Move*> stacks_[2];

 private:
  static bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
  }

  std::vector<std::string_view> nextLine() {
    std::vector<std::string_view> words;
    // Lines without words are skipped, so an empty result means the end of the text. The words are
    // views into text_, which has to outlive them.
    while (at_ < text_.size() && words.empty()) {
      size_t end = text_.find('\n', at_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(at_, end - at_);
      // Without a final newline this goes one past the end of the text, which is why at_ is tested
      // with < and not for equality.
      at_ = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      size_t from = 0;
      while (from < line.size()) {
        size_t space = line.find(' ', from);
        if (space == std::string_view::npos) space = line.size();
        if (space > from) words.push_back(line.substr(from, space - from));
        from = space + 1;
      }
    }
    return words;
  }

  bool stack(std::string_view name, std::vector<Move*>& into, std::string& error) {
    const std::vector<std::string_view> w = nextLine();
    // Every chain takes at least one line, so the text bounds the count.
    const auto chains = w.size() == 2 && w[0] == name ? number(w[1], 0, static_cast<int>(text_.size())) : std::nullopt;
    if (!chains) return fail(error, "the " + std::string(name) + " stack record is missing or bad");
    for (int i = 0; i < *chains; ++i) {
      Move* chain = nullptr;
      if (!readChain(chain, error)) return false;
      into.push_back(chain);
    }
    return true;
  }

  bool readChain(Move*& chain, std::string& error) {
    const std::vector<std::string_view> w = nextLine();
    const auto steps = w.size() == 2 && w[0] == "chain" ? number(w[1], 1, static_cast<int>(text_.size())) : std::nullopt;
    if (!steps) return fail(error, "a chain record is missing or bad");
    // Owns the steps read so far, so a bad later step frees the partial chain on return.
    ChainPtr built;
    Move* last = nullptr;
    for (int i = 0; i < *steps; ++i) {
      Move* step = readStep(error);
      if (!step) return false;
      if (last) last->next = step;
      else built.reset(step);
      last = step;
    }
    chain = built.release();
    return true;
  }

  Move* readStep(std::string& error) {
    const std::vector<std::string_view> w = nextLine();
    if (w.size() < 5 || w[0] != "step") return fail(error, "a step record is missing or bad"), nullptr;
    const auto kind = number(w[1], 0, 255);
    // The range lets -1 through for no pile; on a table without piles it is the only number
    // accepted.
    const auto source = number(w[2], -1, table_.pileCount - 1);
    const auto target = number(w[3], -1, table_.pileCount - 1);
    const auto count = number(w[4], 0, PileCardCapacity);
    if (!kind || !isKind(*kind) || !source || !target || !count) return fail(error, "a step has bad numbers"), nullptr;
    // Undo and redo carry `count` cards through the step's card array.
    if (static_cast<int>(w.size()) - 5 < *count) return fail(error, "a step names fewer cards than it moves"), nullptr;
    auto step = std::make_unique<Move>();
    step->kind = static_cast<MoveKind>(*kind);
    step->source = table_.pile(*source);
    step->target = table_.pile(*target);
    step->count = *count;
    for (size_t i = 5; i < w.size(); ++i) {
      Card* card = nullptr;
      if (!resolve(w[i], card)) return fail(error, "a step names a card \"" + std::string(w[i]) + "\" not on the table"), nullptr;
      step->cards.push_back(card);
    }
    return step.release();
  }

  bool resolve(std::string_view word, Card*& card) const {
    // The card stays null and the word still counts as resolved, so an empty slot keeps its
    // position in the array.
    if (word == "-") return true;
    if (word == "GAP") return (card = gapCard) != nullptr;
    if (word == "EMPTY") return (card = emptyCard) != nullptr;
    const size_t dot = word.find('.');
    if (dot == std::string_view::npos) return false;
    const auto p = number(word.substr(0, dot), 0, table_.pileCount - 1);
    const Pile* pile = p ? table_.pile(*p) : nullptr;
    // For an empty pile the upper bound is -1, so no index passes and cards[] is not read.
    const auto k = pile ? number(word.substr(dot + 1), 0, pile->count - 1) : std::nullopt;
    if (!k) return false;
    card = pile->cards[*k];
    return true;
  }

  const CardTable& table_;
  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

std::string writeHistory(const CardTable& table) {
  std::string out;
  out += std::string(Magic) + ' ' + std::to_string(Version) + '\n';
  appendStack(out, table, "undo", table.history->undoTop);
  appendStack(out, table, "redo", table.history->redoTop);
  out += "end\n";
  return out;
}

bool readHistory(CardTable& table, std::string_view text, std::string& error) {
  Reader reader(table, text);
  if (!reader.read(error)) return false;
  History& h = *table.history;
  h.clear();
  // The size must be taken before link, which empties the vector.
  h.undoCount = static_cast<int>(reader.stacks_[0].size());
  h.undoTop = Reader::link(reader.stacks_[0]);
  h.redoTop = Reader::link(reader.stacks_[1]);
  return true;
}
