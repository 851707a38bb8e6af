#include "persist/settings_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <string_view>

#include "engine/card_table.h"
#include "games/game_def.h"
#include "persist/stats_store.h"
#include "platform/window.h"

namespace {

std::string& chosenDirectory() {
  static std::string directory;
  return directory;
}

void addSection(std::string& out, std::string_view title) {
  out += '[';
  out += title;
  out += "]\n";
}

void addOption(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += ' ';
  out += value;
  out += '\n';
}

void addOption(std::string& out, std::string_view key, int value) { addOption(out, key, std::to_string(value)); }

void writeStatsSection(std::string& out, int player) {
  out += "[Stats for ";
  out += statsStore->name(player);
  out += "]\n";
  for (int game = 0; game < GameCount; ++game) {
    const GameStats& g = statsStore->record(player, game);
    out += gameDef(game).gameName;
    out += '=';
    out += std::to_string(g.won) + ' ' + std::to_string(g.played) + ' ' + std::to_string(g.extra) + '\n';
  }
  addSection(out, "End Stats");
}

}  // namespace

std::string settingsText() {
  const CardTable& t = *cardTable;
  const char* initial = gameDef(t.gameIndex).gameName;
  std::string out;
  addSection(out, "Please do NOT hand-edit this file");
  addSection(out, "Options");
  addOption(out, "Version=", "2.1");
  addOption(out, "Initial=", initial ? initial : "");
  addOption(out, "CardBack=", t.backDesign);
  addOption(out, "AutoMove=", t.autoMoveOn ? 1 : 0);
  addOption(out, "Ask4Name=", t.askName ? 1 : 0);
  addOption(out, "CurrPlyr=", t.player);
  addOption(out, "Resume=", t.resumeAtStart ? 1 : 0);
  addOption(out, "HighlightDrops=", t.highlightDrops ? 1 : 0);
  addOption(out, "WinnableOnly=", t.winnableOnly ? 1 : 0);
  addSection(out, "Window");
  addOption(out, "xpos=", t.windowLeft);
  addOption(out, "ypos=", t.windowTop);
  // The table counts device pixels; the file keeps the window's size as the
  // desktop counts it, so it opens alike on any screen.
  addOption(out, "width=", desktopPixels(t.tableWidth));
  addOption(out, "height=", desktopPixels(t.tableHeight - 41) + 41);
  for (int player = 0; player < PlayerSlots; ++player)
    if (!statsStore->name(player).empty()) writeStatsSection(out, player);
  return out;
}

void setSettingsDirectory(const std::string& directory) { chosenDirectory() = directory; }

std::string settingsDirectory() {
  if (!chosenDirectory().empty()) return chosenDirectory();
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) return {};
  return (base + QStringLiteral("/solvane")).toStdString();
}

std::string settingsFilePath() {
  const std::string directory = settingsDirectory();
  return directory.empty() ? std::string() : directory + "/solvane.ini";
}

SettingsFiles settingsFiles() {
  const std::string home = settingsFilePath();
  if (home.empty()) return {};
  const QString path = QString::fromStdString(home);
  if (QFileInfo::exists(path)) {
    if (QFile(path).open(QIODevice::ReadOnly)) return {home, home, false};
    const std::string standIn = settingsDirectory() + "/solvane-new.ini";
    return {standIn, standIn, true};
  }
  // Earlier versions kept the file in the working directory: it is read until
  // the settings directory has a file of its own, and left where it is.
  const QString earlier = QDir::current().absoluteFilePath(QStringLiteral("solvane.ini"));
  if (QFileInfo::exists(earlier)) return {earlier.toStdString(), home, false};
  return {home, home, false};
}

void removeStaleSaves() {
  const std::string directory = settingsDirectory();
  if (directory.empty()) return;
  // A save names its temporary file after the file it replaces (the settings,
  // their stand-in or the game in progress) plus a dot and six letters. One
  // older than any save takes is a leftover; a younger one may belong to
  // another run saving right now.
  const QRegularExpression temporary(QStringLiteral("^solvane(\\.ini|-new\\.ini|-game\\.txt)\\.[A-Za-z0-9]{6}$"));
  const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-600);
  const QDir folder(QString::fromStdString(directory));
  const QDir::Filters plainFiles = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
  for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("solvane*.*.*")}, plainFiles))
    if (temporary.match(f.fileName()).hasMatch() && f.lastModified().toUTC() < stale) QFile::remove(f.filePath());
}

bool writeSettings() {
  if (!cardTable || !statsStore) return false;
  const std::string directory = settingsDirectory();
  if (directory.empty() || !QDir().mkpath(QString::fromStdString(directory))) return false;
  const std::string text = settingsText();
  // The new text goes to a temporary file renamed over the old one, so a
  // failure or crash half-way never costs the players their statistics.
  QSaveFile file(QString::fromStdString(settingsFiles().write));
  // A folder that refuses new files may still hold a writable settings file:
  // then the file is written in place, the only way left to save.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.data(), static_cast<qint64>(text.size()));
  return file.commit();  // false, discarding the temporary file, after any write error
}

bool writeFirstRunSettings() {
  if (!cardTable || !statsStore) return false;
  cardTable->autoMoveOn = true;
  cardTable->backDesign = 55;
  cardTable->selectGame(PyramidGame);
  statsStore->clearAll();
  return writeSettings();
}
