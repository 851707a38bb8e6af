#pragma once
#include <string>
#include <vector>

struct Card;
class CardTable;

// What undo and redo must give back exactly: every pile's cards in order with
// their faces, every pile's pass counter and the score where the history
// keeps it.
struct TableState {
  struct PileState {
    std::vector<const Card*> cards;
    std::vector<int> faceDown;
    int passes = 0;
    bool operator==(const PileState&) const = default;
  };
  int game = -1;
  std::vector<PileState> piles;
  int score = 0;
  bool operator==(const TableState&) const = default;
};

TableState tableState(const CardTable& table);
// Where two states first differ, in words; empty when they are equal.
std::string difference(const TableState& wanted, const TableState& found);

// Whether the game keeps its score as the sum of its history's score steps;
// the games that recompute the score from the table at every check do not.
bool scoreFollowsHistory(const CardTable& table);
// The score steps of the chains that can be undone.
int undoableScoreSteps(const CardTable& table);

// The checks that hold after every action: each card of the deck lies on
// exactly one pile, where the pile says, or is in the air (dragged or
// flying); only cards of the deck in play are on the table; no pile holds
// more than it may; a pile without flights plans exactly what it holds; the
// flights and the busy counts agree. Cards the deal left out of play (Gaps
// takes its Aces out) must stay out. Returns what is wrong, or empty.
std::string tableFaults(const CardTable& table, const std::vector<const Card*>& outOfPlay);
// The cards of the deck in play that lie on no pile and are not in the air.
std::vector<const Card*> cardsOutOfPlay(const CardTable& table);
