/*
 * Reads thirty outlines from one artwork file at the first request and hands out pointers into
 * that table, which stays unchanged from then on.
 */
#include "platform/glyph_outlines.h"

#include <QByteArray>
#include <QDataStream>
#include <QPainterPath>
#include <array>

#include "platform/pictures.h"

namespace {

constexpr quint32 Magic = 0x534C4731;
constexpr int Columns = 15;

// Black columns first, then red; empty when the data is missing or torn.
std::array<QPainterPath, 2 * Columns> loadOutlines() {
  std::array<QPainterPath, 2 * Columns> paths;
  const QByteArray data = artworkFile("GlyphOutlines.dat");
  QDataStream in(data);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0;
  qint32 scale = 0;
  in >> magic >> scale;
  if (magic != Magic || scale != GlyphOutlineScale) return {};
  for (QPainterPath& path : paths) in >> path;
  // One check after the loop is enough, because QDataStream keeps its first error; a file cut
  // short gives thirty empty paths, never a partial set.
  if (in.status() != QDataStream::Ok) return {};
  return paths;
}

}  // namespace

const QPainterPath* glyphOutline(bool red, int column) {
  static const std::array<QPainterPath, 2 * Columns> outlines = loadOutlines();
  if (column < 0 || column >= Columns) return nullptr;
  // Red column 2 is entry 15 + 2 = 17.
  const QPainterPath& path = outlines[static_cast<std::size_t>((red ? Columns : 0) + column)];
  return path.isEmpty() ? nullptr : &path;
}
