#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "persist/settings_file.h"

// Gives every test a settings directory of its own that starts empty, so each
// main window begins with a first run and none reads or writes the user's
// real settings. Between tests the directory is a scratch one for the run.
class FreshSettings : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    run_ = std::make_unique<QTemporaryDir>();
    betweenTests();
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    test_ = std::make_unique<QTemporaryDir>();
    setSettingsDirectory(test_->path().toStdString());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    betweenTests();
    test_.reset();
  }
  // The directories go while the application object still exists.
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    test_.reset();
    run_.reset();
  }

 private:
  void betweenTests() { setSettingsDirectory(run_->path().toStdString() + "/between-tests"); }

  std::unique_ptr<QTemporaryDir> run_;
  std::unique_ptr<QTemporaryDir> test_;
};
