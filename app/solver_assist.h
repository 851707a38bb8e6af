#pragma once
#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/solver/solver.h"

class QAction;
class QLabel;
class TSolvaneForm;
class HintOutline;

// What the solver does for the player in the window: the verdict beside the
// score, Hint, Demo and Winnable Deals Only. The search runs on a thread of
// its own on its own table, started afresh whenever the position changes; the
// window never waits for it.
class SolverAssist : public QObject {
  Q_OBJECT
 public:
  explicit SolverAssist(TSolvaneForm& form);
  ~SolverAssist() override;

  void HintMItmClick();
  void DemoMItmClick();
  void WinnableMItmClick();

  // With Winnable Deals Only on, deals on from the generator (as New Game
  // does) until the solver proves a deal winnable, showing how many it passed
  // over and letting the player stop; gives false (dealing nothing) with the
  // option off. The deals passed over are never counted as played.
  bool dealWinnable();

  // The verdict shown: "Can be won", "Cannot be won from here", "Thinking..."
  // or "Unknown".
  QString verdict() const;
  // Whether it is still looking at the table; never while the table is idle.
  bool watching() const { return watchTimer_.isActive(); }
  bool demoRunning() const { return demo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
  };

  void watch();
  void startSolving(std::uint64_t key);
  void retire();
  void solved(std::uint64_t generation, const SolveResult& result);
  void showVerdict(const QString& text);
  void watchSoon();
  void demoStep();
  void stopDemo();
  // The position's key on the window's table, or 0 while cards are in the air.
  std::uint64_t currentKey() const;
  // The next move of the known solution from here, when there is one.
  const PlayerAction* plannedMove();

  TSolvaneForm& form_;
  QLabel* verdict_ = nullptr;
  HintOutline* outline_ = nullptr;
  QAction* winnable_ = nullptr;
  QTimer watchTimer_, demoTimer_;
  std::unique_ptr<Worker> worker_;
  std::vector<std::unique_ptr<Worker>> retiring_;
  std::uint64_t generation_ = 0;
  std::uint64_t solvingKey_ = 0;  // the position being (or last) solved
  bool thinking_ = false;
  Verdict known_ = Verdict::Unknown;
  // A solution from a position passed on the way: the moves and, for each,
  // the position it leads to.
  std::vector<PlayerAction> plan_;
  std::vector<std::uint64_t> planKeys_;
  std::uint64_t planStart_ = 0;
  bool demo_ = false;
  bool hunting_ = false;  // New Game is looking for a winnable deal
  bool tableShown_ = false;  // the first search waits for the table's first paint
};
