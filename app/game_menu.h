/*
 * Holds the constant table behind the game menu, in which an entry's position is the game's index.
 * GameMenuPanel walks the table in step with its list of actions, so the order decides both which
 * entry belongs to which action and where it appears. GameCount fixes the size: one entry too many
 * does not compile, but one too few leaves a last entry of null pointers.
 */
#pragma once
#include <array>

#include "games/game_def.h"

// One game's entry in the "&Select Game" menu, in game-index order.
struct GameMenuEntry {
  const char* component;  // the item's name
  const char* caption;
  // Neighbours with the same caption share one sub-menu, as Demon and Reno do; the same caption
  // after a gap would start a second one.
  const char* subMenu;    // caption of the sub-menu it sits in, or null
};

// Positions count from 0: Accordion is 0, Demon 10, Idiot 18. Adding or moving an entry shifts
// those after it, so the action list and SecondColumnGame have to move along.
inline constexpr std::array<GameMenuEntry, GameCount> gameMenuEntries{{
    {"AccordMItm", "Accordion", nullptr},
    {"AuldLangSyneMItm", "Auld Lang Syne", "Auld Lang Syne"},
    {"TamOShanterMItm", "Tam O'Shanter", "Auld Lang Syne"},
    {"BakersMItm", "Baker's Dozen", nullptr},
    {"CastleMItm", "Beleaguered Castle", nullptr},
    {"BouquetMItm", "Bouquet", nullptr},
    {"CalculationMItm", "Calculation", nullptr},
    {"CradleMItm", "Cat's Cradle", nullptr},
    {"ClubMItm", "Club", nullptr},
    {"CornersMItm", "Corners", nullptr},
    {"DemonMItm", "Demon", "Demon"},
    {"RenoMItm", "Reno", "Demon"},
    {"FortyMItm", "Forty Thieves", "Forty Thieves"},
    {"FortyGraceMItm", "Forty Thieves (w/ grace)", "Forty Thieves"},
    {"IndianMItm", "Indian Solvane", "Forty Thieves"},
    {"GapsMItm", "Gaps", nullptr},
    {"GolfMItm", "Golf", nullptr},
    {"HeadsMItm", "Heads and Tails", nullptr},
    {"IdiotMItm", "Idiot", nullptr},
    {"InterMItm", "Interregnum", nullptr},
    {"KlonMItm", "Klondike", "Klondike"},
    {"Agnes1MItm", "Agnes I", "Klondike"},
    {"Agnes2MItm", "Agnes II", "Klondike"},
    {"MilliganMItm", "Miss Milligan", nullptr},
    {"PolyMItm", "Polyandry", nullptr},
    {"PyramidMItm", "Pyramid", nullptr},
    {"ScroogeMItm", "Scrooge", nullptr},
    {"TowersWideMItm", "Seahaven Towers (wide)", "Seahaven Towers"},
    {"TowersMItm", "Seahaven Towers (narrow)", "Seahaven Towers"},
    {"DevilsMItm", "Seven Devils", nullptr},
    {"ShamMItm", "Shamrocks", nullptr},
    {"CurdsMItm", "Curds and Whey", "Spider"},
    {"MicrobeMItm", "Microbe", "Spider"},
    {"MrsMopMItm", "Mrs. Mop", "Spider"},
    {"ScorpionMItm", "Scorpion", "Spider"},
    {"SpiderMItm", "Spider", "Spider"},
    {"WispMItm", "Will-o-Wisp", "Spider"},
    {"FlipFlopMItm", "Flip-Flop", "Strategy"},
    {"TommyMItm", "Sir Tommy", "Strategy"},
    {"StrategyMItm", "Strategy", "Strategy"},
    {"SultanMItm", "Sultan", nullptr},
    {"TerraceMItm", "Terrace", nullptr},
}};

// The item that starts the menu's second column.
inline constexpr int SecondColumnGame = 18;  // "Idiot"
