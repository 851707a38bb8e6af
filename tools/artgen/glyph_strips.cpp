/*
 * Builds one strip picture for each size class in the layout table, and also writes the glyphs as
 * scalable outlines. A glyph is painted from pixel rows where pixelGlyph supplies them and from a
 * fitted font or suit outline otherwise. It is drawn on a canvas with a margin, tested for stray
 * ink, then cropped into its column, with a half-turned copy in the row below. The finished strip
 * is read back and checked against the same table. Failures are collected as text and do not stop
 * the run, so a strip is added even when problems were found.
 */
#include "glyph_strips.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "glyph_layout.h"
#include "pixel_glyphs.h"

namespace art {
namespace {

// Glyphs are drawn with this much spare paper around the cell, so that ink
// straying out of its column is seen rather than silently cut off.
constexpr int Spare = 3;

// Indexed by glyph number, which for ranks is also the column. The Ten is composed separately in
// rankOutline, but its entry keeps J, Q and K at 10 to 12.
const char* const rankTexts[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Ranks are numbered like their columns in every row. Only the last two columns depend on the
// row's colour: column 13 is a spade in rows 0 and 1 and a heart in rows 2 and 3.
int glyphInColumn(int row, int column) {
  if (column < 13) return column;
  const bool black = row < 2;
  if (column == 13) return black ? GlyphSpade : GlyphHeart;
  return black ? GlyphClub : GlyphDiamond;
}

Suit suitOfGlyph(int glyph) {
  switch (glyph) {
    case GlyphSpade: return Suit::Spade;
    case GlyphClub: return Suit::Club;
    case GlyphHeart: return Suit::Heart;
    default: return Suit::Diamond;
  }
}

// Sets a pixel for every '#'. The rows must not be empty, and the first one gives the width used
// for centring. Pixels that miss the canvas are skipped.
void paintPixelGlyph(QImage& canvas, std::span<const char* const> rows, int width, int height,
                     const QColor& colour) {
  const int glyphHeight = static_cast<int>(rows.size());
  const int glyphWidth = static_cast<int>(std::char_traits<char>::length(rows[0]));
  // An odd spare row goes above the glyph and an odd spare column to its right: 5 rows in a height
  // of 8 leave 2 above and 1 below.
  const int top = Spare + (height - glyphHeight + 1) / 2;
  const int left = Spare + (width - glyphWidth) / 2;
  for (int y = 0; y < glyphHeight; ++y)
    for (int x = 0; rows[static_cast<std::size_t>(y)][x] != '\0'; ++x)
      if (rows[static_cast<std::size_t>(y)][x] == '#' && canvas.valid(left + x, top + y))
        canvas.setPixelColor(left + x, top + y, colour);
}

// A rank drawn from DejaVu Sans Bold, squeezed sideways where its column is
// narrower than the letter; the Ten is set as two figures with a tight gap.
QPainterPath rankOutline(int rank, int width, int height) {
  // One blank row stays above and below the letter, and at least one blank column in the cell, so
  // neighbouring glyphs do not touch.
  const double inkHeight = height - 2;
  const double maxWidth = width - 1;
  const QString bold = QStringLiteral("DejaVu Sans");
  // The width the outline would have if scaled evenly to the ink height.
  auto naturalWidth = [&](const QPainterPath& p) {
    const QRectF b = p.boundingRect();
    return b.width() * inkHeight / b.height();
  };
  if (rank == 9) {
    const QPainterPath one = textPath(QStringLiteral("1"), bold, true);
    const QPainterPath zero = textPath(QStringLiteral("0"), bold, true);
    const double gap = height >= 14 ? 1.5 : 1.0;
    double w1 = naturalWidth(one) * 0.85, w0 = naturalWidth(zero);
    const double scale = std::min(1.0, (maxWidth - gap) / (w1 + w0));
    w1 = std::round(w1 * scale);
    // The zero takes the whole pixels that the 1 and the gap leave. In a cell 14 wide and 14 high,
    // 11.5 remain after the gap of 1.5; if the 1 rounds to 4, the zero gets 7 and the pair starts
    // at x 0.
    w0 = std::floor(maxWidth - gap - w1);
    const double left = std::floor((width - (w1 + gap + w0)) / 2.0);
    QPainterPath ten = fitPath(one, QRectF(left, 1, w1, inkHeight));
    ten.addPath(fitPath(zero, QRectF(left + w1 + gap, 1, w0, inkHeight)));
    return ten;
  }
  QPainterPath outline = textPath(QString::fromLatin1(rankTexts[rank]), bold, true);
  double inkWidth = naturalWidth(outline);
  // The condensed face is tried before squeezing, and the outline is squashed only by what is
  // still too wide after that.
  if (inkWidth > maxWidth) {
    outline = textPath(QString::fromLatin1(rankTexts[rank]), QStringLiteral("DejaVu Sans Condensed"), true);
    inkWidth = std::min(naturalWidth(outline), maxWidth);
  }
  // Whole pixels keep the upright edges sharp. Since maxWidth is a whole number, rounding cannot
  // push the letter past it.
  inkWidth = std::max(1.0, std::round(inkWidth));
  const double left = std::floor((width - inkWidth) / 2.0);
  return fitPath(outline, QRectF(left, 1, inkWidth, inkHeight));
}

QPainterPath suitOutline(Suit suit, int width, int height) {
  // Only the proportions of this outline matter, as it is refitted below.
  const QPainterPath raw = suitPath(suit, QRectF(0, 0, 100, 100));
  const QRectF b = raw.boundingRect();
  // Pips are suit glyphs, so suits use the whole row but for one pixel.
  double inkHeight = height - 1;
  double inkWidth = b.width() * inkHeight / b.height();
  // Height decides unless the column is too narrow; then both sides shrink together to keep the
  // shape. A square outline in a cell 9 wide and 14 high would go from 13 by 13 to 8 by 8, with 3
  // rows above it.
  if (inkWidth > width - 1) {
    inkWidth = width - 1;
    inkHeight = b.height() * inkWidth / b.width();
  }
  inkWidth = std::round(inkWidth);
  inkHeight = std::round(inkHeight);
  const double left = std::floor((width - inkWidth) / 2.0);
  const double top = std::floor((height - inkHeight) / 2.0);
  return fitPath(raw, QRectF(left, top, inkWidth, inkHeight));
}

QPainterPath glyphPath(int glyph, int width, int height) {
  if (glyph < 13) return rankOutline(glyph, width, height);
  return suitOutline(suitOfGlyph(glyph), width, height);
}

// One glyph in a cell of width x height, on paper with Spare pixels all round.
QImage drawGlyph(int sizeClass, int glyph, int width, int height, const QColor& colour) {
  QImage canvas = blankImage(width + 2 * Spare, height + 2 * Spare);
  const auto rows = pixelGlyph(sizeClass, glyph);
  // Pixel rows take precedence over outlines, so for such a glyph the font is not used at all.
  if (!rows.empty()) {
    paintPixelGlyph(canvas, rows, width, height, colour);
    return canvas;
  }
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(Spare, Spare);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(glyphPath(glyph, width, height));
  return canvas;
}

// Ignores alpha and accepts pure white alone, so even the palest antialiased edge pixel counts as
// ink.
bool isPaper(QRgb px) { return (px & 0xFFFFFFu) == 0xFFFFFFu; }

bool inkOutsideCell(const QImage& canvas) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const bool inside =
          x >= Spare && y >= Spare && x < canvas.width() - Spare && y < canvas.height() - Spare;
      if (!inside && !isPaper(canvas.pixel(x, y))) return true;
    }
  return false;
}

}  // namespace

void addGlyphStrips(PictureList& pictures, QStringList& problems) {
  for (int cls = 0; cls < StripClasses; ++cls) {
    const StripClass& layout = stripClasses[static_cast<std::size_t>(cls)];
    const int h = layout.rowHeight;
    QImage strip = blankImage(layout.width, 4 * h);
    QPainter p(&strip);
    // Each pass fills two rows, the upright one and the turned one beneath it.
    for (int row = 0; row < 4; row += 2) {
      const QColor colour = row < 2 ? Ink : CardRed;
      for (int column = 0; column < StripColumns; ++column) {
        const int glyph = glyphInColumn(row, column);
        const StripColumn up = stripColumn(cls, row, column);
        const StripColumn turned = stripColumn(cls, row + 1, column);
        // A turned glyph narrower than its upright one is drawn at the narrow
        // width; a wider one keeps the upright glyph on the far side of its cell.
        const int turnedWidth = std::min(up.width, turned.width);
        const QImage upright = drawGlyph(cls, glyph, up.width, h, colour);
        const QImage forTurning = drawGlyph(cls, glyph, turnedWidth, h, colour);
        const QString where = QStringLiteral("%1 row %2 column %3").arg(QLatin1String(layout.name)).arg(row).arg(column);
        if (inkOutsideCell(upright)) problems << where + QStringLiteral(": ink outside its column");
        if (inkOutsideCell(forTurning)) problems << where + QStringLiteral(" (turned): ink outside its column");
        // Copies the cell without its margin, so stray ink is reported but does not reach the
        // neighbouring column.
        p.drawImage(up.x, row * h, upright, Spare, Spare, up.width, h);
        const QImage half = forTurning.copy(Spare, Spare, turnedWidth, h).mirrored(true, true);
        // The red Four of the 12-pixel strip is 7 wide upright and 8 turned, so it is drawn 7 wide
        // and shifted by 1. The black Seven of the 14-pixel strip goes from 8 to 7 and is drawn 7
        // wide without a shift.
        p.drawImage(turned.x + std::max(0, turned.width - up.width), (row + 1) * h, half);
      }
    }
    // Painting has to end before the strip is read by the check and stored in the list.
    p.end();
    problems << checkGlyphStrip(cls, strip);
    pictures.push_back({QLatin1String(layout.name), strip});
  }
}

QByteArray glyphOutlineData() {
  QByteArray data;
  QDataStream out(&data, QIODevice::WriteOnly);
  // Pins the stream format, so the bytes do not change with the Qt version that runs the tool.
  out.setVersion(QDataStream::Qt_6_0);
  out << GlyphOutlineMagic << static_cast<qint32>(GlyphOutlineScale);
  // The very outlines the largest strip is drawn from, so that the glyphs
  // keep that strip's proportions to their cells at every size.
  const int largest = StripClasses - 1;
  const QTransform grow = QTransform::fromScale(GlyphOutlineScale, GlyphOutlineScale);
  // Thirty outlines follow the header, fifteen black and then fifteen red. They carry no labels,
  // so a reader can tell them apart by position alone.
  for (int row : {0, 2})
    for (int column = 0; column < StripColumns; ++column)
      out << grow.map(glyphPath(glyphInColumn(row, column), stripColumn(largest, row, column).width,
                                stripClasses[largest].rowHeight));
  return data;
}

QStringList checkGlyphStrip(int sizeClass, const QImage& strip) {
  QStringList problems;
  const StripClass& layout = stripClasses[static_cast<std::size_t>(sizeClass)];
  const QString name = QLatin1String(layout.name);
  const int h = layout.rowHeight;
  // Stops here because the loops below read pixels at positions taken from the layout.
  if (strip.width() != layout.width || strip.height() != 4 * h) {
    problems << name + QStringLiteral(": wrong size");
    return problems;
  }
  for (int row = 0; row < 4; ++row) {
    // Maps each x to its column, with -1 for gaps, such as x 12 between the first two number
    // columns of the 8-pixel strip. It is rebuilt for every row because turned widths can differ.
    std::vector<int> owner(static_cast<std::size_t>(layout.width), -1);
    for (int column = 0; column < StripColumns; ++column) {
      const StripColumn c = stripColumn(sizeClass, row, column);
      for (int x = c.x; x < c.x + c.width; ++x) owner[static_cast<std::size_t>(x)] = column;
      bool inked = false;
      for (int y = row * h; y < (row + 1) * h; ++y)
        for (int x = c.x; x < c.x + c.width; ++x) inked = inked || !isPaper(strip.pixel(x, y));
      if (!inked) problems << name + QStringLiteral(": row %1 column %2 is empty").arg(row).arg(column);
    }
    for (int y = row * h; y < (row + 1) * h; ++y)
      for (int x = 0; x < layout.width; ++x) {
        const QRgb px = strip.pixel(x, y);
        if (isPaper(px)) continue;
        if (owner[static_cast<std::size_t>(x)] < 0)
          problems << name + QStringLiteral(": ink between columns at (%1, %2)").arg(x).arg(y);
        const int r = qRed(px), g = qGreen(px), b = qBlue(px);
        // Blending with white paper keeps black ink grey and leaves red ink with green and blue
        // nearly equal, so these tests also accept antialiased edges. Differences below 8 are
        // tolerated.
        const bool grey = std::abs(r - g) < 8 && std::abs(g - b) < 8;
        const bool reddish = r > g && std::abs(g - b) < 8;
        if (row < 2 ? !grey : !reddish)
          problems << name + QStringLiteral(": wrong colour at (%1, %2)").arg(x).arg(y);
      }
  }
  for (int row = 0; row < 4; row += 2)
    for (int column = 0; column < StripColumns; ++column) {
      const StripColumn up = stripColumn(sizeClass, row, column);
      const StripColumn turned = stripColumn(sizeClass, row + 1, column);
      // Glyphs whose turned cell has another width cannot be compared cell by cell and are
      // skipped.
      if (up.width != turned.width) continue;
      const QImage a = strip.copy(up.x, row * h, up.width, h).mirrored(true, true);
      const QImage b = strip.copy(turned.x, (row + 1) * h, turned.width, h);
      if (a != b) problems << name + QStringLiteral(": row %1 column %2 is not the upright glyph turned").arg(row + 1).arg(column);
    }
  return problems;
}

}  // namespace art
