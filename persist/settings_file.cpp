#include "persist/settings_file.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <string_view>

#include "engine/card_table.h"
#include "games/game_def.h"
#include "persist/stats_store.h"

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
  addOption(out, "WinnableOnly=", t.winnableOnly ? 1 : 0);
  addSection(out, "Window");
  addOption(out, "xpos=", t.windowLeft);
  addOption(out, "ypos=", t.windowTop);
  addOption(out, "width=", t.tableWidth);
  addOption(out, "height=", t.tableHeight);
  for (int player = 0; player < PlayerSlots; ++player)
    if (!statsStore->name(player).empty()) writeStatsSection(out, player);
  return out;
}

}  // namespace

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

bool writeSettings() {
  if (!cardTable || !statsStore) return false;
  const std::string directory = settingsDirectory();
  if (directory.empty() || !QDir().mkpath(QString::fromStdString(directory))) return false;
  const std::string text = settingsText();
  // The new text goes to a temporary file renamed over the old one, so a
  // failure or crash half-way never costs the players their statistics.
  QSaveFile file(QString::fromStdString(settingsFilePath()));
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
