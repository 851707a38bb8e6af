#pragma once
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <cstdint>
#include <string>

#include "app/command_line.h"
#include "persist/stats_store.h"

// Keeps the game in progress and the statistics on disk while the program
// runs, so that no way of ending it loses a game or a count: the game is
// saved after every change of the table once it is at rest, the statistics
// as soon as play changes them, and both once more when the program ends.
class GameKeeper : public QObject {
 public:
  GameKeeper();
  ~GameKeeper() override;
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  // At start-up, before any deal: lays the saved game on the table and
  // returns true; false when there is none to bring back, the option is off
  // or the start names a deal of its own. A saved game that cannot be brought
  // back is set aside and reported, and the table is left as `startSecond`
  // and the settings make it, ready for a fresh deal.
  bool resume(const StartRequest& start, std::uint32_t startSecond);

  // From now on every change of the table's history is saved.
  void watch();
  // Saves for the last time; the table and statistics are about to go.
  void finish();
  // Saves the game and the statistics now, as they would be written at exit.
  void saveNow();

  // Also told of every change of the history, for what follows the position
  // on screen (the solver's verdict).
  std::function<void()> onChange;

 private:
  void changed();
  void settle();
  void saveGame();
  void writeStatisticsIfChanged();
  void report(const std::string& reason, const std::string& aside);

  QTimer settleTimer_;
  std::array<std::array<GameStats, GameCount>, PlayerSlots> written_{};
  bool watching_ = false;
  bool pending_ = false;  // a change not yet saved
};
