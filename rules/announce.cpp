/*
 * Turns a game's result into a message captioned with the game's name; the generic variant reports
 * losses through a function pointer that can be replaced.
 */
#include "engine/card_table.h"
#include "platform/application.h"
#include "rules/end_of_game.h"

void showLossMessageBox(const std::string& caption) { app::messageBox("You lose.", caption, app::MbOk); }

LossDialogFn showLossDialog = showLossMessageBox;

void announceGeneric(Canvas&, int result) {
  if (result == DealWon) {
    app::messageBox("You win.", cardTable->gameName, app::MbOk);
  } else if (showLossDialog) {
    showLossDialog(cardTable->gameName);
  } else {
    // Reached when the pointer is null, so a loss still gets its message.
    showLossMessageBox(cardTable->gameName);
  }
}

void announceIdiot(Canvas&, int result) {
  app::messageBox(result == DealWon ? "You win." : "You are dumb.", cardTable->gameName, app::MbOk);
}
