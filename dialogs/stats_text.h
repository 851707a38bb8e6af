#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// The texts the statistics dialogs show for one player's record of a game.

// Per mille won, truncated, as "%3d.%1d%%": 1 of 3 gives " 33.3%".
QString percentText(std::uint32_t won, std::uint32_t played);
// A counter right-aligned in six places.
QString countText(std::uint32_t count);
// "   won/played = percent", or "   0/0 = ---" for a game never played.
QString recordText(std::uint32_t won, std::uint32_t played);

// The player slots a statistics listing shows, in order: the current player,
// then the named slots from slot 0 up to the first empty one, skipping the
// current player.
std::vector<int> listedPlayers();
