// What a challenge or a gift brings.
#pragma once

namespace zest {

struct Prize {
  int gems = 0;
  int boosters = 0;  ///< Each of a kind that is drawn when it is paid.
  float hours = 0;   ///< Of unlimited lives.
};

}  // namespace zest
