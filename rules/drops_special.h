#pragma once

struct Move;

// Drop rules written for one game or a pair of games. Each takes the player's
// drag (or turn-over request) and gives the chain to carry out, with the
// refills, turn-overs, counter changes and score steps it attached, or null
// having changed nothing.

// Accordion: a row card onto its neighbour or the card three to its left.
Move* dropAccordion(Move* move);
// Calculation: foundations built up in steps of 1, 2, 3 and 4.
Move* dropCalculation(Move* move);
// Cat's Cradle: waste cards fill gaps; grid cards travel along lines.
Move* dropCatsCradle(Move* move);
// Club: reserve cards stay out of the tableau; runs limited by free piles.
Move* dropClub(Move* move);
// Demon: emptied tableau piles are refilled from the reserve.
Move* dropDemon(Move* move);
// Reno: whole piles move between tableau piles.
Move* dropReno(Move* move);
// Indian Solvane: single cards while the stock lasts; emptied piles refilled.
Move* dropIndian(Move* move);
// Heads and Tails: ascending and descending foundations, refills from the reserves.
Move* dropHeadsAndTails(Move* move);
// Interregnum: foundations keyed by their indicator cards.
Move* dropInterregnum(Move* move);
// Agnes I and II: empty tableau piles take runs one below the base rank.
Move* dropAgnes(Move* move);
// Miss Milligan: the reserve opens once the stock is used up.
Move* dropMissMilligan(Move* move);

// Per Cat's Cradle grid cell (pile - 2), the piles on its two diagonals,
// ending with 0; in the order the click rule tries them.
extern const int catsCradleDiagonals[16][6];
