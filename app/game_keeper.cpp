#include "app/game_keeper.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/saved_game_text.h"
#include "persist/saved_game_file.h"
#include "persist/settings_file.h"
#include "platform/application.h"
#include "platform/window.h"

namespace {
// While cards fly, the piles show neither the old nor the new position.
constexpr int FlightWaitMs = 50;
}  // namespace

GameKeeper::GameKeeper() {
  settleTimer_.setSingleShot(true);
  connect(&settleTimer_, &QTimer::timeout, this, &GameKeeper::settle);
  if (statsStore) written_ = statsStore->records;
#ifndef QT_NO_SESSIONMANAGER
  // The desktop session is ending: it may not wait for the program to quit.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { saveNow(); });
#endif
}

GameKeeper::~GameKeeper() {
  if (cardTable && watching_) cardTable->history->changed = nullptr;
}

bool GameKeeper::resume(const StartRequest& start, std::uint32_t startSecond) {
  CardTable& t = *cardTable;
  if (start.namesADeal() || !t.resumeAtStart) return false;
  const auto text = loadSavedGame();
  if (!text) return false;
  const int settingsGame = t.gameIndex;
  std::string error;
  const SavedGameFault fault = readSavedGame(t, *text, error);
  if (fault == SavedGameFault::None && t.touched && !t.endAnnounced) {
    // The title names the saved deal's number, known only now.
    if (Window* w = mainWindow()) w->setCaption(t.gameName);
    return true;
  }
  if (fault != SavedGameFault::None) report(error, setSavedGameAside());
  // Whatever the save laid down goes: the start is what it would have been.
  t.selectGame(settingsGame);
  t.numberDecks(startSecond);
  return false;
}

void GameKeeper::report(const std::string& reason, const std::string& aside) {
  std::string text = "The saved game could not be brought back: " + reason + ".\n\n";
  text += aside.empty() ? std::string("It could not be moved aside either.")
                        : "It was kept as \"" + aside + "\" beside the settings file.";
  text += " A new game is dealt.";
  // Shown once the window is up, over the new deal.
  QTimer::singleShot(0, this, [text] { app::messageBox(text, "Solvane", app::MbIconExclamation); });
}

void GameKeeper::watch() {
  if (!cardTable) return;
  watching_ = true;
  cardTable->history->changed = [this] { changed(); };
}

void GameKeeper::changed() {
  if (onChange) onChange();
  pending_ = true;
  if (!settleTimer_.isActive()) settleTimer_.start(0);
}

void GameKeeper::settle() {
  if (!cardTable) return;
  if (cardTable->animating || cardTable->drag) {
    settleTimer_.start(FlightWaitMs);
    return;
  }
  saveGame();
  writeStatisticsIfChanged();
}

void GameKeeper::saveGame() {
  pending_ = false;
  const CardTable& t = *cardTable;
  // A saved game is always a touched one, so it is counted as played already
  // and a resume counts nothing; a deal that is over or untouched is not kept.
  if (!t.touched || t.endAnnounced) removeSavedGame();
  else storeSavedGame(writeSavedGame(t));
}

void GameKeeper::writeStatisticsIfChanged() {
  // An untouched deal's "played" is taken back when it is left, so only a
  // touched deal's counts are the ones to keep.
  if (!statsStore || !cardTable->touched || statsStore->records == written_) return;
  if (writeSettings()) written_ = statsStore->records;
}

void GameKeeper::finish() {
  if (!cardTable) return;
  settleTimer_.stop();
  if (watching_) {
    cardTable->history->changed = nullptr;
    watching_ = false;
  }
  // Only a change is saved: a start that did nothing leaves the saved game
  // of an earlier one alone. Cards still in the air are not landed (that
  // could end the deal with a message while the program closes): the game
  // stays as it was saved before they took off.
  if (pending_ && !cardTable->animating && !cardTable->drag) saveGame();
}

void GameKeeper::saveNow() {
  if (!cardTable || !statsStore) return;
  if (!cardTable->animating && !cardTable->drag) saveGame();
  const bool untouched = !cardTable->touched;
  if (untouched) uncountPlayed();
  if (writeSettings()) written_ = statsStore->records;
  if (untouched) countPlayed();
}
