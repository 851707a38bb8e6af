#include "platform/pictures.h"

#include <QImage>
#include <QString>
#include <map>
#include <string>

const QImage& picture(std::string_view name) {
  static std::map<std::string, QImage, std::less<>> cache;
  auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  const QString path = QStringLiteral(":/art/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                       QStringLiteral(".png");
  QImage image(path);
  if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
  return cache.emplace(std::string(name), std::move(image)).first->second;
}
