#include "cards/pile_factory.h"

// Placeholder; the pile kinds replace it.
Pile* makePile(char, int, int) { return nullptr; }
