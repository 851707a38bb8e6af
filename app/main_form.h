#pragma once
#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/frame_writer.h"
#include "app/shift_state.h"
#include "app/window_picture.h"
#include "platform/bitmap.h"
#include "platform/window.h"

class GameKeeper;
class QAction;
class QImage;
class QMenu;
class QPainter;
class QPoint;
class QRect;
class QRegion;
class QTimer;
class TableView;

// The main window: the green card table, its menu and its handlers.
class TSolvaneForm : public QMainWindow, public Window {
  Q_OBJECT
 public:
  explicit TSolvaneForm(QWidget* parent = nullptr);
  explicit TSolvaneForm(const StartRequest& start, QWidget* parent = nullptr);
  ~TSolvaneForm() override;

  // The window's outer size as the table engine counts it, in device pixels:
  // the table area is Width x (Height - 41).
  int Width() const;
  int Height() const;
  int Left() const;
  int Top() const;
  // In the desktop's (logical) pixels, as the settings file keeps them.
  void setBounds(int left, int top, int width, int height);

  // Form events.
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormPaint(QPainter& painter, const QRect& area);
  // The same for every rectangle of `area`, written into the window's pixels
  // `target` (the table's origin at `at`); false if that takes a painter.
  bool FormPaintInto(QImage& target, const QPoint& at, const QRegion& area);
  void FormDestroy();
  void FormMouseDown(MouseButton button, unsigned shift, int x, int y);
  void FormMouseMove(unsigned shift, int x, int y);
  void FormMouseUp(MouseButton button, unsigned shift, int x, int y);
  void FormKeyDown(int key);
  void TimerTimer();

  // Menu commands.
  void NewMItmClick();
  void RestartMItmClick();
  void DealNumberMItmClick();
  void QuitMItmClick();
  void SelectMItmClick(QAction* item);
  void UndoMItmClick();
  void RedoMItmClick();
  void ThisStatsMItmClick();
  void AllStatsMItmClick();
  void AutoMoveMItmClick();
  void HighlightMItmClick();
  void ResumeMItmClick();
  void DesignMItmClick();
  void SetNameMItmClick();
  void ContentsMItmClick();
  void HowMItmClick();
  void AboutMItmClick();

  // Window, for the engine.
  Canvas& windowCanvas() override { return window_.canvas(); }
  void invalidate() override;
  void setCaption(const std::string& caption) override;
  void setTimerEnabled(bool on) override;
  bool timerEnabled() const override;
  double pixelRatio() const override;

  // The picture the window shows now (with a drag image that is still to
  // follow the pointer drawn first), painted the way the screen is.
  const Bitmap& front();
  // Asks for the pending repaint at once instead of at the next frame.
  void flushPaint();
  // How many frames the window has been given: at most one a display frame
  // however many drawings came in between.
  int framesShown() const { return framesShown_; }
  // The table view moved to a screen of another pixel ratio: the table is laid
  // out again for its new size in device pixels.
  void pixelRatioChanged() { FormResize(); }
  TableView* tableView() const { return view_; }
  GameKeeper* keeper() const { return keeper_.get(); }
  QTimer* timer() const { return Timer; }
  QAction* findItem(const char* name) const;

  // Runs once, just after the table is first on screen: start-up work that
  // can wait until then.
  std::function<void()> afterFirstPaint;
  // Makes the dialogs if they are not made yet; run before any dialog is
  // shown, so a session that opens none never builds them.
  std::function<void()> makeDialogs;
  void wantDialogs() const {
    if (makeDialogs) makeDialogs();
  }
  // The report of a lost deal while the dialogs may not be made yet.
  static void showLossMakingDialogs(const std::string& caption);
  // The table view tells the form it has painted.
  void tablePainted();

  // Off: a flying card is drawn only at its timer's ticks, not at every
  // display frame in between.
  bool smoothFlights = true;

  std::vector<QAction*> GameMenuItems;
  QAction* AutoMoveMItm = nullptr;
  QAction* HighlightMItm = nullptr;
  QAction* ResumeMItm = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class TableView;
  void buildMenu();
  QAction* addItem(QMenu* menu, const char* name, const char* caption, void (TSolvaneForm::*handler)(),
                   int shortcutKey = 0);
  void resizeFront();
  void requestFrame();
  void FrameTimerTimer();
  void firstPaintDone();

  StartRequest start_;
  std::unique_ptr<GameKeeper> keeper_;
  TableView* view_ = nullptr;
  QTimer* Timer = nullptr;
  // Repaints at most once per display frame while drawings keep coming.
  QTimer* FrameTimer = nullptr;
  int frameInterval_ = 16;
  QElapsedTimer sinceTick_;  // since the flight timer last moved the flights on
  WindowPicture window_;
  Bitmap shown_;
  int framesShown_ = 0;
  FrameRegions frameRegions_;  // a drag frame's regions, kept between frames
  bool firstShow_ = true;
  bool creating_ = false;     // FormCreate lays the table out itself
  bool painted_ = false;      // the table has been on screen
  bool askPending_ = false;   // the name question waits for the first paint
  bool destroyed_ = false;
};

extern TSolvaneForm* SolvaneForm;
