#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One player action of a random-play run. Actions name piles and cards by
// role and position, not by pixels, and are resolved against the table when
// they run: a list stays meaningful when actions before it are removed, which
// is what lets a failing list shrink.
enum class ActionKind : std::uint8_t {
  Click,        // left press and release on a card
  DoubleClick,  // press, release, double-click, release, as the window system sends them
  Drag,         // press on a card, two moves, release over a pile
  HoldDrag,     // a drag with another action done while the card is held
  Point,        // left click anywhere on the table (permille of its size)
  RawDrag,      // drag from anywhere to anywhere (permille)
  Peek,         // Shift + right button on a card
  MiddlePeek,   // middle button on a card
  RightUndo,    // right button on a card: undo
  Undo,         // the "Undo" command
  Redo,         // the "Redo" command
  NewGame,
  Restart,
  SelectGame,
  AutoMove,  // the "AutoMove Cards" command
  Resize,
  Tick,   // timer ticks, played only while the timer runs
  Paint,  // the window repaints from the table picture
};

// Which piles a pile reference means: any pile, or one of the game's ranges.
enum class PileRole : std::uint8_t { Any, Stock, Waste, Reserve, Tableau, Foundation };

struct PileRef {
  PileRole role = PileRole::Any;
  int n = 0;  // taken modulo the size of the range; an empty range falls back to any pile
  bool operator==(const PileRef&) const = default;
};

struct Action {
  ActionKind kind = ActionKind::Tick;
  PileRef from;          // the card's pile (clicks, drags, peeks)
  int depth = 0;         // the card's place counted from the top, modulo the pile's count
  PileRef to;            // the pile a drag aims at
  bool toBase = false;   // aim at the pile's base instead of the place of its next card
  int a = 0, b = 0, c = 0, d = 0;  // numbers: game, ticks, size, permille points
  ActionKind inner = ActionKind::Tick;  // what a held drag does while held
  bool operator==(const Action&) const = default;
};

// Whether the action is aimed at a card (it names a pile and a depth).
bool aimsAtCard(ActionKind kind);

// The text form, one action per line, for reports and replays.
std::string toText(const Action& action);
std::string toText(const std::vector<Action>& actions);
std::optional<Action> parseAction(std::string_view line);
// Lines that are empty or start with '#' are skipped; nullopt names a bad line.
std::optional<std::vector<Action>> parseActions(std::string_view text, std::string* badLine = nullptr);

// A list of random actions that depends only on the seed, the game and the length.
std::vector<Action> randomActions(std::uint32_t seed, int game, int count);

// Patterns a run can be told to leave out, for faults already known and being
// mended: the action is then played without that part.
struct SoakLimits {
  bool commandsWhileHeld = true;   // Undo and Redo while a card is held
  bool dropsOnFlyingPiles = true;  // releases aimed at a pile with cards in the air
};
