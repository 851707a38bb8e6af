/*
 * Maps a layout letter to a newly allocated pile of the matching kind, which the caller owns.
 */
#include "cards/pile_factory.h"

#include "cards/pile_kinds.h"

Pile* makePile(char letter, int x, int y) {
  // Folds lower case to upper by arithmetic, leaving the digit 3 and other characters unchanged;
  // unknown ones end in null.
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  switch (letter) {
    case 'P': return new StackPile(x, y);
    case 'J': return new RightFanPile(x, y);
    case 'K': return new LeftTrailPile(x, y);
    case 'H': return new SqueezeFanPile(x, y);
    case 'L': return new LeftFanPile(x, y);
    case 'M': return new RightTrailPile(x, y);
    case '3': return new ThreeCardPile(x, y);
    case 'W': return new DownFanPile(x, y);
    case 'X': return new UpTrailPile(x, y);
    case 'Y': return new UpFanPile(x, y);
    case 'Z': return new DownTrailPile(x, y);
    default: return nullptr;
  }
}
