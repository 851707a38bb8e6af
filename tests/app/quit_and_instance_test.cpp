/*
 * Raises real signals in the test process and claims temporary folders to check how the program
 * stops and how it keeps to one copy. A QuitSignals object has to be alive before a signal is
 * raised, or the default action would end the test run; its callback is then awaited in the event
 * loop. The instance tests let one SingleInstance hold a folder, have another claim it, and watch
 * frontRequested on the holder once answerLaterStarts has been called.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <thread>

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
    // The wait above ends at the first call, so 20 ms more lets a second call show up.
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
  // Reads what the destructor left and restores the process's own handler in the same call.
  sigaction(SIGHUP, &before, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(SingleInstance, ALaterStartBringsTheFirstToTheFront) {
  QTemporaryDir folder;
  SingleInstance first(folder.path());
  ASSERT_TRUE(first.claim());
  first.answerLaterStarts();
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

TEST(SingleInstance, AStartWhileTheFirstIsComingUpWaitsForItsWindow) {
  QTemporaryDir folder;
  SingleInstance first(folder.path());
  ASSERT_TRUE(first.claim());
  QSignalSpy fronts(&first, &SingleInstance::frontRequested);
  // The second start asks while the first has not answered yet.
  std::atomic<int> secondClaimed = -1;
  // Runs in its own thread because claim() blocks here while this thread must go on; -1 stands for
  // undecided, 0 for refused, 1 for claimed.
  std::thread second([&] { secondClaimed = SingleInstance(folder.path()).claim() ? 1 : 0; });
  QTest::qWait(400);
  EXPECT_EQ(secondClaimed, -1) << "the second start may not go ahead on its own";
  first.answerLaterStarts();
  EXPECT_TRUE(fronts.wait(3000));
  second.join();
  EXPECT_EQ(secondClaimed, 0);
  EXPECT_EQ(fronts.count(), 1);
}

TEST(SingleInstance, TakesOverFromAProgramThatWasKilled) {
  QTemporaryDir folder;
  {
    SingleInstance ended(folder.path());
    ASSERT_TRUE(ended.claim());
  }
  SingleInstance next(folder.path());
  EXPECT_TRUE(next.claim()) << "a program that ended leaves the folder free";
  next.answerLaterStarts();
  QSignalSpy fronts(&next, &SingleInstance::frontRequested);
  EXPECT_FALSE(SingleInstance(folder.path()).claim()) << "the one that took over answers";
  EXPECT_TRUE(fronts.wait(3000));

  // A lock left behind by a process that no longer runs.
  QTemporaryDir killedFolder;
  QProcess gone;
  gone.start(QStringLiteral("sleep"), {QStringLiteral("0.05")});
  ASSERT_TRUE(gone.waitForStarted());
  // The pid is taken while the process runs; after waitForFinished it names a process that has
  // ended.
  const qint64 pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  QFile lock(killedFolder.path() + "/solvane.lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  // Three lines: pid, program name, host name. This machine's name makes the pid one that can be
  // looked up here.
  lock.write(QByteArray::number(pid) + "\nsolvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();
  SingleInstance afterKill(killedFolder.path());
  EXPECT_TRUE(afterKill.claim());
}

}  // namespace
