#pragma once
#include "engine/solver/settled_at_once.h"

// Accordion settled by playing every line out on the line of cards alone:
// Lost where no line leaves one card; Won where one does, with the actions
// of such a line, each chosen through the game's own rules.
Settled settleAccordion(CardTable& table, CardPool& pool, const SettleLimits& limits);
