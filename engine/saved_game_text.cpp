/*
 * Joins the deal numbers, the position and the history into one text and takes them apart again.
 * The reader handles the header and deal lines itself, finds where the history begins, and passes
 * the two pieces to readSnapshot() and readHistory(). The deal numbers are kept aside until both
 * have succeeded.
 */
#include "engine/saved_game_text.h"

#include <charconv>
#include <optional>

#include "cards/deck.h"
#include "engine/card_table.h"
#include "engine/history_text.h"
#include "engine/position_snapshot.h"

namespace {

constexpr std::string_view Magic = "solvane-saved-game";
constexpr int Version = 1;
constexpr std::string_view HistoryStart = "solvane-history ";

std::string dealWord(const Deck& deck) { return deck.number() ? std::to_string(*deck.number()) : "-"; }

// The next line of `text` from `at`, without its line break.
std::string_view takeLine(std::string_view text, size_t& at) {
  size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(at, end - at);
  at = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

template <typename Int>
std::optional<Int> number(std::string_view word) {
  Int value{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// "deal1 N" or "deal1 -": false when the line is neither.
bool readDeal(std::string_view line, std::string_view key, std::optional<std::uint32_t>& into) {
  // The line needs the key, a space and at least one more character: "deal1 5" has exactly the 7
  // required.
  if (!line.starts_with(key) || line.size() < key.size() + 2 || line[key.size()] != ' ') return false;
  const std::string_view value = line.substr(key.size() + 1);
  // Leaves `into` untouched, so the caller must pass it in empty for "-" to mean no number.
  if (value == "-") return true;
  into = number<std::uint32_t>(value);
  return into.has_value();
}

}  // namespace

std::string writeSavedGame(const CardTable& table) {
  std::string out;
  out += std::string(Magic) + ' ' + std::to_string(Version) + '\n';
  out += "deal1 " + dealWord(*table.oneDeck) + '\n';
  out += "deal2 " + dealWord(*table.twoDecks) + '\n';
  // The position ends with a line break, which puts the history's header at the start of a line,
  // where the reader looks for it.
  out += writeSnapshot(table);
  out += writeHistory(table);
  return out;
}

SavedGameFault readSavedGame(CardTable& table, std::string_view text, std::string& error) {
  size_t at = 0;
  const std::string_view first = takeLine(text, at);
  if (!first.starts_with(std::string(Magic) + ' ')) {
    error = "it is not a Solvane saved game";
    return SavedGameFault::Damaged;
  }
  // The prefix test above included the space, so this offset lies within the line.
  const auto version = number<int>(first.substr(Magic.size() + 1));
  if (!version || *version < 1) {
    error = "its version is unreadable";
    return SavedGameFault::Damaged;
  }
  // With Version at 1, a 2 is reported as Newer, while 0 or a non-number was already Damaged.
  if (*version > Version) {
    error = "it was saved by a newer version of Solvane";
    return SavedGameFault::Newer;
  }
  std::optional<std::uint32_t> deals[2];
  if (!readDeal(takeLine(text, at), "deal1", deals[0]) || !readDeal(takeLine(text, at), "deal2", deals[1])) {
    error = "its deal numbers are unreadable";
    return SavedGameFault::Damaged;
  }
  // The match begins at the line break before the history. With at 50 and a match at 400, the
  // position is the 351 characters from 50 to 400 and the history starts at 401.
  const size_t historyAt = text.find(std::string("\n") + std::string(HistoryStart), at > text.size() ? text.size() : at);
  if (at > text.size() || historyAt == std::string_view::npos) {
    error = "it is cut short";
    return SavedGameFault::Damaged;
  }
  // The position goes first because the history's cards are looked up on the table it lays out. If
  // only the history fails, the new position is already in place.
  if (!readSnapshot(table, text.substr(at, historyAt + 1 - at), error) ||
      !readHistory(table, text.substr(historyAt + 1), error))
    return SavedGameFault::Damaged;
  table.oneDeck->setNumber(deals[0]);
  table.twoDecks->setNumber(deals[1]);
  return SavedGameFault::None;
}
