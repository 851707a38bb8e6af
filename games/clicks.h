#pragma once

struct Card;
struct Move;

// The click rules: what a click or double-click on a card means in a game.
// Each carries the action out at once and returns the chain of records of
// everything it did, newest first, or null having changed nothing.

Move* clickGeneric(Card* card);
Move* clickAgnes(Card* card);
Move* clickFortyGrace(Card* card);
Move* clickCalculation(Card* card);
Move* clickClub(Card* card);
Move* clickCorners(Card* card);
Move* clickCurdsAndWhey(Card* card);
Move* clickDemon(Card* card);
Move* clickReno(Card* card);
Move* clickHeadsAndTails(Card* card);
Move* clickIdiot(Card* card);
Move* clickIndian(Card* card);
Move* clickScrooge(Card* card);
Move* clickScorpion(Card* card);
Move* clickSevenDevils(Card* card);
Move* clickFlipFlop(Card* card);
Move* clickSirTommy(Card* card);
Move* clickStrategy(Card* card);
Move* clickSultan(Card* card);

// The generic rule with its step that sends a card home replaced; the
// default step is sendBest over the foundations with a point for the move.
using SendHomeStep = Move* (*)(Card* card);
Move* clickGenericWith(Card* card, SendHomeStep sendHome);
