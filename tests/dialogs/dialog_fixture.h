#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_form.h"
#include "dialogs/dialog_set.h"
#include "engine/card_table.h"
#include "persist/stats_store.h"

// Answers modal dialogs while a command runs them: every few milliseconds the
// active modal dialog is handed to the answer, which closes it (by default
// with Escape's result). Each dialog met is recorded.
class ModalAnswerer {
 public:
  using Answer = std::function<void(QDialog*)>;
  explicit ModalAnswerer(Answer answer = [](QDialog* d) { d->reject(); }) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      met.push_back(dialog);
      answer_(dialog);
    });
    timer_.start(5);
  }
  std::vector<QDialog*> met;

 private:
  Answer answer_;
  QTimer timer_;
};

// A main window with its statistics and card table, and the dialogs created
// on request, after the test has prepared what they read when created.
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TSolvaneForm>();
    cardTable->askName = false;
  }
  void TearDown() override {
    dialogs.reset();
    form.reset();
  }
  void createDialogs() { dialogs = std::make_unique<DialogSet>(form.get()); }
  void selectGame(int game) { form->GameMenuItems[static_cast<size_t>(game)]->trigger(); }
  // Names slots 0.. in order, empties the others and clears every counter.
  void namePlayers(std::initializer_list<const char*> names) {
    statsStore->clearAll();
    for (std::string& n : statsStore->names) n.clear();
    int slot = 0;
    for (const char* n : names) statsStore->name(slot++) = n;
  }
  GameStats& record(int player, int game) { return statsStore->record(player, game); }

  std::unique_ptr<TSolvaneForm> form;
  std::unique_ptr<DialogSet> dialogs;
};
