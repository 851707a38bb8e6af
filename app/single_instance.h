#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One running program per settings folder. Two programs writing the same
// statistics would each overwrite what the other counted, and would play
// over each other's saved game; so a second start only asks the running
// one to come to the front and then ends.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& settingsFolder, QObject* parent = nullptr);

  // True when no other program holds the folder (this one holds it from now
  // on); false when one does, after asking it to come to the front.
  bool claim();

 signals:
  // Another start asked this program's window to come to the front.
  void frontRequested();

 private:
  void answer();

  QString folder_;
  QLockFile lock_;
  QLocalServer server_;
};
