/*
 * Fills one shared list of named pictures and then saves it as PNG files. Glyph problems are
 * gathered while the list is built and printed together, and they end the run before the output
 * folder is made. A failed font check, folder or file ends it too, with exit code 1.
 */
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "families.h"
#include "glyph_strips.h"

// artgen [output folder]: draws every picture and writes <Name>.png files.
// Nothing is written when a glyph strays out of its strip column.
int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so this has to come
  // first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);

  if (!art::fontsInstalled({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed")}, err)) return 1;

  const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ARTGEN_DEFAULT_OUT);
  art::PictureList pictures;
  QStringList problems;
  art::addGlyphStrips(pictures, problems);
  art::addFigureBacks(pictures);
  art::addSymbolBacks(pictures);
  art::addSceneBacks(pictures);
  art::addPatternBacks(pictures);
  art::addCourts(pictures);
  art::addAces(pictures);
  art::addSmallPictures(pictures);
  art::addJokers(pictures);

  for (const QString& problem : problems) err << "artgen: " << problem << '\n';
  if (!problems.isEmpty()) return 1;

  if (!QDir().mkpath(outDir)) {
    err << "artgen: cannot create " << outDir << '\n';
    return 1;
  }
  for (const art::Picture& picture : pictures) {
    const QString path = QDir(outDir).filePath(picture.name + QStringLiteral(".png"));
    // RGB888 has no alpha channel, so the files hold opaque pixels.
    const QImage rgb = picture.image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(path, "PNG")) {
      err << "artgen: cannot write " << path << '\n';
      return 1;
    }
  }
  err << "artgen: wrote " << pictures.size() << " pictures to " << outDir << '\n';
  return 0;
}
