#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cards/card_sizes.h"
#include "cards/pile.h"
#include "games/game_def.h"
#include "platform/bitmap.h"
#include "platform/rect.h"

#include "engine/move.h"

struct Card;
class Deck;
class CardRenderer;
class History;
class Animator;
class DropHighlight;

// The one controller of the game in progress: piles, decks, the table
// picture, the drag, the history and the flights.
class CardTable {
 public:
  // Builds both decks as a start-up does with the clock reading `startSecond`
  // seconds; without it, the clock is read once for both.
  CardTable(int deckCount, int pileCapacity);
  CardTable(int deckCount, int pileCapacity, std::uint32_t startSecond);
  ~CardTable();
  CardTable(const CardTable&) = delete;
  CardTable& operator=(const CardTable&) = delete;

  // Game set-up, layout and painting.
  bool selectGame(int index);
  void newDeal();
  // Orders both decks as a start-up at second `number` would; the next
  // newDeal deals it.
  void numberDecks(std::uint32_t number);
  // The number of the current deck order, when it has one.
  std::optional<std::uint32_t> dealNumber() const;
  void reset();
  void relayout(int width, int height);
  // relayout without the redraw, for a caller that deals and draws next.
  void layOut(int width, int height);
  void refresh();
  void redrawAll();
  void paint(Canvas& canvas);
  void drawScore(Canvas& canvas);
  int addPile(Pile* pile);
  Pile* pile(int index) const {
    return index >= 0 && index < pileCount ? piles[static_cast<size_t>(index)] : nullptr;
  }
  bool allIdle(int first, int last) const;
  bool anyBusy(int first, int last) const { return !allIdle(first, last); }

  // Redraw bookkeeping.
  void computeOverlaps();
  void addOverlaps(Pile* pile);
  bool markAbove(const class IndexList& list);
  void propagateDirty();
  void drawDirty(Canvas& canvas);

  // Mouse, drag and drop.
  Card* cardAt(int x, int y) const;
  Pile* pileAt(int x, int y, int from) const;
  void leftPress(int x, int y);
  void offerFlip(Pile* pile, Card* card);
  void beginDragTop(int x, int y, Pile* pile, Card* card);
  void beginDragRun(int x, int y, Pile* pile, Card* card);
  void dragTo(int x, int y);
  // The pile a drop of the drag at its current place would land on.
  Pile* dropTarget(const Move& drag) const;
  // dragTo without the drawing, for a window that shows the drag once per
  // display frame: the drag image's place follows the pointer, and the next
  // drawDragImage shows it there and restores what it left since last drawn.
  void moveDrag(int x, int y);
  bool dragImageBehind() const;  // the drag moved since its image was drawn
  void drop(int x, int y);
  void doubleClick(int x, int y);
  void rightPress(int x, int y, bool shiftDown);
  void peek(int x, int y);
  void runAutoMove();
  void checkEnd(Canvas& canvas);
  void drawDragImage(Canvas& window);
  // After the window showed the table picture whole: the drag image and the
  // drop target's outline again.
  void redrawDrag(Canvas& window);

  // Undo and redo.
  void undo();
  void redo();

  // Callback wrappers: null or 0 when the game has no such rule.
  void callDeal();
  Move* callClickMove(Card* card);
  // A pile with cards in the air takes no drop, whatever the game's rule:
  // its planned contents already hold the flights' outcome, and a card laid
  // on it now would be missing from the plan the automatic moves work from.
  // Inline: the search offers every drop through it.
  Move* callCheckDrop(Move* move) {
    if (!callbacks.checkDrop || (move && move->target && move->target->busy > 0)) return nullptr;
    return callbacks.checkDrop(move);
  }
  Move* callAutoMove(Canvas& canvas);
  int callIsWon();
  void callAnnounceEnd(Canvas& canvas, int result);

  // The window canvas, or the back buffer when there is no window.
  Canvas& windowCanvas();
  void invalidate();

  int cardSizeIndex = 0;
  int cardWidth = 51, cardHeight = 68;
  int windowLeft = 0, windowTop = 0;
  int tableWidth = 640, tableHeight = 521;
  Bitmap backBuffer;
  Bitmap rowStrip;
  Bitmap columnStrip;
  Bitmap columnScratch;
  Bitmap rowScratch;
  Move* drag = nullptr;
  CardRenderer* renderer = nullptr;
  bool animating = false;
  Animator* animator = nullptr;
  bool endAnnounced = false;
  bool touched = false;
  int pileCapacity = 64;
  int pileCount = 0;
  std::array<Pile*, MaxPiles> piles{};
  std::array<Pile*, MaxPiles> drawOrder{};
  int deckCount = 1;
  int gameIndex = -1;
  int backDesign = 55;
  bool autoMoveOn = true;
  bool highlightDrops = true;
  DropHighlight* highlight = nullptr;
  bool winnableOnly = false;  // New Game deals on until the solver proves a deal winnable
  GameCallbacks callbacks;
  Deck* oneDeck = nullptr;
  Deck* twoDecks = nullptr;
  std::string gameName, helpKeyword;
  int score = 0;
  int initialScore = 0;
  int scoreX = 0, scoreY = 0;
  TRect scoreRect{};
  // Where the score's text reached last time: a wide number runs past the
  // box, and what it left there must go with the next number.
  TRect scoreInk{};
  Deck* deck = nullptr;
  History* history = nullptr;
  std::int16_t stockPile = -1;
  std::int16_t wasteFirst = -1, wasteLast = -1;
  std::int16_t reserveFirst = -1, reserveLast = -1;
  std::int16_t tableauFirst = -1, tableauLast = -1;
  std::int16_t foundationFirst = -1, foundationLast = -1;
  std::int16_t turnCount = 1;
  bool askName = true;
  bool resumeAtStart = true;  // bring back the game in progress at the next start
  int player = 0;
  // The chain the player's action in progress put in the history: the one a
  // joining automatic move becomes part of.
  Move* actionChain = nullptr;

 private:
  bool recordAction(Move* chain);
  void deletePiles();
  void fillGreen(Canvas& canvas);
};

// The calling thread's card table, which the rules act on; the window's
// table on the GUI thread (null before the main window creates it), a
// search's own table on a search thread.
// constinit: no dynamic initialisation, so every use reads it directly.
extern constinit thread_local CardTable* cardTable;

// Table green, the colour every erase uses.
inline constexpr std::uint32_t TableGreen = 0x008000;
