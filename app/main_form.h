#pragma once
#include <QMainWindow>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/shift_state.h"
#include "platform/bitmap.h"
#include "platform/window.h"

class GameKeeper;
class QAction;
class QMenu;
class QTimer;
class TableView;

// The main window: the green card table, its menu and its handlers.
class TSolvaneForm : public QMainWindow, public Window {
  Q_OBJECT
 public:
  explicit TSolvaneForm(QWidget* parent = nullptr);
  explicit TSolvaneForm(const StartRequest& start, QWidget* parent = nullptr);
  ~TSolvaneForm() override;

  // The window's outer size as the table engine counts it: the table area is
  // Width x (Height - 41).
  int Width() const;
  int Height() const;
  int Left() const;
  int Top() const;
  void setBounds(int left, int top, int width, int height);

  // Form events.
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormPaint();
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
  void ResumeMItmClick();
  void DesignMItmClick();
  void SetNameMItmClick();
  void ContentsMItmClick();
  void HowMItmClick();
  void AboutMItmClick();

  // Window, for the engine.
  Canvas& windowCanvas() override { return front_.canvas(); }
  void invalidate() override;
  void setCaption(const std::string& caption) override;
  void setTimerEnabled(bool on) override;
  bool timerEnabled() const override;

  // The picture the screen shows, kept up to date with every drawing.
  const Bitmap& front() const { return front_; }
  // Brings the front picture up to date when an invalidation is pending.
  void flushPaint();
  TableView* tableView() const { return view_; }
  QTimer* timer() const { return Timer; }
  QAction* findItem(const char* name) const;

  std::vector<QAction*> GameMenuItems;
  QAction* AutoMoveMItm = nullptr;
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

  StartRequest start_;
  std::unique_ptr<GameKeeper> keeper_;
  TableView* view_ = nullptr;
  QTimer* Timer = nullptr;
  Bitmap front_;
  bool paintPending_ = true;
  bool painting_ = false;
  bool firstShow_ = true;
  bool destroyed_ = false;
};

extern TSolvaneForm* SolvaneForm;
