#include <QFile>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/window.h"
#include "persist/settings_file.h"
#include "persist/stats_store.h"

namespace {

// The file is read in pieces of at most 119 bytes, each ending at a line
// break; a longer line is read as several. Text after a NUL byte in a piece
// is dropped, as from any C string.
class LineReader {
 public:
  explicit LineReader(QIODevice& file) : file_(file) {}

  bool next(std::string& line) {
    char buffer[120];
    const qint64 n = file_.readLine(buffer, sizeof buffer);
    if (n <= 0) return false;
    line.assign(buffer, static_cast<size_t>(n));
    if (const size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
    return true;
  }

 private:
  QIODevice& file_;
};

// A line without its line break, whichever platform wrote it.
std::string_view withoutBreak(std::string_view s) {
  if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
  if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view skipBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

// The decimal integer at the start of s after white space, or none. A number
// too large for any integer comes back as the largest one of its sign, so the
// range checks reject it.
std::optional<long long> readInteger(std::string_view s) {
  s = skipBlanks(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  unsigned long long magnitude = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (error == std::errc::invalid_argument) return std::nullopt;
  constexpr long long most = std::numeric_limits<long long>::max();
  if (error == std::errc::result_out_of_range || magnitude > static_cast<unsigned long long>(most))
    return negative ? -most : most;
  const long long value = static_cast<long long>(magnitude);
  return negative ? -value : value;
}

// The value after key when line starts with it.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
  if (!line.starts_with(key)) return std::nullopt;
  return line.substr(key.size());
}

int rangedValue(std::string_view text, int fallback, long long low, long long high) {
  const std::optional<long long> v = readInteger(text);
  return v && *v >= low && *v <= high ? static_cast<int>(*v) : fallback;
}

bool readGeometryLine(std::string_view line, int& left, int& top, int& width, int& height) {
  struct Key {
    std::string_view text;
    int* target;
    int fallback;
  };
  const Key keys[] = {{"xpos=", &left, 0}, {"ypos=", &top, 0}, {"width=", &width, 640}, {"height=", &height, 480}};
  for (const Key& k : keys) {
    if (const auto v = valueOf(line, k.text)) {
      *k.target = rangedValue(*v, k.fallback, 0, MaxWindowExtent);
      return true;
    }
  }
  return false;
}

// Up to three unsigned counters separated by blanks, each read on its own: one
// that is missing, negative, not a number or too large for a counter reads as 0
// and leaves the others as written.
GameStats readCounters(std::string_view s) {
  GameStats g;
  std::uint32_t* targets[] = {&g.won, &g.played, &g.extra};
  for (std::uint32_t* target : targets) {
    s = skipBlanks(s);
    std::string_view field = s.substr(0, static_cast<size_t>(std::find_if(s.begin(), s.end(), isBlank) - s.begin()));
    s.remove_prefix(field.size());
    if (field.starts_with('+')) field.remove_prefix(1);
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, *target);
    if (error != std::errc() || end != last) *target = 0;
  }
  return g;
}

// Reads one player's block after its header. Returns false at the end of the
// file, else true with the line that ended the block (normally "[End Stats]").
bool readStatsSection(LineReader& in, const std::string& name, std::string& line) {
  int slot = -1;
  if (!name.empty()) {
    slot = PlayerSlots - 1;  // a thirty-third player replaces the last one
    for (int i = 0; i < PlayerSlots; ++i) {
      if (statsStore->name(i).empty()) {
        slot = i;
        break;
      }
    }
    statsStore->name(slot) = name;
    statsStore->clearPlayer(slot);
  }
  // A block without a name has no slot to go to (an empty slot is a free
  // one); its lines are passed over so that none is misread.
  while (in.next(line)) {
    if (line.starts_with('[')) return true;
    const size_t equals = line.find('=');
    if (slot < 0 || equals == std::string::npos) continue;
    const int game = findGame(std::string_view(line).substr(0, equals));
    if (game >= GameCount) continue;
    statsStore->record(slot, game) = readCounters(withoutBreak(std::string_view(line).substr(equals + 1)));
  }
  return false;
}

std::string statsName(std::string_view header) {
  header = withoutBreak(header);
  if (header.ends_with(']')) header.remove_suffix(1);
  constexpr size_t nameStart = std::string_view("[Stats for ").size();
  return header.size() > nameStart ? std::string(header.substr(nameStart)) : std::string();
}

void readOptionLine(std::string_view line, int& game) {
  CardTable& t = *cardTable;
  if (const auto v = valueOf(line, "Initial=")) {
    game = findGame(withoutBreak(skipBlanks(*v)));
    if (game >= GameCount) game = PyramidGame;
  } else if (const auto v = valueOf(line, "Ask4Name=")) {
    if (const auto n = readInteger(*v)) t.askName = *n != 0;
  } else if (const auto v = valueOf(line, "CurrPlyr=")) {
    if (const auto n = readInteger(*v)) t.player = *n >= 0 && *n < PlayerSlots ? static_cast<int>(*n) : 0;
  } else if (const auto v = valueOf(line, "CardBack=")) {
    t.backDesign = rangedValue(*v, 55, 55, 67);
  } else if (const auto v = valueOf(line, "WinnableOnly=")) { t.winnableOnly = rangedValue(*v, 0, 0, 1) != 0;
  } else if (const auto v = valueOf(line, "AutoMove=")) {
    t.autoMoveOn = rangedValue(*v, 1, 0, 1) != 0;
  } else if (const auto v = valueOf(line, "Resume=")) { t.resumeAtStart = rangedValue(*v, 1, 0, 1) != 0;
  } else if (const auto v = valueOf(line, "HighlightDrops=")) { t.highlightDrops = rangedValue(*v, 1, 0, 1) != 0;
  } else {
    // The file counts the desktop's pixels, the table device pixels.
    int width = 0, height = 0;
    readGeometryLine(line, t.windowLeft, t.windowTop, width, height);
    if (valueOf(line, "width=")) t.tableWidth = devicePixels(width);
    if (valueOf(line, "height=")) t.tableHeight = devicePixels(height - 41) + 41;
  }
}

bool openSettings(QFile& file) {
  const std::string path = settingsFiles().read;
  if (path.empty()) return false;
  file.setFileName(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly);
}

}  // namespace

bool readWindowGeometry(int& left, int& top, int& width, int& height) {
  QFile file;
  if (!openSettings(file)) return false;
  LineReader in(file);
  std::string line;
  while (in.next(line))
    if (!line.starts_with('[')) readGeometryLine(line, left, top, width, height);
  return true;
}

bool readSettings() {
  if (!cardTable || !statsStore) return false;
  QFile file;
  if (!openSettings(file)) return false;
  return readSettingsFrom(file);
}

bool readSettingsFrom(QIODevice& file) {
  if (!cardTable || !statsStore) return false;
  int game = GapsGame;  // a file that names no game starts Gaps
  LineReader in(file);
  std::string line;
  bool more = in.next(line);
  while (more) {
    if (line.starts_with("[Stats for")) {
      // A block missing its end line ends at the next header, which then
      // starts its own block rather than being lost with its player.
      more = readStatsSection(in, statsName(line), line);
      continue;
    }
    if (!line.starts_with('[')) readOptionLine(line, game);
    more = in.next(line);
  }
  cardTable->selectGame(game);
  return true;
}
