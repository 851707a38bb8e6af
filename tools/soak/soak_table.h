#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/shift_state.h"
#include "tools/soak/soak_action.h"
#include "tools/soak/table_check.h"

class QTemporaryDir;
class TSolvaneForm;
class CardTable;

// One main window on a seeded deal, played only through the window's own
// handlers and menu commands, with every check of the soak after each action.
// The window starts on a settings folder of its own that is empty, so every
// table starts from the same first run.
class SoakTable {
 public:
  SoakTable(int game, std::uint32_t seed, const SoakLimits& limits = {});
  ~SoakTable();
  SoakTable(const SoakTable&) = delete;
  SoakTable& operator=(const SoakTable&) = delete;

  // Performs the action and checks the table; returns what went wrong, or empty.
  std::string perform(const Action& action);
  // Lets every flight land, then undoes everything back to the deal and
  // redoes everything back to here, comparing both ends exactly.
  std::string finish();

  TSolvaneForm& form() { return *form_; }
  CardTable& table();

  // Counts for the report.
  int wins() const { return wins_; }
  int deals() const { return deals_; }
  int roundTrips() const { return roundTrips_; }

 private:
  void act(const Action& action);
  void press(MouseButton button, unsigned held, int x, int y, unsigned extra = 0);
  void command(ActionKind kind, int a, int b);
  void drag(const Action& action, bool hold);
  int pileOf(const PileRef& ref);
  bool cardPoint(int pile, int depth, int& x, int& y);
  void targetPoint(int pile, bool base, int& x, int& y);
  void tick(int ticks);
  std::string settle();
  std::string check();
  std::string afterAction(bool dealing);
  std::string roundTrip();
  std::string undoEverything(int& undone);
  std::string redoTimes(int times);
  void noteDeal();
  void takeBase();

  SoakLimits limits_;
  std::unique_ptr<QTemporaryDir> settings_;
  std::unique_ptr<TSolvaneForm> form_;
  TableState base_;       // what undoing everything must give back
  std::vector<const Card*> outOfPlay_;  // cards the deal left on no pile
  int baseScore_ = 0;     // the score at that point
  bool baseKnown_ = true;
  unsigned clears_ = 0;   // history clears seen so far
  int announcements_ = 0;  // ends reported in this deal
  int winMessages_ = 0;
  std::uint64_t wonAtStart_ = 0;
  int wins_ = 0, deals_ = 1, roundTrips_ = 0;
};
