#include "engine/solver/search_plan.h"

#include <array>

#include "games/game_def.h"

namespace {

constexpr PromiseWeights Common{};
// Accordion: every card dealt or discarded counts the same, so only how few
// cards are left in play tells positions apart.
constexpr PromiseWeights FewestLeft{10, 10, 0, 0, 0, 0, 0, 20};
// Building games: cards in order are worth keeping, a card buried under
// higher cards of its suit has to be dug out before it can go home.
constexpr PromiseWeights Building{10, 10, -4, 3, 2, 1, -3, 0};

// Interregnum: the foundations go up by rank alone, so besides the
// building terms, each tableau card above a lower one of any suit is one
// more likely to stand in the way of the card under it.
constexpr PromiseWeights ByRank{10, 10, -4, 3, 2, 1, -3, 0, 0, -3};

// Beleaguered Castle: runs mean little where any suit builds on any, but a
// card buried under a higher one of its suit still has to be dug out.
// Its deals fall apart by order: many win down one promising line at once,
// others only best first finds early, so it gets a line and then a fresh
// best-first look.
constexpr PromiseWeights Castle{10, 10, -4, 3, 0, 0, -3, 0};

// Shamrocks, Baker's Dozen: runs built by rank alone are no progress worth
// keeping; what matters is the cards buried under higher ones of their suit,
// above all those lying on the card a foundation takes next.
constexpr PromiseWeights Buried{10, 10, -4, 3, 0, 0, -10, 0, -10, 0};
// Baker's Dozen builds down only: a card above a lower one of any suit is
// one more to move away before the pile plays out, and those over the cards
// the foundations take next weigh most.
constexpr PromiseWeights Bakers{10, 10, -4, 3, 0, 0, -3, 0, -12, -3};

// Bouquet: any card builds on any one rank higher, so runs mean little; what
// holds a suit up is the cards lying over the next one it takes, and those
// weigh twice a card home.
constexpr PromiseWeights Bouquet{10, 10, 0, 3, 0, 0, -3, 0, -20, -3};

// Calculation, Sir Tommy: what a position plays out to by a simple rule
// counts most; among equals, waste piles kept in the order the foundations
// take their cards, soonest on top.
constexpr PromiseWeights WastePiles{10, 10, 0, 3, 0, 0, 0, 0, 0, 0, -8, 100};

// Corners: what a position plays out to by a simple rule counts most, and
// until that play-out wins, each card lying over a sooner one of its suit
// (the ranks counted from the base card) weighs about as much against it,
// since the simple rule seldom digs such cards out; among equals, room to
// work in and runs built down the tableau.
constexpr PromiseWeights CornersPlayOut{10, 10, 0, 3, 2, 1, 0, 0, 0, 0, -100, 100};

// Flip-Flop: as in Calculation, what the position plays out to counts most; the
// columns keep no order worth weighing of their own.
constexpr PromiseWeights ColumnsPlayOut{10, 10, 0, 3, 0, 0, 0, 0, 0, 0, 0, 100};

// Terrace: what the position plays out to counts most; among equals, the
// stock and waste played on: moves across the columns that change nothing
// the play-out sees would otherwise hold the line up without end. Room to
// work in is left to the play-out, which weighs it as it plays.
constexpr PromiseWeights TerracePlayOut{10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 1};

// Idiot: a deal covers every pile, so whatever can be cleared or moved onto
// an empty pile first is tried before the next four cards come.
constexpr PromiseWeights Discarding{10, 10, 0, 3, 0, 0, 0, 6};

// Demon: the deal is won by working the reserve down, so each card still
// face down in it weighs as much as a card home; cards lying on the next
// card a foundation takes hold the game up as well. Every pile is filled
// again from the reserve as soon as it empties, so runs built on the
// tableau make no room: they only bury the cards under them, and count
// against a position.
constexpr PromiseWeights Reserve{10, 10, -20, 3, -4, 0, -3, 0, -3};

// Will-o-Wisp: runs of any suits move, but only a whole suit leaves the
// table, so a card on the next higher of its own suit counts most; face-down
// cards, which break runs up, and empty piles, where runs are rebuilt, weigh
// more than in other building games.
constexpr PromiseWeights SuitRuns{10, 10, -6, 4, 1, 4, -3, 0};

// Indian Solvane: the stock goes by once, so each card turned is a step never
// taken back, left until the tableau has nothing better; and a face-down card
// weighs more than in other building games, as only those dug out let a pile
// be emptied for the stock to refill.
constexpr PromiseWeights OnePass{10, 10, -10, 3, 2, 1, -3, 3};

// Scrooge: every card ends on the building piles (the reserve range); a card
// taken out of a column into a cell (the foundation range) is a step on, but
// still has to find its place there. An empty column or building pile is the
// room runs are shifted through one card at a time, and weighs more than a
// card laid on a building pile. Building wraps from King to Ace, so a pile may
// climb from any base and no win needs one to start at an Ace; a card on a
// pile climbing from one still weighs most, as leaning towards one kind of
// pile keeps the search from trying every base alike, and the sample deals
// are decided more often so. The score is left out: it grows each time a card
// comes back onto a building pile, so shuffling cards would look like
// progress. Best first over the whole budget: the wins and the losses left
// open each take most of the budget's positions in one look, which a line
// and then a fresh look, each with half of it, cannot give them.
constexpr PromiseWeights BuildingPiles{0, 2, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 4, 20};

constexpr SearchOrder Deep = SearchOrder::DepthFirst, Best = SearchOrder::BestFirst,
                      LineBest = SearchOrder::LineThenBest, LineFresh = SearchOrder::LineThenFresh;

// By game index, chosen by how many sample deals each decides in a short
// budget. Where none decides much, depth first: it holds little, so it can
// try every position of a small game and prove a loss.
constexpr std::array<SearchPlan, GameCount> plans{{
    {Best, FewestLeft},   // Accordion
    {Deep, Common},       // Auld Lang Syne
    {Deep, Common},       // Tam O'Shanter
    {LineFresh, Bakers},  // Baker's Dozen
    {LineFresh, Castle},  // Beleaguered Castle
    {Best, Bouquet},      // Bouquet
    {LineBest, WastePiles}, // Calculation
    {Deep, Common},       // Cat's Cradle
    {Best, Building},     // Club
    {Best, CornersPlayOut}, // Corners
    {Best, Reserve},      // Demon
    {Deep, Building},     // Reno
    {Best, Building},     // Forty Thieves
    {Best, Building},     // Forty Thieves (w/ grace)
    {Deep, OnePass},      // Indian Solvane
    {Best, Common},       // Gaps
    {LineBest, Common},   // Golf
    {Best, Building},     // Heads and Tails
    {Deep, Discarding},   // Idiot
    {LineFresh, ByRank},  // Interregnum
    {Best, Building},     // Klondike
    {Deep, Building},     // Agnes I
    {Best, Building},     // Agnes II
    {Best, Building},     // Miss Milligan
    {LineBest, Common},   // Polyandry
    {Deep, Common},       // Pyramid
    {Best, BuildingPiles}, // Scrooge
    {Deep, Building},     // Seahaven Towers (wide)
    {Deep, Building},     // Seahaven Towers (narrow)
    {Best, Building},     // Seven Devils
    {LineFresh, Buried},  // Shamrocks
    {Best, Building},     // Curds and Whey
    {Best, Building},     // Microbe
    {Best, Building},     // Mrs. Mop
    {Best, Building},     // Scorpion
    {Best, Building},     // Spider
    {Best, SuitRuns},     // Will-o-Wisp
    {LineBest, ColumnsPlayOut}, // Flip-Flop
    {LineBest, WastePiles}, // Sir Tommy
    {Deep, Common},       // Strategy
    {Deep, Common},       // Sultan
    {LineBest, TerracePlayOut}, // Terrace
}};

}  // namespace

const SearchPlan& searchPlan(int game) {
  static constexpr SearchPlan common{};
  return game >= 0 && game < GameCount ? plans[static_cast<std::size_t>(game)] : common;
}
