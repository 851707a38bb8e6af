#pragma once

struct CardSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const CardSize&) const = default;
};

inline constexpr int CardSizeCount = 25;

// The design sizes on the 640 x 480 table: (36 + 3i, 48 + 4i) for i <= 18,
// except entry 12, the classic 71 x 96; entries 19..24 are empty.
constexpr CardSize designCardSize(int i) {
  if (i < 0 || i > 18) return {0, 0};
  if (i == 12) return {71, 96};
  return {36 + 3 * i, 48 + 4 * i};
}
