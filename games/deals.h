#pragma once

// The deal of every game: each lays the current deck, in deck order, onto the
// freshly emptied piles of the selected game. They take no arguments and reach
// the table through the global card table.

// Plain tableau deals.
void dealOneEach();
void dealFourEach();
void dealEightEach();
void dealForty();
void dealIndian();
void dealKlondike();
void dealSevenDevils();
void dealAgnes();
void dealSpider();
void dealWillOWisp();
void dealScorpion();
void dealMicrobe();
void dealClub();

// King-first groups.
void dealBakersDozen();
void dealShamrocks();

// Reserves, base cards and stocks.
void dealAllToStock();
void dealBouquet();
void dealHeadsAndTails();
void dealDemon();
void dealReno();
void dealTerrace();
void dealScrooge();
void dealInterregnum();
void dealSeahavenWide();
void dealCorners();
void dealGolf();
void dealPyramid();
void dealGaps();

// Deals that pick particular cards out on the way.
void dealAuldLangSyne();
void dealCastle();
void dealCalculation();
void dealFlipFlop();
void dealSultan();
void dealPolyandry();
void dealSeahavenNarrow();
