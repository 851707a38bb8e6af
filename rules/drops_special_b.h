#pragma once

struct Move;

// Drop rules written for one game or a pair of games. Each takes the player's
// drag (or a turn-over request) and gives the chain to carry out, newest step
// first, having made the changes its records stand for; or null, having
// changed nothing.

// Foundations only, from the one-card tableau piles.
Move* dropPolyandry(Move* move);
// Both Seahaven Towers; a run dropped on an empty cell is spread over the free cells.
Move* dropSeahaven(Move* move);
Move* dropSevenDevils(Move* move);

// The games without foundations to build on, or with a discard pile for whole suits.
Move* dropCurdsAndWhey(Move* move);
Move* dropMicrobe(Move* move);
Move* dropMrsMop(Move* move);
Move* dropScorpion(Move* move);
// Spider and Will-o-Wisp.
Move* dropSpider(Move* move);

// Games whose tableau takes only waste cards.
Move* dropFlipFlop(Move* move);
Move* dropSirTommy(Move* move);
Move* dropStrategy(Move* move);

// Terrace: the first drop chooses the foundations' base rank and deals the tableau.
Move* dropTerrace(Move* move);
