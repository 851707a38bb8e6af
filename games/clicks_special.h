#pragma once

struct Card;
struct Move;

// The click rules of the games with mechanics of their own. Like the others
// each carries its action out at once and returns the chain of records of
// everything it did, newest first, or null having changed nothing (Pyramid's
// pick and the Gaps score aside, which no record carries).

Move* clickAccordion(Card* card);
Move* clickCatsCradle(Card* card);
Move* clickGaps(Card* card);
Move* clickInterregnum(Card* card);
Move* clickPolyandry(Card* card);
Move* clickPyramid(Card* card);
Move* clickTerrace(Card* card);

// Gaps: the cards already in their final place, the length of each row's run
// from a Two in its first cell, summed over the four rows (48 when won).
int gapsRunTotal();
