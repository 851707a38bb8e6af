#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "platform/message_box.h"

namespace {

struct BoxCase {
  const char* text;
  const char* caption;
};

// A box as wide as its short text alone cuts the title ("Calc... ane" in a
// title bar); a long text still shows whole.
TEST(MessageBox, IsWideEnoughForItsTitleAndItsText) {
  const BoxCase cases[] = {
      {"You win.", "Calculation"},
      {"Nothing Left to Undo.", "Forty Thieves (w/ grace)"},
      {"You are dumb.", "Seahaven Towers (narrow)"},
      {"Couldn't write to the INI file.", "Solvane Error"},
      {"A message very much longer than any caption could be, on one line.", "Golf"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.caption);
    const auto box = makeMessageBox({c.text, c.caption, app::MbOk}, nullptr);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QFont bold = box->font();
    bold.setBold(true);
    const QString title = QString::fromUtf8(c.caption) + QString::fromUtf8(" \u2014 ") +
                          QGuiApplication::applicationDisplayName();
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
    // The whole text shows, on as many lines as it needs.
    const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
    EXPECT_TRUE(box->rect().contains(label->geometry()));
    const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    EXPECT_GE(label->height(), needed);
    if (!label->wordWrap()) {
      EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
    box->close();
  }
}

}  // namespace
