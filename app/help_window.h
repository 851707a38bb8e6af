#pragma once
#include <QWidget>
#include <string>

class QPushButton;
class QTextBrowser;
class QUrl;

// The help: one page per game topic and a contents page, carried in the
// program's resources and shown in a small browser window.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);

  // Shows the topic in the owner's help window, creating it on first use;
  // an empty keyword shows the contents.
  static HelpWindow* open(QWidget* owner, const std::string& keyword);
  void showTopic(const std::string& keyword);

  // Where a topic's page lives ("qrc:/help/<keyword>.html"); the contents
  // page is "contents".
  static QUrl topicUrl(const std::string& keyword);
  static bool hasTopic(const std::string& keyword);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
  QPushButton* contentsBtn_ = nullptr;
  QPushButton* backBtn_ = nullptr;
};
