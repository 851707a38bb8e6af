#include <gtest/gtest.h>

#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "app/quit_signals.h"
#include "app/single_instance.h"

namespace {

TEST(QuitSignals, EachStopSignalQuitsOnceFromTheEventLoop) {
  for (int number : {SIGTERM, SIGHUP, SIGINT}) {
    int quits = 0;
    QuitSignals handlers([&quits] { ++quits; });
    ASSERT_TRUE(handlers.installed());
    std::raise(number);
    EXPECT_EQ(quits, 0) << "nothing runs inside the handler";
    EXPECT_TRUE(QTest::qWaitFor([&quits] { return quits > 0; }, 2000)) << number;
    QTest::qWait(20);
    EXPECT_EQ(quits, 1) << number;
  }
}

TEST(QuitSignals, PutsTheOldHandlersBack) {
  struct sigaction before {};
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  {
    QuitSignals handlers([] {});
    struct sigaction during {};
    sigaction(SIGHUP, nullptr, &during);
    EXPECT_NE(during.sa_handler, SIG_IGN);
  }
  struct sigaction after {};
  sigaction(SIGHUP, &before, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(SingleInstance, ALaterStartBringsTheFirstToTheFront) {
  QTemporaryDir folder;
  SingleInstance first(folder.path());
  ASSERT_TRUE(first.claim());
  QSignalSpy fronts(&first, &SingleInstance::frontRequested);
  {
    SingleInstance second(folder.path());
    EXPECT_FALSE(second.claim());
  }
  EXPECT_TRUE(fronts.wait(3000));
  EXPECT_EQ(fronts.count(), 1);

  QTemporaryDir otherFolder;
  SingleInstance elsewhere(otherFolder.path());
  EXPECT_TRUE(elsewhere.claim()) << "another settings folder is another program";
}

TEST(SingleInstance, TakesOverFromAProgramThatWasKilled) {
  QTemporaryDir folder;
  {
    SingleInstance ended(folder.path());
    ASSERT_TRUE(ended.claim());
  }
  SingleInstance next(folder.path());
  EXPECT_TRUE(next.claim()) << "a program that ended leaves the folder free";

  // A lock left behind by a process that no longer runs.
  QTemporaryDir killedFolder;
  QProcess gone;
  gone.start(QStringLiteral("sleep"), {QStringLiteral("0.05")});
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  QFile lock(killedFolder.path() + "/solvane.lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(pid) + "\nsolvane\n" + QHostInfo::localHostName().toUtf8() + "\n");
  lock.close();
  SingleInstance afterKill(killedFolder.path());
  EXPECT_TRUE(afterKill.claim());
}

}  // namespace
