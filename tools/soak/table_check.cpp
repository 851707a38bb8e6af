/*
 * Reads a card table without changing it and turns what it finds into plain text or comparable
 * values. One half takes snapshots of the piles and words the first point where two of them
 * differ. The other half tallies where each deck card is, and both the list of absent cards and
 * the full consistency check are built on that tally. An empty string means that nothing was found
 * wrong.
 */
#include "tools/soak/table_check.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "rules/end_of_game.h"
#include "rules/rules.h"

namespace {

// Ranks count from 0 and suits index "CDHS", so rank 9 with suit 2 gives "10H". The range test
// comes before the array lookups, because a card outside those ranges would read past them.
std::string cardName(const Card* c) {
  if (!c) return "none";
  static constexpr const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static constexpr const char* suits = "CDHS";
  if (c->rank < 0 || c->rank > 12 || c->suit < 0 || c->suit > 3) return "special card";
  return std::string(ranks[c->rank]) + suits[c->suit];
}

// A trailing "v" marks a face-down card, as in "[KSv 5D] passes 1".
std::string pileText(const TableState::PileState& p) {
  std::string s;
  for (size_t i = 0; i < p.cards.size(); ++i) s += (i ? " " : "") + cardName(p.cards[i]) + (p.faceDown[i] ? "v" : "");
  return "[" + s + "] passes " + std::to_string(p.passes);
}

}  // namespace

// The snapshot keeps card pointers, so two cards of equal rank and suit still count as different.
// Faces are copied as values, since the cards themselves go on changing after the snapshot.
TableState tableState(const CardTable& t) {
  TableState s;
  s.game = t.gameIndex;
  // A score recomputed from the table at the next check is not undo's to restore.
  s.score = scoreFollowsHistory(t) ? t.score : 0;
  s.piles.resize(static_cast<size_t>(t.pileCount));
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    TableState::PileState& ps = s.piles[static_cast<size_t>(i)];
    ps.passes = p.passes;
    for (int k = 0; k < p.count; ++k) {
      ps.cards.push_back(p.cards[k]);
      ps.faceDown.push_back(p.cards[k] ? p.cards[k]->faceDown : 0);
    }
  }
  return s;
}

// Only the first difference is worded. The pile counts must match before the loop, which indexes
// both lists with the same i.
std::string difference(const TableState& wanted, const TableState& found) {
  std::ostringstream out;
  if (wanted.game != found.game) {
    out << "game " << found.game << " instead of " << wanted.game;
    return out.str();
  }
  if (wanted.piles.size() != found.piles.size()) {
    out << found.piles.size() << " piles instead of " << wanted.piles.size();
    return out.str();
  }
  for (size_t i = 0; i < wanted.piles.size(); ++i) {
    if (wanted.piles[i] == found.piles[i]) continue;
    out << "pile " << i << " holds " << pileText(found.piles[i]) << " instead of " << pileText(wanted.piles[i]);
    return out.str();
  }
  if (wanted.score != found.score) out << "score " << found.score << " instead of " << wanted.score;
  return out.str();
}

bool scoreFollowsHistory(const CardTable& t) {
  return t.callbacks.isWon != &wonGaps && t.callbacks.isWon != &wonSuitRuns;
}

int undoableScoreSteps(const CardTable& t) {
  int steps = 0;
  int chains = 0;
  // The outer loop walks from the newest chain to older ones and stops after undoCount chains even
  // if the links go on. The inner loop adds 1 for each ScoreUp step.
  for (const Move* chain = t.history->undoTop; chain && chains < t.history->undoCount; chain = chain->older, ++chains)
    for (const Move* step = chain; step; step = step->next) steps += step->kind == ScoreUp;
  return steps;
}

namespace {

// How often each card of the deck lies on a pile or in the air.
std::unordered_map<const Card*, int> placesOfCards(const CardTable& t) {
  std::unordered_map<const Card*, int> seen;
  // Every deck card starts at 0 and the later passes only raise existing entries. A missing key
  // therefore means a card foreign to the deck, and a count of 0 means one found nowhere.
  for (int i = 0; i < t.deck->size(); ++i) seen.emplace(t.deck->entry(i), 0);
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    for (int k = 0; k < p.count && k < PileCardCapacity; ++k)
      if (const auto it = seen.find(p.cards[k]); it != seen.end()) ++it->second;
  }
  if (t.drag)
    for (const Card* c : t.drag->cards)
      if (const auto it = seen.find(c); it != seen.end()) ++it->second;
  const Animator& a = *t.animator;
  for (int i = 0; i < a.queued; ++i) {
    // The queue wraps around: with head 6 and capacity 8, the flight at i = 3 sits in slot 1.
    const Flight* f = a.ring[(a.head + i) % a.capacity];
    if (f && f->card)
      if (const auto it = seen.find(f->card); it != seen.end()) ++it->second;
  }
  return seen;
}

}  // namespace

std::vector<const Card*> cardsOutOfPlay(const CardTable& t) {
  std::vector<const Card*> out;
  // The map has no fixed order, so neither does the result.
  for (const auto& [card, times] : placesOfCards(t))
    if (times == 0) out.push_back(card);
  return out;
}

std::string tableFaults(const CardTable& t, const std::vector<const Card*>& outOfPlay) {
  std::ostringstream out;
  std::unordered_map<const Card*, int> seen = placesOfCards(t);

  int busyTotal = 0;
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    busyTotal += p.busy;
    if (p.count < 0 || p.count > PileCardCapacity) out << "pile " << i << " counts " << p.count << " cards; ";
    // The capacity binds only piles whose rules carry the Capped bit.
    if ((static_cast<std::uint16_t>(p.buildRules) & Capped) && p.count > p.capacity)
      out << "pile " << i << " holds " << p.count << " cards, more than its " << p.capacity << "; ";
    if (p.busy < 0) out << "pile " << i << " has busy " << p.busy << "; ";
    // The planned and held cards may differ while busy is above zero, so they are compared only at
    // zero. Unequal counts settle the matter before any card is looked at.
    if (p.busy == 0) {
      bool same = p.plannedCount == p.count;
      for (int k = 0; same && k < p.count; ++k) same = p.planned[k] == p.cards[k];
      if (!same)
        out << "pile " << i << " plans " << p.plannedCount << " cards but holds " << p.count
            << " with no flight pending; ";
    }
    // A count beyond the array has been reported above; the second bound keeps this loop inside
    // the array anyway.
    for (int k = 0; k < p.count && k < PileCardCapacity; ++k) {
      const Card* c = p.cards[k];
      if (c == gapCard) continue;  // placeholders, not cards of the deck
      if (!seen.count(c)) {
        out << "pile " << i << " holds " << cardName(c) << ", no card of the deck in play; ";
        continue;
      }
      // The card's own record of its place must match the slot it was found in.
      if (c->pileIndex != i || c->indexInPile != k)
        out << cardName(c) << " on pile " << i << " at " << k << " says pile " << c->pileIndex << " at "
            << c->indexInPile << "; ";
    }
  }

  for (const auto& [card, times] : seen) {
    const bool taken = std::find(outOfPlay.begin(), outOfPlay.end(), card) != outOfPlay.end();
    // A card in play must be found once. A count of 2 means a duplicate, for example one still on
    // its pile while also being dragged, and 0 means a lost card.
    if (times != (taken ? 0 : 1))
      out << cardName(card) << " is on the table " << times << " times" << (taken ? " though out of play" : "") << "; ";
  }
  const Animator& a = *t.animator;

  // Each queued flight accounts for two busy counts, so three flights need a total of 6 over all
  // piles.
  if (busyTotal != 2 * a.queued) out << "busy counts add up to " << busyTotal << " with " << a.queued << " flights; ";
  if (t.animating != (a.queued > 0)) out << "animating is " << t.animating << " with " << a.queued << " flights; ";
  return out.str();
}
