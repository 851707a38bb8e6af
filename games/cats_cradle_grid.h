#pragma once

// Cat's Cradle plays on a 4 by 4 grid of piles 2..17: cell = pile - 2,
// row = cell / 4, column = cell % 4.
inline constexpr int CatsCradleFirstCell = 2;
inline constexpr int CatsCradleLastCell = 17;
inline constexpr int CatsCradleSide = 4;

// Per cell, the piles on its two diagonals at any distance (the cell itself
// excluded), in the order a click tries them; each row ends with 0. Shared
// with the grid's drop rule, which defines it.
extern const int catsCradleDiagonals[16][6];

inline constexpr bool isCatsCradleCell(int pile) { return CatsCradleFirstCell <= pile && pile <= CatsCradleLastCell; }
inline constexpr int catsCradleRow(int pile) { return (pile - CatsCradleFirstCell) / CatsCradleSide; }
inline constexpr int catsCradleColumn(int pile) { return (pile - CatsCradleFirstCell) % CatsCradleSide; }
