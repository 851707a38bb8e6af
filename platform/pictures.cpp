#include "platform/pictures.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <map>
#include <string>

// The artwork lives in the static core library; naming its initialiser here
// keeps the linker from dropping it and registers it before the first load.
static bool registerArtwork() {
  Q_INIT_RESOURCE(solvane);
  return true;
}

static void ensureArtwork() {
  static const bool registered = registerArtwork();
  (void)registered;
}

QImage loadPicture(std::string_view name) {
  ensureArtwork();
  const QString path = QStringLiteral(":/art/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                       QStringLiteral(".png");
  QImage image(path);
  if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
  return image;
}

const QImage& picture(std::string_view name) {
  static std::map<std::string, QImage, std::less<>> cache;
  auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  return cache.emplace(std::string(name), loadPicture(name)).first->second;
}

QByteArray artworkFile(std::string_view fileName) {
  ensureArtwork();
  QFile file(QStringLiteral(":/art/") + QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
