/*
 * Writes the program icon as a PNG for each requested size and then once as an SVG, all through
 * the same paint routine. Sizes are checked as the loop reaches them, so PNGs already written stay
 * on disk when a later size is rejected. Exit code 2 means bad arguments, 1 a failed font check or
 * write.
 */
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

#include "art_common.h"
#include "program_icon.h"

// solvane_icons OUTDIR NAME SIZE...: draws the program icon into the hicolor
// theme under OUTDIR, as OUTDIR/hicolor/<S>x<S>/apps/NAME.png for each size
// and OUTDIR/hicolor/scalable/apps/NAME.svg.
namespace {

bool writeSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize({art::ProgramIconUnits, art::ProgramIconUnits});
  // The view box matches the icon's own units, so the painter needs no scaling.
  svg.setViewBox(QRect(0, 0, art::ProgramIconUnits, art::ProgramIconUnits));
  svg.setTitle(QStringLiteral("Solvane"));
  svg.setDescription(QStringLiteral("Four fanned cards, one of each suit, on green felt"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  art::paintProgramIcon(painter);
  return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QGuiApplication::arguments();
  // The program name is the first argument, so four means at least one size.
  if (args.size() < 4) {
    err << "usage: solvane_icons OUTDIR NAME SIZE...\n";
    return 2;
  }
  if (!art::fontsInstalled({QStringLiteral("DejaVu Sans")}, err)) return 1;

  const QDir theme(args[1] + QStringLiteral("/hicolor"));
  const QString name = args[2];
  for (qsizetype i = 3; i < args.size(); ++i) {
    bool ok = false;
    const int size = args[i].toInt(&ok);
    if (!ok || size < 8 || size > 1024) {
      err << "solvane_icons: not an icon size: " << args[i] << '\n';
      return 2;
    }
    // One arg call fills both places: 48 gives 48x48/apps.
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!theme.mkpath(folder) || !art::programIcon(size).save(path, "PNG")) {
      err << "solvane_icons: cannot write " << path << '\n';
      return 1;
    }
  }
  const QString svgPath = theme.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"));
  if (!theme.mkpath(QStringLiteral("scalable/apps")) || !writeSvg(svgPath)) {
    err << "solvane_icons: cannot write " << svgPath << '\n';
    return 1;
  }
  return 0;
}
