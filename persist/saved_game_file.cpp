#include "persist/saved_game_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "persist/settings_file.h"

std::string savedGamePath() {
  const std::string directory = settingsDirectory();
  return directory.empty() ? std::string() : directory + "/solvane-game.txt";
}

bool storeSavedGame(const std::string& text) {
  const std::string path = savedGamePath();
  if (path.empty() || !QDir().mkpath(QString::fromStdString(settingsDirectory()))) return false;
  // QSaveFile writes beside the target, syncs it to the disk and renames it
  // over the old file only when every byte was written.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.data(), static_cast<qint64>(text.size()));
  return file.commit();
}

std::optional<std::string> loadSavedGame() {
  const std::string path = savedGamePath();
  if (path.empty()) return std::nullopt;
  QFile file(QString::fromStdString(path));
  if (!file.exists()) return std::nullopt;
  // An unreadable or oversized file comes back empty, which no reader takes.
  if (file.size() > MaxSavedGameBytes || !file.open(QIODevice::ReadOnly)) return std::string();
  return file.readAll().toStdString();
}

void removeSavedGame() {
  const std::string path = savedGamePath();
  if (!path.empty()) QFile::remove(QString::fromStdString(path));
}

std::string setSavedGameAside() {
  const QString path = QString::fromStdString(savedGamePath());
  if (path.isEmpty() || !QFile::exists(path)) return {};
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = path + QStringLiteral(".unreadable-") + stamp;
  for (int n = 2; QFile::exists(aside); ++n) aside = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
  if (!QFile::rename(path, aside)) return {};
  return QFileInfo(aside).fileName().toStdString();
}
