/*
 * Reads and writes whole settings files as raw bytes for the tests; fileText and putFile ask
 * settingsFilePath() for the path on every call and hand it to the other two.
 */
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "persist/settings_file.h"

// The settings files as the bytes on disk.
inline std::string fileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  // An unopenable file reads the same as an empty one.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

inline void putFileBytes(const std::string& path, const std::string& text) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) {
    ADD_FAILURE() << "cannot write " << path;
    return;
  }
  f.write(text.data(), static_cast<qint64>(text.size()));
}

inline std::string fileText() { return fileBytes(settingsFilePath()); }
inline void putFile(const std::string& text) { putFileBytes(settingsFilePath(), text); }
