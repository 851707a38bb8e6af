#include "app/solver_assist.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QWidget>
#include <chrono>
#include <malloc.h>

#include "app/game_keeper.h"
#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "platform/application.h"
#include "engine/solver/own_table.h"

namespace {

using namespace std::chrono_literals;

// What one look at a position may take in the window, and one look at a
// deal while hunting for a winnable one.
constexpr auto VerdictBudget = 5s;
constexpr auto WinnableBudget = 3s;
constexpr int HintShowMs = 1500;
constexpr int DemoStepMs = 150;
constexpr int WatchMs = 100;  // while cards fly or searches wind up

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

}  // namespace

// Frames the card a hint names and the place it goes, over the table, for a
// moment; the mouse goes through it.
class HintOutline : public QWidget {
 public:
  explicit HintOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }
  void showBoxes(std::vector<Box> boxes) {
    boxes_ = std::move(boxes);
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    show();
    raise();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The boxes are in the table's device pixels; the frame is as thick on
    // every screen.
    const double ratio = devicePixelRatioF();
    p.scale(1.0 / ratio, 1.0 / ratio);
    p.setPen(QPen(QColor(255, 215, 0), 3 * ratio));
    for (const Box& b : boxes_) p.drawRect(QRectF(b.x - 2 * ratio, b.y - 2 * ratio, b.w + 3 * ratio, b.h + 3 * ratio));
  }

 private:
  std::vector<Box> boxes_;
};

namespace {

Box cardBox(const CardTable& t, int pileIndex, int k) {
  Pile* p = t.pile(pileIndex);
  Box b{0, 0, t.cardWidth, t.cardHeight};
  if (!p) return b;
  if (k < 0 || k >= p->count) k = p->count;  // the empty place, or the next card's
  p->cardTopLeft(k, b.x, b.y);
  return b;
}

// The move to the most promising position, found on a table of this
// thread's own laid out as the window's, for a hint without a known solution.
const PlayerAction* bestLookingMove(const std::string& position, bool autoMove, PlayerAction& out) {
  const std::size_t at = position.find("\ngame ");
  if (at == std::string::npos) return nullptr;
  const std::string name = position.substr(at + 6, position.find('\n', at + 1) - at - 6);
  OwnTable own(findGame(name));
  std::string error;
  if (!readSnapshot(own.table(), position, error)) return nullptr;
  own.table().autoMoveOn = autoMove;
  CardPool pool(own.table());
  // Every move, not only those a search would try: finding a game's move to
  // take alone may play lines out for seconds, and this runs on the window's thread.
  const std::vector<PositionMove> moves = listAllMoves(own.table(), pool);
  const PositionMove* best = nullptr;
  int bestValue = 0;
  for (const PositionMove& m : moves) {
    if (m.outcome != 0 && m.outcome != 1) continue;
    const int value = m.outcome == 1 ? 1 << 30 : promise(m.after, own.table());
    if (!best || value > bestValue) {
      best = &m;
      bestValue = value;
    }
  }
  if (!best) return nullptr;
  out = firstStep(own.table(), best->action);
  return &out;
}

// The positions a solution passes through, played on a table of this
// thread's own from the position it starts at.
std::vector<std::uint64_t> keysAlong(const std::string& position, int game, bool autoMove,
                                     const std::vector<PlayerAction>& moves) {
  std::vector<std::uint64_t> keys;
  OwnTable own(game);
  std::string error;
  if (!readSnapshot(own.table(), position, error)) return keys;
  own.table().autoMoveOn = autoMove;
  for (const PlayerAction& a : moves) {
    playOnOwnTable(own.table(), a);
    keys.push_back(SearchState::capture(own.table()).key(game));
  }
  return keys;
}

}  // namespace

SolverAssist::SolverAssist(TSolvaneForm& form) : QObject(&form), form_(form) {
  setObjectName(QStringLiteral("SolverAssist"));
  QMenu* game = form.menuBar()->findChild<QMenu*>(QStringLiteral("GameMItm"));
  QMenu* options = form.menuBar()->findChild<QMenu*>(QStringLiteral("OptionsMItm"));
  if (game) {
    QAction* before = form.findItem("QuitMItm");
    auto* hint = new QAction(QStringLiteral("&Hint"), &form);
    hint->setObjectName(QStringLiteral("HintMItm"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    connect(hint, &QAction::triggered, this, &SolverAssist::HintMItmClick);
    auto* demo = new QAction(QStringLiteral("&Demo"), &form);
    demo->setObjectName(QStringLiteral("DemoMItm"));
    connect(demo, &QAction::triggered, this, &SolverAssist::DemoMItmClick);
    game->insertAction(before, hint);
    game->insertAction(before, demo);
    game->insertSeparator(before);
  }
  if (options) {
    winnable_ = new QAction(QStringLiteral("&Winnable Deals Only"), &form);
    winnable_->setObjectName(QStringLiteral("WinnableMItm"));
    winnable_->setCheckable(true);
    winnable_->setChecked(cardTable && cardTable->winnableOnly);
    connect(winnable_, &QAction::triggered, this, &SolverAssist::WinnableMItmClick);
    options->insertAction(form.findItem("DesignMItm"), winnable_);
  }

  // The verdict sits at the menu bar's right end: over the table it would
  // be one more thing to repaint with every drag and flight frame.
  verdict_ = new QLabel(form.menuBar());
  verdict_->setObjectName(QStringLiteral("VerdictLbl"));
  verdict_->setContentsMargins(0, 0, 8, 0);
  verdict_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Wide enough for the longest verdict, since the menu bar sizes its corner
  // only when it lays itself out.
  verdict_->setMinimumWidth(verdict_->fontMetrics().horizontalAdvance(QStringLiteral("Cannot be won from here")) + 16);
  form.menuBar()->setCornerWidget(verdict_, Qt::TopRightCorner);
  outline_ = new HintOutline(form.tableView());

  form.installEventFilter(this);
  form.tableView()->installEventFilter(this);
  watchTimer_.setSingleShot(true);
  connect(&watchTimer_, &QTimer::timeout, this, &SolverAssist::watch);
  if (GameKeeper* keeper = form.keeper()) keeper->onChange = [this] { watchSoon(); };
  connect(&demoTimer_, &QTimer::timeout, this, &SolverAssist::demoStep);
  // The first search starts once the table is on screen: a search thread
  // competing with the start-up delays the first paint.
}

SolverAssist::~SolverAssist() {
  retire();
  for (auto& w : retiring_) {
    w->cancel->store(true);
    if (w->thread.joinable()) w->thread.join();
  }
}

QString SolverAssist::verdict() const { return verdict_->text(); }

std::uint64_t SolverAssist::currentKey() const {
  if (!cardTable || cardTable->animating || cardTable->drag || cardTable->gameIndex < 0) return 0;
  return SearchState::capture(*cardTable).key(cardTable->gameIndex) | 1;
}

// After every move (and every deal) the verdict of the new position: the
// known solution goes on when the player followed it, else a new search.
void SolverAssist::watch() {
  bool joined = false;
  for (auto it = retiring_.begin(); it != retiring_.end();) {
    if ((*it)->done->load()) {
      (*it)->thread.join();
      it = retiring_.erase(it);
      joined = true;
    } else {
      ++it;
    }
  }
  // A search leaves megabytes of freed tables in its thread's heap; hand
  // them back once no search runs, or an idle window keeps them.
  if (joined && retiring_.empty() && !worker_) malloc_trim(0);
  // Looked at again only while something is still to come: cards in the
  // air or held, or searches to wind up; an idle table wakes nothing.
  if (!retiring_.empty() || (cardTable && (cardTable->animating || cardTable->drag))) watchTimer_.start(WatchMs);
  if (hunting_) return;
  const std::uint64_t key = currentKey();
  if (key == 0 || key == solvingKey_) return;
  for (std::size_t i = 0; i < planKeys_.size(); ++i)
    if (planKeys_[i] == key) {
      plan_.erase(plan_.begin(), plan_.begin() + static_cast<std::ptrdiff_t>(i + 1));
      planKeys_.erase(planKeys_.begin(), planKeys_.begin() + static_cast<std::ptrdiff_t>(i + 1));
      solvingKey_ = key;
      planStart_ = key;
      retire();
      showVerdict(QString::fromUtf8(verdictText(Verdict::Won)));
      return;
    }
  startSolving(key);
}

void SolverAssist::startSolving(std::uint64_t key) {
  retire();
  plan_.clear();
  planKeys_.clear();
  solvingKey_ = key;
  thinking_ = true;
  known_ = Verdict::Unknown;
  showVerdict(QStringLiteral("Thinking..."));
  const std::string position = writeSnapshot(*cardTable);
  const bool autoMove = cardTable->autoMoveOn;
  const int game = cardTable->gameIndex;
  const std::uint64_t generation = ++generation_;
  worker_ = std::make_unique<Worker>();
  worker_->thread = std::thread([this, position, autoMove, game, generation, key, cancel = worker_->cancel,
                                 done = worker_->done] {
    SolveBudget budget;
    budget.time = VerdictBudget;
    SolveResult result = solvePosition(position, autoMove, budget, cancel.get());
    std::vector<std::uint64_t> keys;
    if (result.verdict == Verdict::Won && !cancel->load()) keys = keysAlong(position, game, autoMove, result.moves);
    if (!cancel->load())
      QMetaObject::invokeMethod(
          this,
          [this, generation, key, result = std::move(result), keys = std::move(keys)] {
            if (generation != generation_) return;
            planKeys_ = keys;
            planStart_ = key;
            solved(generation, result);
          },
          Qt::QueuedConnection);
    done->store(true);
  });
}

// The search under way is told to stop and left to finish on its own.
void SolverAssist::retire() {
  if (!worker_) return;
  worker_->cancel->store(true);
  retiring_.push_back(std::move(worker_));
  thinking_ = false;
}

void SolverAssist::solved(std::uint64_t, const SolveResult& result) {
  thinking_ = false;
  known_ = result.verdict;
  plan_ = result.verdict == Verdict::Won ? result.moves : std::vector<PlayerAction>{};
  if (plan_.size() != planKeys_.size()) planKeys_.assign(plan_.size(), 0);
  if (worker_) {
    retiring_.push_back(std::move(worker_));
  }
  showVerdict(QString::fromUtf8(verdictText(result.verdict)));
  watchSoon();  // winds up the finished search
}

void SolverAssist::showVerdict(const QString& text) {
  verdict_->setText(text);
  verdict_->show();
}

void SolverAssist::watchSoon() {
  if (!watchTimer_.isActive()) watchTimer_.start(0);
}

const PlayerAction* SolverAssist::plannedMove() {
  const std::uint64_t key = currentKey();
  if (key == 0 || key != planStart_ || plan_.empty()) return nullptr;
  return &plan_.front();
}

void SolverAssist::HintMItmClick() {
  if (!cardTable || cardTable->animating) return;
  watch();
  PlayerAction best;
  const PlayerAction* move = plannedMove();
  if (!move) move = bestLookingMove(writeSnapshot(*cardTable), cardTable->autoMoveOn, best);
  if (!move) {
    app::messageBox("No moves left.", cardTable->gameName, app::MbOk);
    return;
  }
  std::vector<Box> boxes{cardBox(*cardTable, move->pile, move->card)};
  if (move->kind == PlayerAction::Drag) boxes.push_back(cardBox(*cardTable, move->target, -1));
  if (move->thenPile >= 0) boxes.push_back(cardBox(*cardTable, move->thenPile, move->thenCard));
  outline_->showBoxes(std::move(boxes));
  QTimer::singleShot(HintShowMs, outline_, &QWidget::hide);
}

void SolverAssist::DemoMItmClick() {
  if (!cardTable) return;
  demo_ = true;
  demoTimer_.start(DemoStepMs);
}

void SolverAssist::stopDemo() {
  demo_ = false;
  demoTimer_.stop();
}

// One move of the solution whenever the cards are still; the demo ends when
// the deal is won or no solution is known.
void SolverAssist::demoStep() {
  if (!cardTable) return stopDemo();
  if (cardTable->animating) return;
  watch();
  if (cardTable->callIsWon() != 0) return stopDemo();
  if (thinking_) return;
  const PlayerAction* move = plannedMove();
  if (!move) return stopDemo();
  const PlayerAction next = *move;
  if (!playOnScreen(*cardTable, next)) stopDemo();
}

void SolverAssist::WinnableMItmClick() {
  if (!cardTable) return;
  cardTable->winnableOnly = !cardTable->winnableOnly;
  winnable_->setChecked(cardTable->winnableOnly);
}

bool SolverAssist::dealWinnable() {
  if (!cardTable || !cardTable->winnableOnly) return false;
  retire();
  hunting_ = true;
  QProgressDialog progress(QStringLiteral("Looking for a winnable deal..."), QStringLiteral("&Stop"), 0, 0, &form_);
  progress.setObjectName(QStringLiteral("WinnableDlg"));
  progress.setWindowTitle(QString::fromStdString(cardTable->gameName));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  for (int passed = 0;; ++passed) {
    cardTable->deck->shuffle();
    cardTable->newDeal();
    const std::string position = writeSnapshot(*cardTable);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    SolveResult result;
    const bool autoMove = cardTable->autoMoveOn;
    std::thread search([&, cancel, done, autoMove] {
      SolveBudget budget;
      budget.time = WinnableBudget;
      result = solvePosition(position, autoMove, budget, cancel.get());
      done->store(true);
    });
    while (!done->load()) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      if (progress.wasCanceled()) cancel->store(true);
    }
    search.join();
    if (result.verdict == Verdict::Won || progress.wasCanceled()) {
      hunting_ = false;
      return true;
    }
    progress.setLabelText(QStringLiteral("Looking for a winnable deal... (%1 passed over)").arg(passed + 1));
  }
}

bool SolverAssist::eventFilter(QObject* watched, QEvent* event) {
  if (!tableShown_ && event->type() == QEvent::Paint && watched == form_.tableView()) {
    tableShown_ = true;
    QTimer::singleShot(0, this, &SolverAssist::watch);  // after this paint
  }
  if (demo_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
    stopDemo();
    return true;  // the key or click that ends the demo does nothing else
  }
  return QObject::eventFilter(watched, event);
}
