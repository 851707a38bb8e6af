#include "persist/player_name.h"

#include <QByteArrayView>
#include <QStringDecoder>

QString shownName(const std::string& name) {
  const QByteArrayView bytes(name.data(), static_cast<qsizetype>(name.size()));
  // A leading byte order mark is part of the name, not a hint to drop; a cut
  // sequence at the end makes the name 8-bit, not a wait for more bytes.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError()) text = QString::fromLatin1(bytes);
  return text;
}
