/*
 * Checks the help at two levels: as raw pages read from the Qt resources, and as the window a
 * player sees. The page test walks the game table and needs no form, while the fixture tests issue
 * help commands and read the browser of the window that results. That window is found as a child
 * of the form, so it has to be looked up after the command.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <memory>

#include "app/help_window.h"
#include "app/main_form.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/application.h"

namespace {

// A page that cannot be opened gives an empty string, so the contains() checks on it fail instead
// of the helper.
QString pageText(const std::string& keyword) {
  QFile file(QStringLiteral(":/help/%1.html").arg(QString::fromStdString(keyword)));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HelpPages, EveryGameHasATopicAndTheContentsLinkAllOfThem) {
  ASSERT_TRUE(HelpWindow::hasTopic(""));
  QSet<QString> linked;
  // Only lower-case letters match, so a keyword with a digit or hyphen would count as not linked.
  const QRegularExpression link(QStringLiteral("href=\"([a-z]+)\\.html\""));
  for (auto m = link.globalMatch(pageText("contents")); m.hasNext();) linked.insert(m.next().captured(1));
  for (int g = 0; g < GameCount; ++g) {
    const std::string keyword = gameDef(g).helpKeyword;
    SCOPED_TRACE(keyword);
    EXPECT_TRUE(HelpWindow::hasTopic(keyword));
    EXPECT_TRUE(linked.contains(QString::fromStdString(keyword)));
    // Each topic names the games it covers and leads back to the contents.
    const QString page = pageText(keyword);
    // Only the first two words are sought: Auld Lang Syne is looked up as "Auld Lang". The page is
    // raw markup, so the name is escaped first.
    EXPECT_TRUE(page.contains(QString::fromUtf8(gameDef(g).gameName).section(QLatin1Char(' '), 0, 1).toHtmlEscaped()));
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"contents.html\"")));
  }
}

class HelpCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TSolvaneForm>(); }
  void TearDown() override { form.reset(); }
  HelpWindow* helpWindow() const { return form->findChild<HelpWindow*>(); }
  std::unique_ptr<TSolvaneForm> form;
};

TEST_F(HelpCommandsTest, HowToPlayOpensTheCurrentGamesTopicAndContentsTheContents) {
  form->GameMenuItems[2]->trigger();  // Tam O'Shanter shares its topic with Auld Lang Syne
  form->HowMItmClick();
  HelpWindow* help = helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->source(), HelpWindow::topicUrl("auldlang"));
  EXPECT_TRUE(help->browser()->toPlainText().contains("Tam O'Shanter"));

  form->ContentsMItmClick();
  EXPECT_EQ(form->findChildren<HelpWindow*>().size(), 1);  // the same window shows the contents
  EXPECT_EQ(help->browser()->source(), HelpWindow::topicUrl(""));
  EXPECT_TRUE(help->browser()->toPlainText().contains("Beleaguered Castle"));

  // The contents' links lead to the topics.
  help->browser()->setSource(help->browser()->source().resolved(QUrl(QStringLiteral("klondike.html"))));
  EXPECT_TRUE(help->browser()->toPlainText().contains("Build the foundations up in suit"));
}

TEST_F(HelpCommandsTest, ATopicTheHelpDoesNotHoldIsReported) {
  // The call names no form, yet the window must still turn up among this form's children.
  app::helpJump("nosuchgame");
  HelpWindow* help = helpWindow();
  ASSERT_NE(help, nullptr);
  const QString said = help->browser()->toPlainText();
  EXPECT_TRUE(said.contains(QString::fromUtf8("There is no help topic \u201cnosuchgame\u201d.")));
}

}  // namespace
