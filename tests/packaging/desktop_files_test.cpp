/*
 * Compares the packaged desktop entry, metainfo, manual page and icons with what the running
 * program reports through Qt's application object, the game table and the main form. The paths
 * come in as SOLVANE_ macros, and small readers turn the text files into a key map or a struct
 * that the tests check field by field. The id from QGuiApplication::desktopFileName ties the files
 * together, as it names the entry, the metainfo and the icons. The application object must
 * therefore carry its id, names and version before these tests run.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <memory>

#include "app/main_form.h"
#include "games/game_def.h"

// The files that make the program a desktop citizen, held to what the program
// itself is: its id, name, version, games, keys and screenshot.
namespace {

// A file that cannot be opened reads as an empty string, so a wrong path shows up as failed
// comparisons in the callers.
QString readText(const char* path) {
  QFile file(QString::fromUtf8(path));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QMap<QString, QString> desktopEntry() {
  QMap<QString, QString> keys;
  bool inEntry = false;
  for (const QString& line : readText(SOLVANE_DESKTOP_FILE).split(QLatin1Char('\n'))) {
    // Any other group header switches collecting off, so a Name or Exec in a later group cannot
    // overwrite the main one. Values keep further equals signs, because the line is split at the
    // first.
    if (line.startsWith(QLatin1Char('['))) inEntry = line == QStringLiteral("[Desktop Entry]");
    else if (inEntry && line.contains(QLatin1Char('='))) keys[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
  }
  return keys;
}

TEST(DesktopEntry, NamesTheWindowsApplicationIdAndStartsTheProgram) {
  const QString fileName = QString::fromUtf8(SOLVANE_DESKTOP_FILE).section(QLatin1Char('/'), -1);
  const QString id = QGuiApplication::desktopFileName();
  EXPECT_EQ(fileName, id + QStringLiteral(".desktop"));
  EXPECT_EQ(id.count(QLatin1Char('.')), 2) << "reverse-DNS id";

  const QMap<QString, QString> entry = desktopEntry();
  EXPECT_EQ(entry.value("Type"), "Application");
  EXPECT_EQ(entry.value("Name"), QGuiApplication::applicationDisplayName());
  EXPECT_EQ(entry.value("Exec"), "solvane");
  EXPECT_EQ(entry.value("Icon"), id);
  EXPECT_EQ(entry.value("Categories"), "Game;CardGame;");
  // X11 desktops match windows to entries by the window class, Qt's application name.
  EXPECT_EQ(entry.value("StartupWMClass"), QCoreApplication::applicationName());
}

// A field stays empty or zero when its element is absent from the file, which then fails the
// comparison.
struct Metainfo {
  QString id, launchable, contentRating, newestRelease;
  QStringList listItems;
  int screenshotWidth = 0, screenshotHeight = 0;
};

Metainfo readMetainfo() {
  Metainfo m;
  QXmlStreamReader xml(readText(SOLVANE_METAINFO_FILE));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    const QXmlStreamAttributes a = xml.attributes();
    // Only the first release that has a version is kept, since later ones find the field filled.
    if (name == QLatin1String("release") && m.newestRelease.isEmpty()) m.newestRelease = a.value("version").toString();
    if (name == QLatin1String("content_rating")) m.contentRating = a.value("type").toString();
    if (name == QLatin1String("image")) {
      m.screenshotWidth = a.value("width").toInt();
      m.screenshotHeight = a.value("height").toInt();
    }
    // The name is a view into the reader's current token and readElementText moves the reader on,
    // so these come last and in an else chain. An element nested inside one of them raises a
    // reader error.
    if (name == QLatin1String("id")) m.id = xml.readElementText();
    else if (name == QLatin1String("launchable")) m.launchable = xml.readElementText();
    else if (name == QLatin1String("li")) m.listItems << xml.readElementText();
  }
  // A parse error also ends the loop above, so broken XML is caught here and not taken for a short
  // file.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return m;
}

TEST(Metainfo, DescribesThisProgramAndListsEveryGame) {
  const Metainfo m = readMetainfo();
  const QString id = QGuiApplication::desktopFileName();
  EXPECT_EQ(m.id, id);
  EXPECT_EQ(m.launchable, id + QStringLiteral(".desktop"));
  EXPECT_EQ(m.contentRating, "oars-1.1");
  EXPECT_EQ(m.newestRelease, QCoreApplication::applicationVersion()) << "the newest release comes first";

  QStringList games;
  for (int g = 0; g < GameCount; ++g) games << QString::fromUtf8(gameDef(g).gameName);
  EXPECT_EQ(m.listItems, games);

  // Software centres show the published copy of the README's screenshot.
  const QImage shot(QStringLiteral(SOLVANE_SOURCE_DIR "/docs/screenshot.png"));
  // A missing picture has size 0 x 0, which would match a metainfo without an image element, so
  // the test stops here.
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(m.screenshotWidth, shot.width());
  EXPECT_EQ(m.screenshotHeight, shot.height());
}

TEST(ManualPage, ShowsEveryKeyOfTheWindowAndTheVersion) {
  const QString page = readText(SOLVANE_MANUAL_PAGE);
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(page.contains(QStringLiteral("\"Solvane %1\"").arg(QCoreApplication::applicationVersion())));
  TSolvaneForm form;
  // The search covers children at every depth, and the portable form of a key does not change with
  // the language of the desktop.
  for (const QAction* a : form.findChildren<QAction*>())
    for (const QKeySequence& key : a->shortcuts())
      EXPECT_TRUE(page.contains(key.toString(QKeySequence::PortableText)))
          << key.toString().toStdString() << " (" << a->objectName().toStdString() << ") is not in the manual page";
  EXPECT_TRUE(page.contains(QStringLiteral(".B Escape")));
}

TEST(Icons, EverySizeAndTheScalableOneShowTheSamePicture) {
  const QString theme = QStringLiteral(SOLVANE_ICON_DIR "/hicolor/");
  const QString name = QGuiApplication::desktopFileName();
  QImage large;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const QImage png(theme + QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(size, size));
    if (size == 256) large = png.convertToFormat(QImage::Format_RGB32);
  }

  QSvgRenderer svg(theme + QStringLiteral("scalable/apps/%1.svg").arg(name));
  ASSERT_TRUE(svg.isValid());
  QImage drawn(256, 256, QImage::Format_RGB32);
  // A new QImage holds undefined pixels. Magenta stays visible wherever the SVG draws nothing and
  // so counts as a difference.
  drawn.fill(Qt::magenta);
  QPainter painter(&drawn);
  svg.render(&painter);
  painter.end();
  // Antialiased edges may differ by a shade; the picture may not.
  long long difference = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const QRgb a = drawn.pixel(x, y), b = large.pixel(x, y);
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  // The sum runs over 256 x 256 x 3 = 196608 channel values, so it must stay below 393216.
  EXPECT_LT(double(difference) / (256.0 * 256.0 * 3.0), 2.0) << "mean difference per channel";
}

}  // namespace
