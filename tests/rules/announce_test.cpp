/*
 * Checks what is said when a deal ends, first by calling the announcing callbacks directly, then
 * through table->checkEnd(), which judges the table, counts a win and has the result announced.
 * Messages are read from the fixture's said list, which a test clears before it expects a fresh
 * one. Repeated checks of one finished deal must neither speak nor count again.
 */
#include <functional>
#include <string>
#include <vector>

#include "games/game_def.h"
#include "rules/end_of_game.h"
#include "rules/end_table.h"

using namespace end_test;

namespace {

constexpr int Golf = 16, Idiot = 18, Klondike = 20;

class AnnounceTest : public EndTable {
 protected:
  // showLossDialog outlives the test that replaces it, so it is put back here; otherwise later
  // losses would go to recordLoss.
  void TearDown() override {
    showLossDialog = showLossMessageBox;
    EndTable::TearDown();
  }
  Canvas& canvas() { return table->windowCanvas(); }
  unsigned won(int game) { return stats.record(table->player, game).won; }
  void expectSaidOnce(const std::string& text, const std::string& caption) {
    // A failed ASSERT leaves this helper at once, so said[0] is not read from an empty list.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, text);
    EXPECT_EQ(said[0].caption, caption);
    EXPECT_EQ(said[0].flags, static_cast<unsigned>(app::MbOk));
  }

  // Klondike finished, Golf blocked, Idiot with its four suits showing.
  void finishKlondike() {
    select(Klondike);
    fillSuits(9, 12);
  }
  void blockGolf() {
    select(Golf);
    // A Five and a Nine are not neighbours in rank, which leaves Golf without a move.
    lay(1, {{Five, Clubs}});
    lay(2, {{Nine, Diamonds}});
  }
  void blockIdiot() {
    select(Idiot);
    // Four Kings of four suits: no two share a suit, so none can be discarded.
    for (int s = 0; s < 4; ++s) lay(2 + s, {{King, s}});
  }

  // Static so that recordLoss needs no fixture object. It keeps its contents between tests, hence
  // the clear before use.
  static inline std::vector<std::string> lossCaptions;
  static void recordLoss(const std::string& caption) { lossCaptions.push_back(caption); }
};

TEST_F(AnnounceTest, TextsAndCaptions) {
  struct AnnounceCase {
    int game;
    AnnounceEndFn announce;
    // 1 for a win, -1 for a loss.
    int result;
    const char* text;
    const char* caption;
  };
  const AnnounceCase cases[] = {
      {Klondike, announceGeneric, 1, "You win.", "Klondike"},
      {Golf, announceGeneric, -1, "You lose.", "Golf"},
      {Idiot, announceIdiot, 1, "You win.", "Idiot"},
      {Idiot, announceIdiot, -1, "You are dumb.", "Idiot"},
  };
  for (const AnnounceCase& c : cases) {
    SCOPED_TRACE(c.text);
    select(c.game);
    said.clear();
    c.announce(canvas(), c.result);
    expectSaidOnce(c.text, c.caption);
  }
}

TEST_F(AnnounceTest, ALossGoesToTheLossDialogCaptionedWithTheGame) {
  lossCaptions.clear();
  showLossDialog = recordLoss;
  select(Golf);
  announceGeneric(canvas(), -1);
  EXPECT_TRUE(said.empty()) << "the loss dialog replaces the message box";
  EXPECT_EQ(lossCaptions, std::vector<std::string>{"Golf"});

  select(Klondike);
  // The dialog is still replaced here, so a win sent to it would raise the count to 2.
  announceGeneric(canvas(), 1);
  EXPECT_EQ(lossCaptions.size(), 1u) << "a win is no loss";
  expectSaidOnce("You win.", "Klondike");
}

TEST_F(AnnounceTest, IdiotHasItsOwnAnnouncement) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(game);
    EXPECT_EQ(gameCallbacks[game].announceEnd, game == Idiot ? announceIdiot : announceGeneric);
  }
}

TEST_F(AnnounceTest, AWinIsCountedAndAnnouncedOnce) {
  finishKlondike();
  for (int check = 0; check < 3; ++check) table->checkEnd(canvas());
  EXPECT_EQ(table->callIsWon(), 1) << "the deal stays won";
  expectSaidOnce("You win.", "Klondike");
  EXPECT_EQ(won(Klondike), 1u);
  EXPECT_TRUE(table->endAnnounced);
}

TEST_F(AnnounceTest, ALossIsAnnouncedOnceAndNotCounted) {
  struct LossCase {
    std::function<void()> arrange;
    int game;
    const char* text;
  };
  const LossCase cases[] = {
      {[&] { blockGolf(); }, Golf, "You lose."},
      {[&] { blockIdiot(); }, Idiot, "You are dumb."},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Selecting the next game must also reset the announced state, or the second loss would stay
    // silent.
    c.arrange();
    said.clear();
    table->checkEnd(canvas());
    table->checkEnd(canvas());
    expectSaidOnce(c.text, table->gameName);
    EXPECT_EQ(won(c.game), 0u);
  }
}

TEST_F(AnnounceTest, AnUnfinishedDealSaysNothing) {
  finishKlondike();
  // One card taken back from a full foundation is enough to make the deal unfinished.
  pile(2)->push(pile(12)->pop());
  table->checkEnd(canvas());
  EXPECT_TRUE(said.empty());
  EXPECT_FALSE(table->endAnnounced);
  EXPECT_EQ(won(Klondike), 0u);
}

}  // namespace
