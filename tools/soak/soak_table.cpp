/*
 * Drives a real main window through its mouse handlers, menu items and timer, and checks the table
 * after each action. The constructor makes a repeatable deal; perform() plays an action and passes
 * the result to afterAction(), which checks it against the base, the state that undoing everything
 * must lead back to. Whenever the history is cleared the base is taken afresh. Before a deal is
 * left, and in finish(), a round trip undoes everything to the base and redoes it. The window, the
 * cards and the statistics are reached through globals such as cardTable, so the order of setup
 * and teardown matters.
 */
#include "tools/soak/soak_table.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <sstream>

#include "app/main_form.h"
#include "app/shift_state.h"
#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "persist/settings_file.h"
#include "persist/stats_store.h"
#include "platform/application.h"

namespace {

// A cap on waiting, so flights that never end become a reported fault instead of a hang.
constexpr int MaxSettleTicks = 20000;

// The deck back in pack order (decks start from a clock-seeded order), then
// shuffled from the seed: the same cards on every run.
void orderDeck(Deck& deck) {
  // The pointers are gathered first because the loop at the end overwrites the deck's own slots.
  std::vector<Card*> pack;
  for (int i = 0; i < deck.size(); ++i) pack.push_back(deck.entry(i));
  std::stable_sort(pack.begin(), pack.end(),
                   [](const Card* a, const Card* b) { return a->rank * 4 + a->suit < b->rank * 4 + b->suit; });
  for (int i = 0; i < deck.size(); ++i) deck.entry(i) = pack[static_cast<size_t>(i)];
}

// Summed over all games, because a run can change games and win in any of them.
std::uint64_t wonTotal(int player) {
  std::uint64_t total = 0;
  for (int g = 0; g < GameCount; ++g) total += statsStore->record(player, g).won;
  return total;
}

bool isDeal(ActionKind kind) {
  return kind == ActionKind::NewGame || kind == ActionKind::Restart || kind == ActionKind::SelectGame;
}

}  // namespace

// The settings directory and the message handler are in place before the window is made, so it
// works with an empty temporary directory and its messages are answered at once.
SoakTable::SoakTable(int game, std::uint32_t seed, const SoakLimits& limits)
    : limits_(limits), settings_(std::make_unique<QTemporaryDir>()) {
  setSettingsDirectory(settings_->path().toStdString());
  app::setMessageHandler([this](const app::MessageRequest& m) {
    // This message answers an Undo with nothing to take back; the others count as reports of a
    // deal's end.
    if (m.text != "Nothing Left to Undo.") ++announcements_;
    if (m.text == "You win.") ++winMessages_;
    return static_cast<int>(app::IdOk);
  });
  form_ = std::make_unique<TSolvaneForm>();
  form_->setBounds(0, 0, 640, 521);
  CardTable& t = *cardTable;
  if (!t.autoMoveOn) form_->AutoMoveMItm->trigger();
  form_->GameMenuItems[static_cast<size_t>(std::clamp(game, 0, GameCount - 1))]->trigger();
  // A shuffle rearranges the order it starts from, so the same seed gives the same deal only if
  // both decks are put in order first. They are then shuffled in a fixed sequence after seeding,
  // and Restart lays out the result.
  orderDeck(*t.oneDeck);
  orderDeck(*t.twoDecks);
  seedRandom(seed);
  t.oneDeck->shuffle();
  t.twoDecks->shuffle();
  form_->findItem("RestartMItm")->trigger();
  // Read after the setup deals, so that only what happens from here on is measured.
  wonAtStart_ = wonTotal(t.player);
  clears_ = t.history->clears;
  takeBase();
}

// Must be called when nothing is left to undo, since the score and cards recorded here are what
// later undoing is compared with.
void SoakTable::takeBase() {
  base_ = tableState(*cardTable);
  baseScore_ = cardTable->score;
  baseKnown_ = true;
  outOfPlay_ = cardsOutOfPlay(*cardTable);
}

SoakTable::~SoakTable() {
  // The window goes first, while the handler and the temporary directory it may use still exist.
  // The handler captures `this` and must be removed before the object is gone.
  form_.reset();
  app::setMessageHandler(nullptr);
  setSettingsDirectory({});
}

CardTable& SoakTable::table() { return *cardTable; }

int SoakTable::pileOf(const PileRef& ref) {
  const CardTable& t = *cardTable;
  // For a range of piles 3 to 9, n = 10 gives 3 + 10 % 7 = 6. A negative first marks a range the
  // game lacks.
  auto inRange = [&](int first, int last) { return first < 0 ? -1 : first + ref.n % (last - first + 1); };
  int pile = -1;
  switch (ref.role) {
    case PileRole::Any: break;
    case PileRole::Stock: pile = t.stockPile; break;
    case PileRole::Waste: pile = inRange(t.wasteFirst, t.wasteLast); break;
    case PileRole::Reserve: pile = inRange(t.reserveFirst, t.reserveLast); break;
    case PileRole::Tableau: pile = inRange(t.tableauFirst, t.tableauLast); break;
    case PileRole::Foundation: pile = inRange(t.foundationFirst, t.foundationLast); break;
  }
  // Serves Any as well as roles without a pile: with 13 piles, n = 17 means pile 4. The result is
  // -1 only when the table has no piles.
  if (pile < 0 || pile >= t.pileCount) pile = t.pileCount > 0 ? ref.n % t.pileCount : -1;
  return pile;
}

// A point on the card `depth` places below the top that the table's hit
// test gives back as that card, or the middle of the pile's base.
bool SoakTable::cardPoint(int index, int depth, int& x, int& y) {
  CardTable& t = *cardTable;
  Pile* p = t.pile(index);
  if (!p) return false;
  const int w = t.cardWidth, h = t.cardHeight;
  if (p->count == 0) {
    p->cardTopLeft(0, x, y);
    x += w / 2;
    y += h / 2;
    return true;
  }
  // Depth 0 is the top card. In a pile of 5, depth 7 wraps to 2 and picks cards[2].
  const Card* card = p->cards[p->count - 1 - depth % p->count];
  int px = 0, py = 0;
  p->cardPosition(card, px, py);
  // The middle is tried first, then points near the edges and corners, because a card under others
  // may show only a strip.
  const int offsets[][2] = {{w / 2, h / 2}, {w / 2, 3}, {3, h / 2}, {w / 2, h - 4}, {w - 4, h / 2}, {4, 4}, {w - 4, h - 4}};
  for (const auto& o : offsets) {
    if (t.cardAt(px + o[0], py + o[1]) == card) {
      x = px + o[0];
      y = py + o[1];
      return true;
    }
  }
  // The card is covered at every point tried. Its middle is used anyway, so the press lands on
  // whatever lies there.
  x = px + w / 2;
  y = py + h / 2;
  return true;
}

void SoakTable::targetPoint(int index, bool base, int& x, int& y) {
  Pile* p = cardTable->pile(index);
  // Place 0 is the base; place `count` is where the next card would go.
  p->cardTopLeft(base ? 0 : p->count, x, y);
  x += cardTable->cardWidth / 2;
  y += cardTable->cardHeight / 2;
}

void SoakTable::tick(int ticks) {
  // The timer is asked before each tick, since a tick may stop it.
  for (int i = 0; i < ticks; ++i)
    if (form_->timer()->isActive()) form_->TimerTimer();
}

void SoakTable::command(ActionKind kind, int a, int b) {
  switch (kind) {
    case ActionKind::Undo: form_->findItem("UndoMItm")->trigger(); break;
    case ActionKind::Redo: form_->findItem("RedoMItm")->trigger(); break;
    case ActionKind::NewGame: form_->findItem("NewMItm")->trigger(); break;
    case ActionKind::Restart: form_->findItem("RestartMItm")->trigger(); break;
    case ActionKind::SelectGame:
      form_->GameMenuItems[static_cast<size_t>(std::clamp(a, 0, GameCount - 1))]->trigger();
      break;
    case ActionKind::AutoMove: form_->AutoMoveMItm->trigger(); break;
    case ActionKind::Resize: form_->setBounds(0, 0, std::clamp(a, 50, 2000), std::clamp(b, 100, 1500)); break;
    case ActionKind::Tick: tick(a); break;
    case ActionKind::Paint:
      form_->invalidate();
      form_->flushPaint();
      break;
    // Kinds that need the pointer do nothing here, so a held drag with such an inner kind is just
    // a drag.
    default: break;
  }
}

// Pressed on the card, moved half-way and then to where the dragged card's
// reference point (the middle of its first card, or of its last one when the
// source fans backwards) lies over the target's next place or its base.
void SoakTable::drag(const Action& action, bool hold) {
  CardTable& t = *cardTable;
  const int from = pileOf(action.from), to = pileOf(action.to);
  int px = 0, py = 0;
  if (from < 0 || to < 0 || !cardPoint(from, action.depth, px, py)) return;
  Pile* source = t.pile(from);
  int rx = 0, ry = 0;
  targetPoint(to, action.toBase, rx, ry);
  // (cx, cy) is the corner of the pressed card, and `lifted` is how many cards move: those from
  // the pressed one to the top, or one if the pile gives only its top card.
  int cx = px, cy = py, lifted = 1;
  if (source->count > 0) {
    const int k = source->count - 1 - action.depth % source->count;
    source->cardPosition(source->cards[k], cx, cy);
    if (!(source->dragMode & DragTop)) lifted = source->count - k;
  }
  // Keeps the pointer at the same spot on the card. With a card 70 by 96 pressed at (35, 3) inside
  // it and a target middle of (200, 300), the release is at (200, 255).
  int qx = rx - t.cardWidth / 2 + (px - cx), qy = ry - t.cardHeight / 2 + (py - cy);
  // For a backward fan the last lifted card is the reference: 3 cards with a spread of 15 move the
  // release point back by 30.
  if (source->isReversed()) {
    if (source->isHorizontal()) qx -= (lifted - 1) * source->spread;
    else qy -= (lifted - 1) * source->spread;
  }
  // Decided before the press, so skipping the whole drag leaves no card held.
  if (!limits_.dropsOnFlyingPiles && t.pile(to)->busy > 0) return;
  form_->FormMouseDown(MouseButton::Left, ssLeft, px, py);
  form_->FormMouseMove(ssLeft, (px + qx) / 2, (py + qy) / 2);
  const bool undoing = action.inner == ActionKind::Undo || action.inner == ActionKind::Redo;
  // When the limit forbids the command, the drag itself still goes on.
  if (hold && (limits_.commandsWhileHeld || !undoing)) command(action.inner, action.a, action.b);
  form_->FormMouseMove(ssLeft, qx, qy);
  form_->FormMouseUp(MouseButton::Left, 0, qx, qy);
}

// A press and release of one button at one place; `held` is the shift state
// while the button is down (its own button bit and any Shift).
void SoakTable::press(MouseButton button, unsigned held, int x, int y, unsigned extra) {
  form_->FormMouseDown(button, held | extra, x, y);
  // The button is already up on release, so its bit is dropped and only Shift is kept.
  form_->FormMouseUp(button, held & ssShift, x, y);
}

void SoakTable::act(const Action& a) {
  const int w = form_->Width(), h = form_->Height() - 41;
  int x = 0, y = 0;
  // Stays false for kinds that name no card and when there is no pile to aim at; the card actions
  // below then do nothing.
  const bool aimed = aimsAtCard(a.kind) && cardPoint(pileOf(a.from), a.depth, x, y);
  switch (a.kind) {
    case ActionKind::Click:
      if (aimed) press(MouseButton::Left, ssLeft, x, y);
      break;
    case ActionKind::DoubleClick:
      if (!aimed) break;
      press(MouseButton::Left, ssLeft, x, y);
      // Uses the point found before the first click, even if that click moved the card away.
      press(MouseButton::Left, ssLeft, x, y, ssDouble);
      break;
    case ActionKind::Drag: drag(a, false); break;
    case ActionKind::HoldDrag: drag(a, true); break;
    // Permille of the area: with a width of 640, a value of 250 gives x = 160.
    case ActionKind::Point: press(MouseButton::Left, ssLeft, a.a * w / 1000, a.b * h / 1000); break;
    case ActionKind::RawDrag: {
      const int x1 = a.a * w / 1000, y1 = a.b * h / 1000, x2 = a.c * w / 1000, y2 = a.d * h / 1000;
      form_->FormMouseDown(MouseButton::Left, ssLeft, x1, y1);
      form_->FormMouseMove(ssLeft, (x1 + x2) / 2, (y1 + y2) / 2);
      form_->FormMouseMove(ssLeft, x2, y2);
      form_->FormMouseUp(MouseButton::Left, 0, x2, y2);
      break;
    }
    case ActionKind::Peek:
      if (aimed) press(MouseButton::Right, ssRight | ssShift, x, y);
      break;
    case ActionKind::MiddlePeek:
      if (aimed) press(MouseButton::Middle, ssMiddle, x, y);
      break;
    case ActionKind::RightUndo:
      if (aimed) press(MouseButton::Right, ssRight, x, y);
      break;
    default: command(a.kind, a.a, a.b); break;
  }
}

// A fault in the round trip is returned before the action is played. A deal made inside a held
// drag gets no round trip first, because a card is in the hand by then.
std::string SoakTable::perform(const Action& action) {
  // Leaving a deal that can still be taken back: first prove that it can.
  if (isDeal(action.kind) && !cardTable->animating && !cardTable->endAnnounced && baseKnown_)
    if (std::string fault = roundTrip(); !fault.empty()) return fault;
  act(action);
  const bool dealing = isDeal(action.kind) || (action.kind == ActionKind::HoldDrag && isDeal(action.inner));
  return afterAction(dealing);
}

void SoakTable::noteDeal() {
  // The count of end reports starts again with each deal, while winMessages_ runs on through the
  // whole run.
  ++deals_;
  announcements_ = 0;
}

std::string SoakTable::afterAction(bool dealing) {
  CardTable& t = *cardTable;
  if (t.drag) return "a drag is still held after the action";
  // While the history has not been cleared the base still holds. A deal command that cleared
  // nothing ends here too and is not counted as a deal.
  if (t.history->clears == clears_) return check();
  clears_ = t.history->clears;
  if (dealing) {
    noteDeal();
    outOfPlay_ = cardsOutOfPlay(t);
  }
  // With nothing to undo or redo, the table as it stands is the new base.
  if (t.history->undoCount == 0 && !t.history->redoTop) {
    takeBase();
    return check();
  }
  // The history was cleared and has steps again (a rule's own, or the
  // automatic moves after a deal during a drag): what undoing everything
  // leads back to is found by doing it, and must lead forward again.
  baseKnown_ = false;
  // Flights must end first, because the state recorded below is compared again after the redo.
  // Until takeBase() runs, baseKnown_ is false and check() leaves the score out.
  if (std::string fault = settle(); !fault.empty()) return fault;
  if (t.endAnnounced) return {};
  const TableState here = tableState(t);
  int undone = 0;
  if (std::string fault = undoEverything(undone); !fault.empty())
    return "undoing after the history was cleared: " + fault;
  // Taken at the far end of the undo, before the way forward: with 3 steps in the history, 3 undos
  // lead here and 3 redos must restore `here`.
  takeBase();
  if (std::string fault = redoTimes(undone); !fault.empty()) return "redoing after the history was cleared: " + fault;
  if (const std::string d = difference(here, tableState(t)); !d.empty())
    return "redoing after the history was cleared: " + d;
  return check();
}

std::string SoakTable::check() {
  CardTable& t = *cardTable;
  // Faults are strung together rather than returned one at a time, so a report shows everything
  // wrong at that moment.
  std::string fault = tableFaults(t, outOfPlay_);
  if (t.animating && !form_->timer()->isActive()) fault += "cards are flying with the timer stopped; ";
  // With a base score of -52 and undoable steps adding up to 15, the score must be -37.
  if (baseKnown_ && scoreFollowsHistory(t) && t.score != baseScore_ + undoableScoreSteps(t)) {
    std::ostringstream out;
    out << "score " << t.score << " is not " << baseScore_ << " plus the history's " << undoableScoreSteps(t)
        << " score steps; ";
    fault += out.str();
  }
  // Exactly one report is due once the end is announced, and none before.
  if (announcements_ != (t.endAnnounced ? 1 : 0))
    fault += "the end of this deal was reported " + std::to_string(announcements_) + " times; ";
  // Each win message must be matched by one win in the statistics.
  const std::uint64_t won = wonTotal(t.player) - wonAtStart_;
  if (won != static_cast<std::uint64_t>(winMessages_))
    fault += std::to_string(winMessages_) + " wins were announced but " + std::to_string(won) + " counted; ";
  wins_ = winMessages_;
  return fault;
}

// Undo through the menu until nothing is left, checking after each.
std::string SoakTable::undoEverything(int& undone) {
  undone = 0;
  while (cardTable->history->undoCount > 0) {
    form_->findItem("UndoMItm")->trigger();
    ++undone;
    if (std::string fault = check(); !fault.empty()) return fault;
  }
  return {};
}

// Goes by count rather than until Redo runs out: if 3 of 10 moves were already undone, a round
// trip undoes 7 and must redo 7, leaving those 3 still to redo.
std::string SoakTable::redoTimes(int times) {
  for (int i = 0; i < times; ++i) {
    form_->findItem("RedoMItm")->trigger();
    if (std::string fault = check(); !fault.empty()) return fault;
  }
  return {};
}

std::string SoakTable::settle() {
  // Calls the timer handler directly, whether or not the timer is running, until nothing flies.
  for (int i = 0; i < MaxSettleTicks && cardTable->animating; ++i) form_->TimerTimer();
  if (cardTable->animating) return "the flights never end";
  return check();
}

// Needs a known base and no cards in flight. On success the table is back where it was, so play
// can go on from it.
std::string SoakTable::roundTrip() {
  CardTable& t = *cardTable;
  ++roundTrips_;
  const TableState end = tableState(t);
  int undone = 0;
  if (std::string fault = undoEverything(undone); !fault.empty()) return "undoing everything: " + fault;
  if (const std::string d = difference(base_, tableState(t)); !d.empty())
    return "undoing everything does not give back the deal: " + d;
  if (std::string fault = redoTimes(undone); !fault.empty()) return "redoing everything: " + fault;
  if (const std::string d = difference(end, tableState(t)); !d.empty())
    return "redoing everything does not lead back: " + d;
  return {};
}

std::string SoakTable::finish() {
  if (std::string fault = settle(); !fault.empty()) return fault;
  // A finished deal, or one whose base was never established, has nothing to be compared with, so
  // settling is its last check.
  if (cardTable->endAnnounced || !baseKnown_) return {};
  return roundTrip();
}
