/*
 * Chooses the customer who gets an item: seated, still wanting it, and with the lowest
 * creationTime.
 */
#include "stations/common/serving.h"

#include <algorithm>

#include "level/customer/customer_controller.h"

namespace zest {

int MaxIndexOf(std::span<const float> values) {
  // For {5, 3, 3} this gives 1. An empty list would give 0, which is no valid index, so the caller
  // tests for that first.
  return static_cast<int>(std::ranges::min_element(values) - values.begin());
}

int GetCustomerID(const Customers& customers, std::string_view code) {
  std::vector<int> candidates;
  std::vector<float> arrivals;
  for (int index = 0; index < std::ssize(customers); ++index) {
    const CustomerController& customer = *customers[index];
    if (!customer.isOnSeat || !customer.Wants(code)) continue;
    candidates.push_back(index);
    arrivals.push_back(customer.creationTime);
  }
  // The result is a position in `arrivals` and is turned back into a customer: candidates {1, 4}
  // with times {20, 12} give position 1, customer 4.
  return candidates.empty() ? -1 : candidates[MaxIndexOf(arrivals)];
}

Ref<CustomerController> ChooseCustomer(const Customers& customers, std::string_view code) {
  const int index = GetCustomerID(customers, code);
  Log::Info("DeliverTO IS {}", index);
  return index < 0 ? nullptr : customers[index];
}

}  // namespace zest
