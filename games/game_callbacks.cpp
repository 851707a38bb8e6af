#include "games/game_def.h"

// The rule callbacks by game index. A game whose rules are not wired up yet
// has none; the card table treats a null callback as absent.
const GameCallbacks gameCallbacks[GameCount] = {};
