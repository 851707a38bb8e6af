/*
 * Shows HTML pages from the program's resources in a browser widget with Contents and Back
 * buttons. HelpWindow::open finds or makes the window and hands the keyword to showTopic, which
 * loads the page or writes a short notice in its place. An empty keyword stands for the contents
 * page throughout.
 */
#include "app/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

// The help pages share the resource file with the artwork.
static void registerHelpPages() { Q_INIT_RESOURCE(solvane); }

namespace {
const std::string ContentsTopic = "contents";

// The ":/" form is what QFile reads; topicUrl puts "qrc" in front for the browser, so an empty
// keyword becomes "qrc:/help/contents.html".
QString resourcePath(const std::string& keyword) {
  return QStringLiteral(":/help/") + QString::fromStdString(keyword) + QStringLiteral(".html");
}
}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  registerHelpPages();
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Solvane Help"));
  resize(520, 560);

  contentsBtn_ = new QPushButton(QStringLiteral("&Contents"), this);
  contentsBtn_->setObjectName(QStringLiteral("ContentsBtn"));
  backBtn_ = new QPushButton(QStringLiteral("&Back"), this);
  backBtn_->setObjectName(QStringLiteral("BackBtn"));
  backBtn_->setEnabled(false);
  browser_ = new QTextBrowser(this);
  // One look for every page, so the pages hold only their text.
  browser_->document()->setDefaultStyleSheet(QStringLiteral(
      "body { font-family: \"DejaVu Sans\"; }"
      "h1 { color: #006000; }"
      "h3 { color: #006000; margin-bottom: 2px; }"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  // Links between pages are followed inside the browser, while external ones are not passed to the
  // desktop.
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contentsBtn_);
  buttons->addWidget(backBtn_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(contentsBtn_, &QPushButton::clicked, this, [this] { showTopic(std::string()); });
  connect(backBtn_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  // The browser reports when there is a page to go back to; until its first report the button
  // stays disabled as set above.
  connect(browser_, &QTextBrowser::backwardAvailable, backBtn_, &QPushButton::setEnabled);
}

HelpWindow* HelpWindow::open(QWidget* owner, const std::string& keyword) {
  // The empty name matches any HelpWindow, and only direct children count, so another window's
  // help is not taken over. Without an owner each call makes a new window.
  auto* window = owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new HelpWindow(owner);
  window->showTopic(keyword);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

QUrl HelpWindow::topicUrl(const std::string& keyword) {
  return QUrl(QStringLiteral("qrc") + resourcePath(keyword.empty() ? ContentsTopic : keyword));
}

bool HelpWindow::hasTopic(const std::string& keyword) {
  // This is static and may run before any window exists, so it cannot rely on the constructor
  // having registered the pages.
  registerHelpPages();
  return QFile::exists(resourcePath(keyword.empty() ? ContentsTopic : keyword));
}

void HelpWindow::showTopic(const std::string& keyword) {
  // Checked first, so a missing page gives a readable notice. The keyword is escaped there because
  // the notice is HTML: "a<b" shows as typed.
  if (hasTopic(keyword)) {
    browser_->setSource(topicUrl(keyword));
    return;
  }
  // A topic the help does not hold: say so, and offer the contents.
  browser_->setHtml(QStringLiteral("<h2>Solvane Help</h2><p>There is no help topic \u201c%1\u201d.</p>"
                                   "<p><a href=\"%2\">Contents</a></p>")
                        .arg(QString::fromStdString(keyword).toHtmlEscaped(), topicUrl(ContentsTopic).toString()));
}
