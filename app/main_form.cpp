#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <ctime>

#include "app/deal_number_prompt.h"
#include "app/desktop_keys.h"
#include "app/device_pixels.h"
#include "app/frame_writer.h"
#include "app/game_keeper.h"
#include "app/game_menu.h"
#include "app/game_menu_panel.h"
#include "app/help_window.h"
#include "app/live_resize.h"
#include "app/solver_assist.h"
#include "app/table_view.h"
#include "cards/card.h"
#include "cards/deck.h"
#include "dialogs/about_box.h"
#include "dialogs/all_scr_dlg.h"
#include "dialogs/card_back_dlg.h"
#include "dialogs/dialog_set.h"
#include "dialogs/one_scr_dlg.h"
#include "dialogs/who_are_you_dlg.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "persist/settings_file.h"
#include "persist/stats_store.h"
#include "platform/application.h"
#include "platform/pictures.h"

// Set first thing in the constructor and cleared by the destructor; static code such as
// showLossMakingDialogs reaches the form through it.
TSolvaneForm* SolvaneForm = nullptr;

namespace {
// Not scaled by the pixel ratio: a table area of 439 logical pixels counts as 480 high at ratio 1
// and as 878 + 41 = 919 at ratio 2.
constexpr int MenuAllowance = 41;  // outer height the engine counts above the table area
}

TSolvaneForm::TSolvaneForm(QWidget* parent) : TSolvaneForm(StartRequest{}, parent) {}

// The view, the menu and both timers must exist before FormCreate, which measures the view, sets
// check marks and may start a flight through setTimerEnabled.
TSolvaneForm::TSolvaneForm(const StartRequest& start, QWidget* parent) : QMainWindow(parent), start_(start) {
  SolvaneForm = this;
  setObjectName(QStringLiteral("SolvaneForm"));
  setWindowTitle(QStringLiteral("Solvane"));
  view_ = new TableView(this);
  setCentralWidget(view_);
  // requestFrame uses FrameTimer without a test, so nothing may damage window_ until that timer is
  // made below.
  window_.onDamage = [this] { requestFrame(); };
  buildMenu();
  addDesktopKeys(*this);
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // One flight step every 50 ms. FrameTimerTimer divides by this interval to place a card between
  // two steps, so both follow a change here.
  Timer->setInterval(50);
  connect(Timer, &QTimer::timeout, this, &TSolvaneForm::TimerTimer);
  // Started by the first queued flight and stopped by the last landing, so an
  // idle table never wakes the program.
  FrameTimer = new QTimer(this);
  FrameTimer->setTimerType(Qt::PreciseTimer);
  connect(FrameTimer, &QTimer::timeout, this, &TSolvaneForm::FrameTimerTimer);
  // One display frame in whole milliseconds: 60 Hz gives 16.7 + 0.5, cut to 17, and 144 Hz gives
  // 7. The limits hold 300 Hz at 4 and 10 Hz at 50. With no usable rate the 16 from the header
  // stays.
  if (const QScreen* s = screen(); s && s->refreshRate() > 0)
    frameInterval_ = std::clamp(static_cast<int>(1000.0 / s->refreshRate() + 0.5), 4, 50);
  // Both hooks capture this form, so the destructor has to clear them.
  app::setMinimizeHook([this] { showMinimized(); });
  app::setHelpHook([this](const std::string& keyword) { HelpWindow::open(this, keyword); });
  setMainWindow(this);
  FormCreate();
  // Made once the table exists. NewMItmClick looks the assist up with findChild, so it has to be a
  // child of the form.
  new SolverAssist(*this);
  new LiveResize(*this);
}

// FormDestroy comes first, while the window can still report its position for the settings. The
// global pointers are cleared only if they still name this form, so a newer form keeps its own.
TSolvaneForm::~TSolvaneForm() {
  FormDestroy();
  if (mainWindow() == this) setMainWindow(nullptr);
  app::setMinimizeHook(nullptr);
  app::setHelpHook(nullptr);
  if (SolvaneForm == this) SolvaneForm = nullptr;
}

// The name becomes the object name that findItem searches for. A shortcutKey of 0 means no
// shortcut; any other key is combined with Ctrl.
QAction* TSolvaneForm::addItem(QMenu* menu, const char* name, const char* caption, void (TSolvaneForm::*handler)(),
                               int shortcutKey) {
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(QString::fromUtf8(name));
  if (shortcutKey) a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(shortcutKey)));
  connect(a, &QAction::triggered, this, handler);
  return a;
}

void TSolvaneForm::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  QMenu* game = bar->addMenu(QStringLiteral("&Game"));
  game->setObjectName(QStringLiteral("GameMItm"));
  addItem(game, "NewMItm", "&New Game", &TSolvaneForm::NewMItmClick, Qt::Key_N);
  addItem(game, "RestartMItm", "&Restart Game", &TSolvaneForm::RestartMItmClick, Qt::Key_R);
  addItem(game, "DealNumberMItm", "&Deal Number...", &TSolvaneForm::DealNumberMItmClick);
  addItem(game, "QuitMItm", "&Quit", &TSolvaneForm::QuitMItmClick);

  QMenu* select = bar->addMenu(QStringLiteral("&Select Game"));
  select->setObjectName(QStringLiteral("SelectMItm"));
  // The order matters: an action's place in GameMenuItems is the game index that FormCreate stores
  // as its data and that cardTable->gameIndex refers to.
  for (size_t i = 0; i < gameMenuEntries.size(); ++i) {
    // Owned by the form, so the check marks can be set before the menu has ever been opened.
    QAction* a = new QAction(QString::fromUtf8(gameMenuEntries[i].caption), this);
    a->setObjectName(QString::fromUtf8(gameMenuEntries[i].component));
    a->setCheckable(true);
    // Qt has already flipped the mark when triggered arrives. Flipping it back leaves the marks
    // right if SelectMItmClick refuses during a flight, and keeps the current game marked when it
    // is chosen again.
    connect(a, &QAction::triggered, this, [this, a] {
      a->setChecked(!a->isChecked());  // the command sets the check marks itself
      SelectMItmClick(a);
    });
    GameMenuItems.push_back(a);
  }
  GameMenuPanel::addOnFirstOpen(select, GameMenuItems);

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("OptionsMItm"));
  addItem(options, "UndoMItm", "Undo", &TSolvaneForm::UndoMItmClick, Qt::Key_Z);
  addItem(options, "RedoMItm", "Redo", &TSolvaneForm::RedoMItmClick, Qt::Key_A);
  QMenu* stats = options->addMenu(QStringLiteral("&Statistics"));
  stats->menuAction()->setObjectName(QStringLiteral("StatsMItm"));
  addItem(stats, "ThisStatsMItm", "For This Game", &TSolvaneForm::ThisStatsMItmClick);
  addItem(stats, "AllStatsMItm", "For All Games", &TSolvaneForm::AllStatsMItmClick);
  AutoMoveMItm = addItem(options, "AutoMoveMItm", "AutoMove Cards", &TSolvaneForm::AutoMoveMItmClick);
  AutoMoveMItm->setCheckable(true);
  HighlightMItm = addItem(options, "HighlightMItm", "&Highlight Drop Targets", &TSolvaneForm::HighlightMItmClick);
  HighlightMItm->setCheckable(true);
  ResumeMItm = addItem(options, "ResumeMItm", "&Resume Game at Start", &TSolvaneForm::ResumeMItmClick);
  ResumeMItm->setCheckable(true);
  addItem(options, "DesignMItm", "&Card Design", &TSolvaneForm::DesignMItmClick);
  addItem(options, "SetNameMItm", "Set Player's Name", &TSolvaneForm::SetNameMItmClick);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("HelpMItm"));
  addItem(help, "ContentsMItm", "&Contents", &TSolvaneForm::ContentsMItmClick);
  addItem(help, "HowMItm", "&How to Play...", &TSolvaneForm::HowMItmClick);
  addItem(help, "AboutMItm", "&About Solvane", &TSolvaneForm::AboutMItmClick);
}

// Searches all levels below the form; null if no action has that name.
QAction* TSolvaneForm::findItem(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name));
}

int TSolvaneForm::Width() const { return device_pixels::toDevice(view_->width(), pixelRatio()); }
int TSolvaneForm::Height() const { return device_pixels::toDevice(view_->height(), pixelRatio()) + MenuAllowance; }
double TSolvaneForm::pixelRatio() const { return view_->devicePixelRatioF(); }
int TSolvaneForm::Left() const { return x(); }
int TSolvaneForm::Top() const { return y(); }

// The given height includes MenuAllowance, not the real menu bar. For 640 x 480 with a menu bar 25
// high, the window becomes 480 - 41 + 25 = 464 high and the view 439. Sizes below 50 x 100 are
// raised to that, matching the view's minimum of 50 x 59.
void TSolvaneForm::setBounds(int left, int top, int width, int height) {
  move(left, top);
  const int extra = menuBar()->sizeHint().height();
  resize(std::max(width, 50), std::max(height, 100) - MenuAllowance + extra);
  // Offscreen and hidden windows apply the size at once; lay out the central
  // view too so the table size is right before the first show.
  view_->resize(std::max(width, 50), std::max(height, 100) - MenuAllowance);
  // A hidden widget gets its resize event only when shown; lay out now.
  if (!view_->isVisible()) FormResize();
}

// The steps depend on each other: geometry, then settings, then the game asked for at start, then
// resuming, and only then layout and drawing. While creating_ is set, FormResize adjusts the
// window picture but leaves the table alone.
void TSolvaneForm::FormCreate() {
  firstShow_ = true;
  creating_ = true;
  view_->setAttribute(Qt::WA_OpaquePaintEvent);
  view_->setMinimumSize(50, 100 - MenuAllowance);

  const auto clock = start_.clockSecond.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
  // A deal given at start takes precedence over the clock, and a given clock second over the
  // system time. The result goes both to the new table and to resume.
  const std::uint32_t startSecond = start_.deal.value_or(clock);
  cardTable = new CardTable(1, 64, startSecond);
  cardTable->tableWidth = Width();
  cardTable->tableHeight = Height();
  statsStore = new StatsStore;

  removeStaleSaves();
  // Used as they are unless readWindowGeometry replaces them.
  int left = 0, top = 0, width = 640, height = 480;
  readWindowGeometry(left, top, width, height);
  setBounds(left, top, width, height);

  // SelectMItmClick reads this index back to know which game was chosen.
  for (size_t i = 0; i < GameMenuItems.size(); ++i) GameMenuItems[i]->setData(static_cast<int>(i));

  // On failure the first-run settings are written and then read, so the values reach the table the
  // same way as on later starts.
  if (!readSettings()) {
    writeFirstRunSettings();
    readSettings();
  }
  if (const SettingsFiles files = settingsFiles(); files.keptUnreadable)
    app::messageBox("Couldn't read the INI file " + settingsFilePath() +
                        ". It is kept as it is; the settings are saved to " + files.write + " instead.",
                    "Solvane Error", app::MbIconExclamation);
  // After the settings are read, so that the game asked for at start is the one that stands.
  if (start_.game) cardTable->selectGame(*start_.game);
  keeper_ = std::make_unique<GameKeeper>();

  emptyCard = new Card(EmptyCardRank, EmptyCardRank);
  gapCard = new Card(GapCardRank, GapCardRank);
  const bool resumed = keeper_->resume(start_, startSecond);

  // Marks are copied from the table only now, after settings, start request and resume have all
  // been applied. A negative gameIndex means there is no game to mark.
  AutoMoveMItm->setChecked(cardTable->autoMoveOn);
  HighlightMItm->setChecked(cardTable->highlightDrops);
  ResumeMItm->setChecked(cardTable->resumeAtStart);
  if (cardTable->gameIndex >= 0) GameMenuItems[static_cast<size_t>(cardTable->gameIndex)]->setChecked(true);

  // Laid out and drawn once: a fresh deal draws the whole table anyway.
  cardTable->layOut(Width(), Height());
  // Cleared before the first drawing, so a resize from here on lays the table out again.
  creating_ = false;
  if (resumed) cardTable->redrawAll();
  else cardTable->newDeal();
  cardTable->refresh();
  if (!resumed) countPlayed();  // a resumed game was counted when it was dealt
  keeper_->watch();
}

// Runs at every show event, but only the first one counts. If the first paint came before it,
// firstPaintDone may have run with no question pending, so it is queued once more; a repeated call
// finds its work done.
void TSolvaneForm::FormShow() {
  if (!firstShow_) return;
  firstShow_ = false;
  // Asked once the table is on screen, so the question appears over it.
  askPending_ = cardTable && cardTable->askName;
  if (painted_) QTimer::singleShot(0, this, &TSolvaneForm::firstPaintDone);
}

// Called for paints of the view; only the first has an effect.
void TSolvaneForm::tablePainted() {
  if (painted_) return;
  painted_ = true;
  // After this paint has reached the screen.
  QTimer::singleShot(0, this, &TSolvaneForm::firstPaintDone);
}

void TSolvaneForm::firstPaintDone() {
  // Decoding it would hold up the first paint; the desktop takes it at any time.
  if (windowIcon().isNull()) setWindowIcon(QIcon(QPixmap::fromImage(picture("SolvaneIcon"))));
  // Moved out and cleared before it runs, so a second firstPaintDone cannot start the same work
  // again, even if the work itself turns the event loop.
  if (afterFirstPaint) {
    const std::function<void()> work = std::move(afterFirstPaint);
    afterFirstPaint = nullptr;
    work();
  }
  if (!askPending_) return;
  // Cleared before exec, whose own event loop could deliver another queued firstPaintDone and ask
  // twice.
  askPending_ = false;
  wantDialogs();
  if (WhoAreYouDlg) WhoAreYouDlg->exec();
}

// Also the way a change of pixel ratio arrives: the logical size may be the same while Width and
// Height differ.
void TSolvaneForm::FormResize() {
  resizeFront();
  // A resize that keeps the table's size (the one that comes with showing the
  // window) has nothing to lay out.
  if (!cardTable || creating_) return;
  // The back buffer is compared too, because the table's size alone does not prove that its
  // picture was made for it. A 640 x 480 table needs a buffer of 640 x 439.
  if (cardTable->tableWidth == Width() && cardTable->tableHeight == Height() &&
      cardTable->backBuffer.width() == Width() && cardTable->backBuffer.height() == Height() - MenuAllowance) {
    cardTable->invalidate();
    return;
  }
  cardTable->relayout(Width(), Height());
}

void TSolvaneForm::resizeFront() { window_.setSize(view_->width(), view_->height(), pixelRatio()); }

// The table picture, with whatever was drawn straight onto the window on top.
void TSolvaneForm::FormPaint(QPainter& painter, const QRect& area) {
  window_.paint(painter, area, cardTable ? &cardTable->backBuffer : nullptr);
}

// False can come after some rectangles were already written, so the caller has to paint the whole
// area again with a painter.
bool TSolvaneForm::FormPaintInto(QImage& target, const QPoint& at, const QRegion& area) {
  const Bitmap* table = cardTable ? &cardTable->backBuffer : nullptr;
  // The whole area must lie inside the target once moved by `at`; otherwise nothing is written.
  if (!target.rect().contains(area.boundingRect().translated(at))) return false;
  for (const QRect& r : area)
    if (!window_.copyInto(target, at, r, table)) return false;
  return true;
}

// Draws the waiting drag image just as a frame would. The result refers to shown_, which the next
// call overwrites.
const Bitmap& TSolvaneForm::front() {
  if (cardTable && cardTable->dragImageBehind()) cardTable->drawDragImage(window_.canvas());
  shown_.setSize(window_.width(), window_.height());
  QPainter painter(&shown_.image());
  window_.paintDevicePixels(painter, {0, 0, window_.width(), window_.height()},
                            cardTable ? &cardTable->backBuffer : nullptr);
  return shown_;
}

// The first drawing after a quiet spell is shown on the next turn of the event
// loop; while drawings keep coming (a drag, a flight) they are gathered and
// shown once per display frame.
void TSolvaneForm::requestFrame() {
  // A running timer picks up new damage at its next tick. This also covers damage made by
  // FrameTimerTimer's own drawing, which must not set the interval back to 0.
  if (FrameTimer->isActive()) return;
  FrameTimer->setInterval(0);
  FrameTimer->start();
}

void TSolvaneForm::FrameTimerTimer() {
  if (cardTable && cardTable->dragImageBehind()) cardTable->drawDragImage(window_.canvas());
  // A late frame shows the card where it is due now; the ticks alone decide
  // when it lands.
  if (smoothFlights && cardTable && cardTable->animating && sinceTick_.isValid())
    cardTable->animator->drawBetweenTicks(window_.canvas(), static_cast<double>(sinceTick_.nsecsElapsed()) /
                                                                (1e6 * static_cast<double>(Timer->interval())));
  if (!window_.damaged()) {
    FrameTimer->stop();
    return;
  }
  ++framesShown_;
  // A drag's frame is due now: written straight to the screen (or painted at
  // once where that cannot be done), not queued for another turn of the event
  // loop. Other frames may come with a resize or a new layout, whose own
  // repaint Qt gathers with this one.
  if (cardTable && cardTable->drag) {
    const QRect area = window_.logicalArea(window_.takeDamage());
    if (writeFrame(*view_, window_, area, &cardTable->backBuffer, frameRegions_)) tablePainted();
    else view_->repaint(area);
  } else {
    flushPaint();
  }
  if (FrameTimer->interval() != frameInterval_) FrameTimer->setInterval(frameInterval_);
}

// Taking the damage also clears it, so the same area is not queued twice. update only queues the
// repaint, and an empty rectangle asks for nothing.
void TSolvaneForm::flushPaint() {
  const TRect r = window_.takeDamage();
  if (r.right > r.left && r.bottom > r.top) view_->update(window_.logicalArea(r));
}

void TSolvaneForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (!cardTable) return;
  // The keeper, the counts and the settings all need the live table, so they come before reset and
  // delete. The position is stored in the table first because writeSettings runs right after.
  keeper_->finish();
  uncountUntouched();
  cardTable->windowLeft = Left();
  cardTable->windowTop = Top();
  if (!writeSettings()) app::messageBox("Couldn't write to the INI file.", "Solvane Error", app::MbIconExclamation);
  cardTable->reset();
  delete cardTable;
  // Nulled because Qt may still send events while the window is taken apart, and the handlers test
  // this pointer.
  cardTable = nullptr;
  delete emptyCard;
  delete gapCard;
  emptyCard = gapCard = nullptr;
  delete statsStore;
  statsStore = nullptr;
}

// A second button pressed during a drag is ignored. A double right press counts as another right
// press, so quick clicks are not lost; a double middle press does nothing.
void TSolvaneForm::FormMouseDown(MouseButton button, unsigned shift, int x, int y) {
  if (!cardTable || cardTable->drag) return;
  if (shift & ssDouble) {
    if (button == MouseButton::Left) {
      cardTable->touched = true;
      cardTable->doubleClick(x, y);
      // Automatic moves follow the player's move, and the end is checked last so that it judges
      // the table they leave.
      cardTable->runAutoMove();
      cardTable->checkEnd(windowCanvas());
    } else if (button == MouseButton::Right) {
      cardTable->rightPress(x, y, shift & ssShift);
    }
    return;
  }
  switch (button) {
    case MouseButton::Left: cardTable->leftPress(x, y); break;
    case MouseButton::Right: cardTable->rightPress(x, y, shift & ssShift); break;
    case MouseButton::Middle: cardTable->peek(x, y); break;
  }
}

void TSolvaneForm::FormMouseMove(unsigned, int x, int y) {
  if (!cardTable || !cardTable->drag) return;
  // The image follows at the next display frame, drawn once however many
  // moves came in between.
  cardTable->moveDrag(x, y);
  requestFrame();
}

void TSolvaneForm::FormMouseUp(MouseButton button, unsigned, int x, int y) {
  if (!cardTable) return;
  if (button == MouseButton::Left) {
    cardTable->drop(x, y);
    // Any left release marks the deal as touched, even one that moved no card.
    cardTable->touched = true;
    cardTable->runAutoMove();
    cardTable->checkEnd(windowCanvas());
  } else {
    // Shows the table picture again, without what a right or middle press may have drawn on the
    // window.
    invalidate();
  }
}

void TSolvaneForm::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) app::minimize();
}

void TSolvaneForm::TimerTimer() {
  // Restarted before the flights move, so frames in between measure from this step.
  sinceTick_.start();
  if (cardTable && cardTable->animating) cardTable->animator->tick(windowCanvas());
}

// uncountUntouched has to see the old deal, and countPlayed the new one, so they stand on either
// side of the dealing. The other dealing commands keep the same order.
void TSolvaneForm::NewMItmClick() {
  if (!cardTable || cardTable->animating) return;
  uncountUntouched();
  auto* assist = findChild<SolverAssist*>();
  // A true result means the assist has dealt already; without an assist, or when it declines, the
  // deck is shuffled here.
  if (!assist || !assist->dealWinnable()) {
    cardTable->deck->shuffle();
    cardTable->newDeal();
  }
  cardTable->refresh();
  countPlayed();
  cardTable->checkEnd(windowCanvas());
}

// No shuffle before newDeal, unlike New Game, so the same deal comes back.
void TSolvaneForm::RestartMItmClick() {
  if (!cardTable || cardTable->animating) return;
  uncountUntouched();
  cardTable->newDeal();
  cardTable->refresh();
  countPlayed();
}

void TSolvaneForm::DealNumberMItmClick() {
  if (!cardTable || cardTable->animating) return;
  const auto number = askDealNumber(this, cardTable->gameName);
  // The prompt may have let other events run, so the table is tested again. Nothing has been
  // uncounted yet, so cancelling leaves the statistics as they were.
  if (!number || !cardTable || cardTable->animating) return;
  uncountUntouched();
  cardTable->numberDecks(*number);
  cardTable->newDeal();
  cardTable->refresh();
  countPlayed();
  cardTable->checkEnd(windowCanvas());
}

void TSolvaneForm::QuitMItmClick() { app::terminate(); }

void TSolvaneForm::SelectMItmClick(QAction* item) {
  if (!cardTable || cardTable->animating || !item) return;
  uncountUntouched();
  const int index = item->data().toInt();
  // gameIndex still names the old game here. Clearing its mark before setting the new one also
  // works when both are the same item.
  if (cardTable->gameIndex >= 0) GameMenuItems[static_cast<size_t>(cardTable->gameIndex)]->setChecked(false);
  item->setChecked(true);
  cardTable->selectGame(index);
  cardTable->newDeal();
  cardTable->refresh();
  countPlayed();
}

void TSolvaneForm::UndoMItmClick() {
  if (cardTable && !cardTable->animating) cardTable->undo();
}

void TSolvaneForm::RedoMItmClick() {
  if (cardTable && !cardTable->animating) cardTable->redo();
}

void TSolvaneForm::AutoMoveMItmClick() {
  if (!cardTable) return;
  // The table's flag decides and the mark is set from it, so the two agree even when this is
  // called without the menu. The other two switches work alike.
  cardTable->autoMoveOn = !cardTable->autoMoveOn;
  AutoMoveMItm->setChecked(cardTable->autoMoveOn);
}

void TSolvaneForm::HighlightMItmClick() {
  if (!cardTable) return;
  cardTable->highlightDrops = !cardTable->highlightDrops;
  HighlightMItm->setChecked(cardTable->highlightDrops);
}

void TSolvaneForm::ResumeMItmClick() {
  if (!cardTable) return;
  cardTable->resumeAtStart = !cardTable->resumeAtStart;
  ResumeMItm->setChecked(cardTable->resumeAtStart);
}

// Static because showLossDialog holds a plain function pointer; the form is found through
// SolvaneForm.
void TSolvaneForm::showLossMakingDialogs(const std::string& caption) {
  if (SolvaneForm) SolvaneForm->wantDialogs();
  showLoseDlg(caption);
}

void TSolvaneForm::ThisStatsMItmClick() {
  // makeDialogs may be unset, so the dialog pointer is still tested afterwards.
  wantDialogs();
  if (OneScrDlg) OneScrDlg->exec();
}

void TSolvaneForm::AllStatsMItmClick() {
  wantDialogs();
  if (AllScrDlg) AllScrDlg->exec();
}

void TSolvaneForm::DesignMItmClick() {
  wantDialogs();
  if (!CardBackDlg || !cardTable) return;
  // Opens on the design in use, whatever was left on the scroll bar last time.
  CardBackDlg->CardBar->setValue(cardTable->backDesign);
  CardBackDlg->exec();
}

void TSolvaneForm::SetNameMItmClick() {
  wantDialogs();
  if (WhoAreYouDlg) WhoAreYouDlg->exec();
}

void TSolvaneForm::AboutMItmClick() {
  wantDialogs();
  if (AboutBox) AboutBox->exec();
}

void TSolvaneForm::ContentsMItmClick() { app::helpContents(); }

void TSolvaneForm::HowMItmClick() {
  if (cardTable) app::helpJump(cardTable->helpKeyword);
}

// The drag image is drawn again because showing the bare table picture would lose it.
void TSolvaneForm::invalidate() {
  window_.showTable();
  if (cardTable) cardTable->redrawDrag(window_.canvas());
}

void TSolvaneForm::setCaption(const std::string& caption) {
  // Without a table, as while it is being constructed, the caption gets no deal number.
  setWindowTitle(tableCaption(caption, cardTable ? cardTable->dealNumber() : std::nullopt));
}

void TSolvaneForm::setTimerEnabled(bool on) {
  if (on) Timer->start();
  else Timer->stop();
}

bool TSolvaneForm::timerEnabled() const { return Timer->isActive(); }

void TSolvaneForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  FormShow();
}

// Closes without asking; saving is left to FormDestroy, when the form is destroyed.
void TSolvaneForm::closeEvent(QCloseEvent* e) { e->accept(); }

void TSolvaneForm::keyPressEvent(QKeyEvent* e) {
  FormKeyDown(e->key());
  QMainWindow::keyPressEvent(e);
}
