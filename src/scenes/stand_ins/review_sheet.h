// The desktop's stand-in for the app store's review prompt: a small sheet that comes once and sends nothing.
#pragma once

#include <string_view>

#include "services/prompts/review_service.h"

namespace zest {

class ReviewSheet : public ReviewService {
 public:
  static constexpr std::string_view kShownKey = "ReviewSheetShown";

  bool fails = false;

  void RequestReviewFlow(std::function<void(bool)> answer) override { answer(!fails); }
  void LaunchReviewFlow(std::function<void()> finished) override;
};

}  // namespace zest
