#pragma once
#include <string>

struct Card;
class Canvas;
class Pile;

// What isWon answers: the deal goes on, is won, or (any other value) is lost.
inline constexpr int DealGoesOn = 0;
inline constexpr int DealWon = 1;
inline constexpr int DealLost = -1;

// The isWon variants. Each reads the card table's piles only; wonGaps and
// wonSuitRuns also recompute the score.
int wonAllFoundations();
int wonAccordion();
int wonCatsCradle();
int wonScrooge();
int wonPyramid();
int wonSultan();
int wonKingRuns();
int wonSuitRuns();
int wonGolf();
int wonIdiot();
int wonSirTommy();
int wonStrategy();
int wonGaps();

// The announceEnd variants: result is what isWon returned (never 0).
void announceGeneric(Canvas& canvas, int result);
void announceIdiot(Canvas& canvas, int result);

// Shows the loss report captioned with the game's name. It starts as a plain
// "You lose." message box; the dialogs point it at the loss dialog.
using LossDialogFn = void (*)(const std::string& caption);
extern LossDialogFn showLossDialog;
void showLossMessageBox(const std::string& caption);

// Test operations the variants share.
// No stock at all, or a stock without cards.
bool stockIsEmpty();
// Every pile in first..last (an inclusive range, -1 for none) holds no cards.
bool pilesEmpty(int first, int last);
// Every pile in first..last holds exactly 13 cards.
bool pilesFull(int first, int last);
// A non-empty pile whose cards above the bottom one are all face up, each one
// rank below the card under it (no wrap), suits free. The one-suit form,
// isSuitRunPile, is the automatic moves' (rules/auto_moves.h).
bool isRunPile(const Pile& pile);
// Some non-empty pile in first..last shows, face up, the card of card's suit
// one rank below it (no wrap).
bool fitsAnyFoundation(const Card* card, int first, int last);
