#include "platform/pictures.h"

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

const QImage& picture(std::string_view name) {
  static const bool registered = registerArtwork();
  (void)registered;
  static std::map<std::string, QImage, std::less<>> cache;
  auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  const QString path = QStringLiteral(":/art/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                       QStringLiteral(".png");
  QImage image(path);
  if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
  return cache.emplace(std::string(name), std::move(image)).first->second;
}
