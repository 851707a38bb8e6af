#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "platform/application.h"

// Undo and redo work from the steps' kinds, counts and piles only: they take
// whatever cards lie on top and write them back into the step, so a chain
// undone and redone as a whole restores every pile exactly. That holds only
// while no card is held in a drag: the held cards belong to no pile, and
// whatever lies under them would be taken instead, so both wait for the drop.

namespace {
void drawPile(Pile* p, Canvas& table) {
  if (p) p->draw(table, true);
}

// Takes the top `count` cards off `from` into the step and lays them on `to`.
void carry(Move& step, Pile* from, Pile* to, Canvas& table) {
  if (!from || !to) return;
  const int n = from->popArray(step.cards.data(), step.count);
  drawPile(from, table);
  to->pushArray(step.cards.data(), n);
  drawPile(to, table);
}

void flip(Move& step, Canvas& table) {
  if (step.cards.empty() || !step.cards[0]) return;
  step.cards[0]->faceDown = !step.cards[0]->faceDown;
  if (step.source) {
    step.source->dirty = 1;
    drawPile(step.source, table);
  }
}

// The whole pile is redrawn: every card of it moved one place.
void redrawWhole(Pile* p, Canvas& table) {
  p->drawnCount = 0;
  p->dirty = 1;
  drawPile(p, table);
}
}  // namespace

void CardTable::undo() {
  if (endAnnounced || drag) return;
  actionChain = nullptr;
  Move* chain = history->popUndo();
  if (!chain) {
    app::messageBox("Nothing Left to Undo.", gameName, app::MbOk);
    app::beep();
    return;
  }
  Canvas& table = backBuffer.canvas();
  for (Move* step = chain; step; step = step->next) {
    switch (step->kind) {
      case MoveCards: carry(*step, step->target, step->source, table); break;
      case MoveUnder:
        if (step->source && step->target) {
          if (Card* card = step->target->removeBottom()) step->source->push(card);
          redrawWhole(step->source, table);
        }
        break;
      case FlipCard: flip(*step, table); break;
      case PileCountUp:
        if (step->source) --step->source->passes;
        break;
      case PileCountReset:
        if (step->source) step->source->passes = 1;
        break;
      case ScoreUp:
        --score;
        drawScore(table);
        break;
    }
  }
  drawDirty(table);
  invalidate();
}

void CardTable::redo() {
  if (endAnnounced || drag) return;
  actionChain = nullptr;
  Move* chain = history->popRedo();
  if (!chain) {
    app::beep();
    return;
  }
  Move* last = nullptr;
  for (Move* step = chain; step; step = step->next) {
    step->reversed = last;
    last = step;
  }
  Canvas& table = backBuffer.canvas();
  for (Move* step = last; step; step = step->reversed) {
    switch (step->kind) {
      case MoveCards: carry(*step, step->source, step->target, table); break;
      case MoveUnder:
        if (step->source && step->target) {
          if (Card* card = step->source->pop()) step->target->insertBottom(card);
          redrawWhole(step->target, table);
        }
        break;
      case FlipCard: flip(*step, table); break;
      case PileCountUp:
        if (step->source) ++step->source->passes;
        break;
      case PileCountReset:
        if (step->source) step->source->passes = 0;
        break;
      case ScoreUp:
        ++score;
        drawScore(table);
        break;
    }
  }
  drawDirty(table);
  invalidate();
}
