#include "games/game_def.h"

#include "games/clicks.h"
#include "games/deals.h"
#include "rules/rules.h"

// The rule callbacks by game index, one row per game. A null entry is a rule
// the game does not have (or that is not wired up yet); the card table treats
// it as absent.
const GameCallbacks gameCallbacks[GameCount] = {
    /*  0 Accordion */
    {.deal = dealAllToStock, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  1 Auld Lang Syne */
    {.deal = dealAuldLangSyne, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  2 Tam O'Shanter */
    {.deal = dealAuldLangSyne, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  3 Baker's Dozen */
    {.deal = dealBakersDozen, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  4 Beleaguered Castle */
    {.deal = dealCastle, .clickMove = clickGeneric, .checkDrop = dropFreeSpace, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  5 Bouquet */
    {.deal = dealBouquet, .clickMove = clickGeneric, .checkDrop = dropFreeSpace, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  6 Calculation */
    {.deal = dealCalculation, .clickMove = clickCalculation, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  7 Cat's Cradle */
    {.deal = dealOneEach, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  8 Club */
    {.deal = dealClub, .clickMove = clickClub, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /*  9 Corners */
    {.deal = dealCorners, .clickMove = clickCorners, .checkDrop = dropCorners, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 10 Demon */
    {.deal = dealDemon, .clickMove = clickDemon, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 11 Reno */
    {.deal = dealReno, .clickMove = clickReno, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 12 Forty Thieves */
    {.deal = dealForty, .clickMove = clickGeneric, .checkDrop = dropFreeSpace, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 13 Forty Thieves (w/ grace) */
    {.deal = dealForty, .clickMove = clickFortyGrace, .checkDrop = dropFreeSpace, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 14 Indian Solvane */
    {.deal = dealIndian, .clickMove = clickIndian, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 15 Gaps */
    {.deal = dealGaps, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 16 Golf */
    {.deal = dealGolf, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 17 Heads and Tails */
    {.deal = dealHeadsAndTails, .clickMove = clickHeadsAndTails, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 18 Idiot */
    {.deal = dealOneEach, .clickMove = clickIdiot, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 19 Interregnum */
    {.deal = dealInterregnum, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 20 Klondike */
    {.deal = dealKlondike, .clickMove = clickGeneric, .checkDrop = dropKlondike, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 21 Agnes I */
    {.deal = dealAgnes, .clickMove = clickAgnes, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 22 Agnes II */
    {.deal = dealAgnes, .clickMove = clickAgnes, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 23 Miss Milligan */
    {.deal = dealOneEach, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 24 Polyandry */
    {.deal = dealPolyandry, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 25 Pyramid */
    {.deal = dealPyramid, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 26 Scrooge */
    {.deal = dealScrooge, .clickMove = clickScrooge, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 27 Seahaven Towers (wide) */
    {.deal = dealSeahavenWide, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 28 Seahaven Towers (narrow) */
    {.deal = dealSeahavenNarrow, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 29 Seven Devils */
    {.deal = dealSevenDevils, .clickMove = clickSevenDevils, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 30 Shamrocks */
    {.deal = dealShamrocks, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 31 Curds and Whey */
    {.deal = dealFourEach, .clickMove = clickCurdsAndWhey, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 32 Microbe */
    {.deal = dealMicrobe, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 33 Mrs. Mop */
    {.deal = dealEightEach, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 34 Scorpion */
    {.deal = dealScorpion, .clickMove = clickScorpion, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 35 Spider */
    {.deal = dealSpider, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 36 Will-o-Wisp */
    {.deal = dealWillOWisp, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 37 Flip-Flop */
    {.deal = dealFlipFlop, .clickMove = clickFlipFlop, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 38 Sir Tommy */
    {.deal = dealAllToStock, .clickMove = clickSirTommy, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 39 Strategy */
    {.deal = dealAllToStock, .clickMove = clickStrategy, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 40 Sultan */
    {.deal = dealSultan, .clickMove = clickSultan, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
    /* 41 Terrace */
    {.deal = dealTerrace, .clickMove = nullptr, .checkDrop = nullptr, .autoMove = nullptr, .isWon = nullptr, .announceEnd = nullptr},
};
