// The app store's own "how do you like this game?" sheet.
#pragma once

#include <functional>

namespace zest {

/// Reached through `Service<ReviewService>`. Either answer may come at once or frames later.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  /// Asks whether a review can be shown.
  virtual void RequestReviewFlow(std::function<void(bool succeeded)> answer) = 0;
  /// Shows it, if the store sees fit.
  virtual void LaunchReviewFlow(std::function<void()> finished) = 0;
};

}  // namespace zest
