// What the seven days of the login calendar give.
#pragma once

#include <array>

namespace zest {

struct CalendarReward {
  int coins = 0;
  int gems = 0;
};

inline constexpr int kCalendarDays = 7;
inline constexpr std::array<CalendarReward, kCalendarDays> kCalendarRewards{{
    {.coins = 100},
    {.gems = 2},
    {.coins = 250},
    {.gems = 5},
    {.coins = 500},
    {.gems = 10},
    {.coins = 1000, .gems = 20},
}};

}  // namespace zest
