#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "games/game_def.h"

struct GameStats {
  std::uint32_t won = 0;
  std::uint32_t played = 0;
  std::uint32_t extra = 0;  // carried through the settings file unchanged
  bool operator==(const GameStats&) const = default;
};

inline constexpr int PlayerSlots = 32;

// Deals played and won, per player slot and game.
class StatsStore {
 public:
  void clearPlayer(int slot);
  void clearAll();

  std::string& name(int slot) { return names[static_cast<size_t>(slot)]; }
  GameStats& record(int slot, int game) {
    return records[static_cast<size_t>(slot)][static_cast<size_t>(game)];
  }

  std::array<std::string, PlayerSlots> names{};
  std::array<std::array<GameStats, GameCount>, PlayerSlots> records{};
  // The last "played" count met a full counter and added nothing, so taking
  // that deal back must not subtract either.
  bool playedHeld = false;
};

// The one statistics store; null before the main window creates it.
extern StatsStore* statsStore;

// The counter moments of the current deal (the card table's player and game).
void countPlayed();
void uncountPlayed();
void uncountUntouched();  // takes back "played" when the deal was never touched
void countWon();
