#pragma once
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One running program per settings folder. Two programs writing the same
// statistics would each overwrite what the other counted, and would play
// over each other's saved game; so a second start only asks the running
// one to come to the front and then ends.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& settingsFolder, QObject* parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when no other program holds the folder (this one holds it from now
  // on); false when one does, after asking it to come to the front.
  bool claim();
  // From now on a later start's request to come to the front is answered.
  // Needed only once the window is up: until then a later start waits.
  void answerLaterStarts();

 signals:
  // Another start asked this program's window to come to the front.
  void frontRequested();

 private:
  void answer();
  void read(int client, QSocketNotifier* notifier, QByteArray& received);

  QString folder_;
  QLockFile lock_;
  QByteArray socketPath_;  // a local socket per settings folder and user
  int listener_ = -1;
};
