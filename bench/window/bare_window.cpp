// The floor the program is measured against: a Qt main window with the same
// four menu titles and a green area of the table's size that paints itself
// and does nothing else. Usage: bare_window WIDTH HEIGHT (of the green area).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {
class GreenArea : public QWidget {
 public:
  GreenArea() { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* e) override { QPainter(this).fillRect(e->rect(), QColor(0, 128, 0)); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int width = argc > 2 ? atoi(argv[1]) : 640, height = argc > 2 ? atoi(argv[2]) : 480;
  QMainWindow window;
  for (const char* title : {"&Game", "&Select Game", "&Options", "&Help"}) window.menuBar()->addMenu(title);
  window.setCentralWidget(new GreenArea);
  window.move(0, 0);
  window.resize(width, height + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
