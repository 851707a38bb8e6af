/*
 * Writes soak actions as lines of text, reads them back and makes up random lists of them. Writer
 * and parser share the kind names, the role letters and the number counts, so a change to one of
 * these affects both directions. A line holds the kind, then the pile and depth for kinds aimed at
 * a card, then the target for drags, and the numbers last. Random lists depend only on the seed,
 * the game and the count, so a list can be made again from those.
 */
#include "tools/soak/soak_action.h"

#include <array>
#include <random>
#include <sstream>

#include "games/game_def.h"

namespace {

struct KindName {
  ActionKind kind;
  const char* name;
};
// Used in both directions, so names must be unique. A kind without an entry would be written as a
// question mark, which the parser does not accept.
constexpr std::array<KindName, 18> kindNames{{
    {ActionKind::Click, "click"},       {ActionKind::DoubleClick, "dclick"}, {ActionKind::Drag, "drag"},
    {ActionKind::HoldDrag, "hold"},     {ActionKind::Point, "point"},        {ActionKind::RawDrag, "rawdrag"},
    {ActionKind::Peek, "peek"},         {ActionKind::MiddlePeek, "mpeek"},   {ActionKind::RightUndo, "rundo"},
    {ActionKind::Undo, "undo"},         {ActionKind::Redo, "redo"},          {ActionKind::NewGame, "new"},
    {ActionKind::Restart, "restart"},   {ActionKind::SelectGame, "select"},  {ActionKind::AutoMove, "automove"},
    {ActionKind::Resize, "resize"},     {ActionKind::Tick, "tick"},          {ActionKind::Paint, "paint"},
}};

// A letter's position is the numeric value of its PileRole, so this string and the enum must keep
// the same order.
constexpr std::string_view roleLetters = "aswrtf";

const char* nameOf(ActionKind kind) {
  for (const KindName& k : kindNames)
    if (k.kind == kind) return k.name;
  return "?";
}

std::optional<ActionKind> kindNamed(const std::string& name) {
  for (const KindName& k : kindNames)
    if (name == k.name) return k.kind;
  return std::nullopt;
}

std::string refText(const PileRef& ref) {
  return roleLetters[static_cast<size_t>(ref.role)] + std::to_string(ref.n);
}

bool readRef(std::istream& in, PileRef& ref) {
  std::string word;
  if (!(in >> word) || word.size() < 2) return false;
  const size_t role = roleLetters.find(word[0]);
  if (role == std::string_view::npos) return false;
  ref.role = static_cast<PileRole>(role);
  // stoi throws when no digits follow the letter or the number does not fit an int; either makes
  // the line unreadable.
  try {
    ref.n = std::stoi(word.substr(1));
  } catch (...) {
    return false;
  }
  return ref.n >= 0;
}

bool readAim(std::istream& in, bool& toBase) {
  std::string word;
  if (!(in >> word) || (word != "top" && word != "base")) return false;
  toBase = word == "base";
  return true;
}

// The numbers a plain (not card-aimed) action carries, in text order.
int numberCount(ActionKind kind) {
  switch (kind) {
    case ActionKind::Point: return 2;
    case ActionKind::RawDrag: return 4;
    case ActionKind::SelectGame: case ActionKind::Tick: return 1;
    case ActionKind::Resize: return 2;
    default: return 0;
  }
}


// The kind is passed separately because a HoldDrag keeps the numbers of its inner action in its
// own fields.
void addNumbers(std::ostringstream& out, const Action& a, ActionKind kind) {
  const int numbers[] = {a.a, a.b, a.c, a.d};
  for (int i = 0; i < numberCount(kind); ++i) out << ' ' << numbers[i];
}

bool readNumbers(std::istream& in, Action& a, ActionKind kind) {
  int* numbers[] = {&a.a, &a.b, &a.c, &a.d};
  for (int i = 0; i < numberCount(kind); ++i)
    if (!(in >> *numbers[i])) return false;
  return true;
}

}  // namespace

bool aimsAtCard(ActionKind kind) {
  switch (kind) {
    case ActionKind::Click: case ActionKind::DoubleClick: case ActionKind::Drag: case ActionKind::HoldDrag:
    case ActionKind::Peek: case ActionKind::MiddlePeek: case ActionKind::RightUndo:
      return true;
    default:
      return false;
  }
}

// A drag of a top card reads like "drag t3 0 f1 top"; held while a tick of 5 passes, it reads
// "hold t3 0 f1 top tick 5".
std::string toText(const Action& a) {
  std::ostringstream out;
  out << nameOf(a.kind);
  if (aimsAtCard(a.kind)) out << ' ' << refText(a.from) << ' ' << a.depth;
  if (a.kind == ActionKind::Drag || a.kind == ActionKind::HoldDrag)
    out << ' ' << refText(a.to) << ' ' << (a.toBase ? "base" : "top");
  if (a.kind == ActionKind::HoldDrag) {
    out << ' ' << nameOf(a.inner);
    addNumbers(out, a, a.inner);
  } else {
    addNumbers(out, a, a.kind);
  }
  return out.str();
}

std::string toText(const std::vector<Action>& actions) {
  std::string text;
  for (const Action& a : actions) text += toText(a) + '\n';
  return text;
}

// Reads the fields in the order toText writes them and gives nothing when one is missing or wrong,
// so a half-read action never gets out.
std::optional<Action> parseAction(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string word;
  if (!(in >> word)) return std::nullopt;
  const std::optional<ActionKind> kind = kindNamed(word);
  if (!kind) return std::nullopt;
  Action a;
  a.kind = *kind;
  if (aimsAtCard(a.kind) && (!readRef(in, a.from) || !(in >> a.depth) || a.depth < 0)) return std::nullopt;
  if ((a.kind == ActionKind::Drag || a.kind == ActionKind::HoldDrag) && (!readRef(in, a.to) || !readAim(in, a.toBase)))
    return std::nullopt;
  ActionKind numbered = a.kind;
  if (a.kind == ActionKind::HoldDrag) {
    if (!(in >> word)) return std::nullopt;
    const std::optional<ActionKind> inner = kindNamed(word);
    // The inner action has no room for a pile of its own. This also rules out a hold inside a
    // hold, as HoldDrag aims at a card.
    if (!inner || aimsAtCard(*inner)) return std::nullopt;
    a.inner = numbered = *inner;
  }
  if (!readNumbers(in, a, numbered)) return std::nullopt;
  if (in >> word) return std::nullopt;  // nothing may follow
  return a;
}

// A single bad line discards the whole list. That line, already trimmed, goes to badLine unless
// the pointer is null.
std::optional<std::vector<Action>> parseActions(std::string_view text, std::string* badLine) {
  std::vector<Action> actions;
  while (!text.empty()) {
    // The last line may lack its newline: substr then takes the rest and the text becomes empty,
    // which ends the loop.
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::optional<Action> a = parseAction(line);
    if (!a) {
      if (badLine) *badLine = std::string(line);
      return std::nullopt;
    }
    actions.push_back(*a);
  }
  return actions;
}

namespace {

// The random choices of one list. Weights are in thousandths; they favour
// drags of top cards onto foundations and tableau piles so that many drops
// land on a pile that may take them, and keep ticks frequent so that many
// actions happen while cards are in the air.
class ActionDice {
 public:
  // The game number is mixed in so that one seed gives different lists for different games. The
  // arithmetic is unsigned and may wrap.
  ActionDice(std::uint32_t seed, int game)
      : random_(seed * 7919u + static_cast<std::uint32_t>(game) * 104729u + 17u), game_(game) {}

  // Every choice takes numbers from the same sequence, so adding or reordering a draw changes the
  // lists that existing seeds produce.
  Action next() {
    Action a;
    // The bounds are running totals and must stay in ascending order; a branch's weight is its
    // bound minus the one before. NewGame gets 902 - 900 = 2 in a thousand, while Drag gets 300
    // plus the last 40.
    const int roll = below(1000);
    if (roll < 300) drag(a, ActionKind::Drag);
    else if (roll < 400) card(a, ActionKind::Click, stockOrAny());
    else if (roll < 500) card(a, ActionKind::DoubleClick, source());
    else if (roll < 730) tick(a);
    else if (roll < 750) hold(a);
    else if (roll < 770) point(a);
    else if (roll < 790) rawDrag(a);
    else if (roll < 810) card(a, ActionKind::Peek, any());
    else if (roll < 820) card(a, ActionKind::MiddlePeek, any());
    else if (roll < 835) card(a, ActionKind::RightUndo, any());
    else if (roll < 870) a.kind = ActionKind::Undo;
    else if (roll < 900) a.kind = ActionKind::Redo;
    else if (roll < 902) a.kind = ActionKind::NewGame;
    else if (roll < 903) a.kind = ActionKind::Restart;
    else if (roll < 904) select(a);
    else if (roll < 912) tick(a);
    else if (roll < 920) a.kind = ActionKind::AutoMove;
    else if (roll < 940) resize(a);
    else if (roll < 960) a.kind = ActionKind::Paint;
    else drag(a, ActionKind::Drag);
    return a;
  }

 private:
  // A plain remainder gives the same numbers with every standard library, which
  // uniform_int_distribution does not promise. n must be above zero.
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  // The number is drawn without regard to how many piles the table has.
  PileRef ref(PileRole role) { return {role, below(64)}; }
  PileRef any() { return ref(PileRole::Any); }
  PileRef stockOrAny() { return below(10) < 4 ? ref(PileRole::Stock) : any(); }
  PileRef source() {
    const int r = below(10);
    if (r < 4) return ref(PileRole::Tableau);
    if (r < 6) return ref(PileRole::Waste);
    if (r < 7) return ref(PileRole::Reserve);
    return any();
  }
  // Out of 20 draws on average, 7 aim at a foundation, 8 at the tableau, 2 at the reserve and 3 at
  // any pile.
  PileRef target() {
    const int r = below(20);
    if (r < 7) return ref(PileRole::Foundation);
    if (r < 15) return ref(PileRole::Tableau);
    if (r < 17) return ref(PileRole::Reserve);
    return any();
  }
  // 13 in 20 take the top card, 4 in 20 a depth of 1 to 3, and the rest a depth of 4 to 20.
  int depth() {
    const int r = below(20);
    if (r < 13) return 0;
    if (r < 17) return 1 + below(3);
    return 4 + below(17);
  }
  void card(Action& a, ActionKind kind, PileRef from) {
    a.kind = kind;
    a.from = from;
    a.depth = depth();
  }
  void drag(Action& a, ActionKind kind) {
    card(a, kind, source());
    a.to = target();
    a.toBase = below(5) == 0;
  }
  void tick(Action& a) {
    a.kind = ActionKind::Tick;
    // Mostly short ticks of 1 to 6, with one in ten a long one of 60.
    a.a = below(10) == 0 ? 60 : 1 + below(6);
  }
  void select(Action& a) {
    a.kind = ActionKind::SelectGame;
    // Two times in three the game already under test is selected again.
    a.a = below(3) == 0 ? below(GameCount) : game_;
  }
  void resize(Action& a) {
    a.kind = ActionKind::Resize;
    a.a = 320 + below(1000);
    a.b = 260 + below(760);
  }
  void point(Action& a) {
    a.kind = ActionKind::Point;
    a.a = below(1000);
    a.b = below(1000);
  }
  void rawDrag(Action& a) {
    a.kind = ActionKind::RawDrag;
    a.a = below(1000);
    a.b = below(1000);
    a.c = below(1000);
    a.d = below(1000);
  }
  // While a card is held: the timer, the commands and the window.
  void hold(Action& a) {
    drag(a, ActionKind::HoldDrag);
    // Tick is listed twice to double its share, to 2 in 7.
    static constexpr ActionKind often[] = {ActionKind::Tick, ActionKind::Tick,     ActionKind::Undo,   ActionKind::Redo,
                                           ActionKind::AutoMove, ActionKind::Resize, ActionKind::Paint};
    static constexpr ActionKind seldom[] = {ActionKind::NewGame, ActionKind::Restart, ActionKind::SelectGame};
    a.inner = below(10) == 0 ? seldom[below(static_cast<int>(std::size(seldom)))]
                             : often[below(static_cast<int>(std::size(often)))];
    // The helpers also set the kind, which would overwrite HoldDrag, so they fill a scratch action
    // and only its numbers are copied. Two are enough, as no inner kind chosen here carries more.
    Action numbers;
    if (a.inner == ActionKind::Tick) tick(numbers);
    else if (a.inner == ActionKind::Resize) resize(numbers);
    else if (a.inner == ActionKind::SelectGame) select(numbers);
    a.a = numbers.a;
    a.b = numbers.b;
  }

  std::mt19937 random_;
  int game_;
};

}  // namespace

std::vector<Action> randomActions(std::uint32_t seed, int game, int count) {
  ActionDice dice(seed, game);
  std::vector<Action> actions;
  // A negative count would become a huge size in the cast; it gives an empty list instead.
  actions.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) actions.push_back(dice.next());
  return actions;
}
