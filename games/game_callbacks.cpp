#include "games/game_def.h"

#include "games/clicks.h"
#include "games/clicks_special.h"
#include "games/deals.h"
#include "rules/auto_moves.h"
#include "rules/drops_special.h"
#include "rules/drops_special_b.h"
#include "rules/end_of_game.h"
#include "rules/rules.h"

// The rule callbacks by game index, one row per game. A null entry is a rule
// the game does not have (or that is not wired up yet); the card table treats
// it as absent.
const GameCallbacks gameCallbacks[GameCount] = {
    /*  0 Accordion */
    {.deal = dealAllToStock, .clickMove = clickAccordion, .checkDrop = dropAccordion, .autoMove = autoAccordion, .isWon = wonAccordion, .announceEnd = announceGeneric, .autoMoveJoinsAction = true},
    /*  1 Auld Lang Syne */
    {.deal = dealAuldLangSyne, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = autoAny, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  2 Tam O'Shanter */
    {.deal = dealAuldLangSyne, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = autoAny, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  3 Baker's Dozen */
    {.deal = dealBakersDozen, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = autoSafe, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  4 Beleaguered Castle */
    {.deal = dealCastle, .clickMove = clickGeneric, .checkDrop = dropFreeSpace, .autoMove = autoSafe, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  5 Bouquet */
    {.deal = dealBouquet, .clickMove = clickGeneric, .checkDrop = dropFreeSpace, .autoMove = autoSafe, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  6 Calculation */
    {.deal = dealCalculation, .clickMove = clickCalculation, .checkDrop = dropCalculation, .autoMove = nullptr, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  7 Cat's Cradle */
    {.deal = dealOneEach, .clickMove = clickCatsCradle, .checkDrop = dropCatsCradle, .autoMove = nullptr, .isWon = wonCatsCradle, .announceEnd = announceGeneric},
    /*  8 Club */
    {.deal = dealClub, .clickMove = clickClub, .checkDrop = dropClub, .autoMove = autoClub, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /*  9 Corners */
    {.deal = dealCorners, .clickMove = clickCorners, .checkDrop = dropCorners, .autoMove = autoWhenReservesEmpty, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 10 Demon */
    {.deal = dealDemon, .clickMove = clickDemon, .checkDrop = dropDemon, .autoMove = autoWhenReservesEmpty, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 11 Reno */
    {.deal = dealReno, .clickMove = clickReno, .checkDrop = dropReno, .autoMove = nullptr, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 12 Forty Thieves */
    {.deal = dealForty, .clickMove = clickGeneric, .checkDrop = dropFreeSpace, .autoMove = autoSafe, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 13 Forty Thieves (w/ grace) */
    {.deal = dealForty, .clickMove = clickFortyGrace, .checkDrop = dropFreeSpace, .autoMove = autoSafe, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 14 Indian Solvane */
    {.deal = dealIndian, .clickMove = clickIndian, .checkDrop = dropIndian, .autoMove = nullptr, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 15 Gaps */
    {.deal = dealGaps, .clickMove = clickGaps, .checkDrop = nullptr, .autoMove = nullptr, .isWon = wonGaps, .announceEnd = announceGeneric},
    /* 16 Golf */
    {.deal = dealGolf, .clickMove = clickGeneric, .checkDrop = nullptr, .autoMove = nullptr, .isWon = wonGolf, .announceEnd = announceGeneric},
    /* 17 Heads and Tails */
    {.deal = dealHeadsAndTails, .clickMove = clickHeadsAndTails, .checkDrop = dropHeadsAndTails, .autoMove = nullptr, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 18 Idiot */
    {.deal = dealOneEach, .clickMove = clickIdiot, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = wonIdiot, .announceEnd = announceIdiot},
    /* 19 Interregnum */
    {.deal = dealInterregnum, .clickMove = clickInterregnum, .checkDrop = dropInterregnum, .autoMove = autoInterregnum, .isWon = wonAllFoundations, .announceEnd = announceGeneric, .autoMoveJoinsAction = true},
    /* 20 Klondike */
    {.deal = dealKlondike, .clickMove = clickGeneric, .checkDrop = dropKlondike, .autoMove = autoKlondike, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 21 Agnes I */
    {.deal = dealAgnes, .clickMove = clickAgnes, .checkDrop = dropAgnes, .autoMove = autoAgnes, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 22 Agnes II */
    {.deal = dealAgnes, .clickMove = clickAgnes, .checkDrop = dropAgnes, .autoMove = autoAgnes, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 23 Miss Milligan */
    {.deal = dealOneEach, .clickMove = clickGeneric, .checkDrop = dropMissMilligan, .autoMove = autoAny, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 24 Polyandry */
    {.deal = dealPolyandry, .clickMove = clickPolyandry, .checkDrop = dropPolyandry, .autoMove = autoPolyandry, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 25 Pyramid */
    {.deal = dealPyramid, .clickMove = clickPyramid, .checkDrop = nullptr, .autoMove = nullptr, .isWon = wonPyramid, .announceEnd = announceGeneric},
    /* 26 Scrooge */
    {.deal = dealScrooge, .clickMove = clickScrooge, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = wonScrooge, .announceEnd = announceGeneric},
    /* 27 Seahaven Towers (wide) */
    {.deal = dealSeahavenWide, .clickMove = clickGeneric, .checkDrop = dropSeahaven, .autoMove = autoAny, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 28 Seahaven Towers (narrow) */
    {.deal = dealSeahavenNarrow, .clickMove = clickGeneric, .checkDrop = dropSeahaven, .autoMove = autoAny, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 29 Seven Devils */
    {.deal = dealSevenDevils, .clickMove = clickSevenDevils, .checkDrop = dropSevenDevils, .autoMove = autoAces, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 30 Shamrocks */
    {.deal = dealShamrocks, .clickMove = clickGeneric, .checkDrop = dropGeneric, .autoMove = nullptr, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 31 Curds and Whey */
    {.deal = dealFourEach, .clickMove = clickCurdsAndWhey, .checkDrop = dropCurdsAndWhey, .autoMove = nullptr, .isWon = wonSuitRuns, .announceEnd = announceGeneric},
    /* 32 Microbe */
    {.deal = dealMicrobe, .clickMove = clickGeneric, .checkDrop = dropMicrobe, .autoMove = autoClearRuns, .isWon = wonKingRuns, .announceEnd = announceGeneric},
    /* 33 Mrs. Mop */
    {.deal = dealEightEach, .clickMove = clickGeneric, .checkDrop = dropMrsMop, .autoMove = autoClearRuns, .isWon = wonKingRuns, .announceEnd = announceGeneric},
    /* 34 Scorpion */
    {.deal = dealScorpion, .clickMove = clickScorpion, .checkDrop = dropScorpion, .autoMove = nullptr, .isWon = wonSuitRuns, .announceEnd = announceGeneric},
    /* 35 Spider */
    {.deal = dealSpider, .clickMove = clickGeneric, .checkDrop = dropSpider, .autoMove = autoClearRuns, .isWon = wonKingRuns, .announceEnd = announceGeneric},
    /* 36 Will-o-Wisp */
    {.deal = dealWillOWisp, .clickMove = clickGeneric, .checkDrop = dropSpider, .autoMove = autoClearRuns, .isWon = wonKingRuns, .announceEnd = announceGeneric},
    /* 37 Flip-Flop */
    {.deal = dealFlipFlop, .clickMove = clickFlipFlop, .checkDrop = dropFlipFlop, .autoMove = nullptr, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
    /* 38 Sir Tommy */
    {.deal = dealAllToStock, .clickMove = clickSirTommy, .checkDrop = dropSirTommy, .autoMove = autoSirTommy, .isWon = wonSirTommy, .announceEnd = announceGeneric},
    /* 39 Strategy */
    {.deal = dealAllToStock, .clickMove = clickStrategy, .checkDrop = dropStrategy, .autoMove = autoStrategy, .isWon = wonStrategy, .announceEnd = announceGeneric},
    /* 40 Sultan */
    {.deal = dealSultan, .clickMove = clickSultan, .checkDrop = dropGeneric, .autoMove = autoAny, .isWon = wonSultan, .announceEnd = announceGeneric},
    /* 41 Terrace */
    {.deal = dealTerrace, .clickMove = clickTerrace, .checkDrop = dropTerrace, .autoMove = autoTerrace, .isWon = wonAllFoundations, .announceEnd = announceGeneric},
};
