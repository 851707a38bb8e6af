#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "persist/settings_file.h"

// Gives every test a settings directory and a working directory of its own
// that start empty, so each main window begins with a first run and none reads
// or writes the user's real settings (nor a settings file that lies in the
// directory the tests were started from). Between tests both are scratch ones
// for the run.
class FreshSettings : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    started_ = QDir::currentPath();
    run_ = std::make_unique<QTemporaryDir>();
    betweenTests();
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    test_ = std::make_unique<QTemporaryDir>();
    work_ = std::make_unique<QTemporaryDir>();
    setSettingsDirectory(test_->path().toStdString());
    QDir::setCurrent(work_->path());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    betweenTests();
    test_.reset();
    work_.reset();
  }
  // The directories go while the application object still exists.
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    QDir::setCurrent(started_);
    test_.reset();
    work_.reset();
    run_.reset();
  }

 private:
  void betweenTests() {
    setSettingsDirectory(run_->path().toStdString() + "/between-tests");
    QDir::setCurrent(run_->path());
  }

  QString started_;
  std::unique_ptr<QTemporaryDir> run_;
  std::unique_ptr<QTemporaryDir> test_;
  std::unique_ptr<QTemporaryDir> work_;
};
