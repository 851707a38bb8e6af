#include "cards/pile.h"

// Placeholder bodies; the pile work replaces this file.
Pile::Pile(int px, int py) : x(px), y(py) {}
void Pile::drawCard(Canvas&, Card*, int, int, int) {}
int Pile::refreshArea(Canvas&, Canvas&, int) { return 0; }
void Pile::updateBounds() {}
void Pile::getBounds(TRect& rect) const { rect = bounds; }
Card* Pile::topCard() const { return count > 0 ? cards[count - 1] : nullptr; }
int Pile::push(Card*) { return 0; }
Card* Pile::pop() { return nullptr; }
void Pile::insertBottom(Card*) {}
Card* Pile::removeBottom() { return nullptr; }
void Pile::pushPlanned(Card*) {}
Card* Pile::popPlanned() { return nullptr; }
void Pile::pushArray(Card* const*, int) {}
int Pile::popArray(Card**, int) { return 0; }
int Pile::setSpread(int u) { return spread = u; }
void Pile::setPosition(int px, int py, int u) { x = px; y = py; setSpread(u); }
void Pile::updateLabelRect() {}
void Pile::resetForDeal() {}
bool Pile::contains(int, int) { return false; }
bool Pile::overlaps(const Pile&, const Pile&) { return false; }
