// Who gets a finished item.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace zest {

class CustomerController;

using Customers = std::vector<Ref<CustomerController>>;

/// The index of the *smallest* value, the first among equals. The list is not empty.
int MaxIndexOf(std::span<const float> values);

/// The index of the seated customer who came first among those who still want `code`, or -1.
int GetCustomerID(const Customers& customers, std::string_view code);

/// That customer, or none.
Ref<CustomerController> ChooseCustomer(const Customers& customers, std::string_view code);

}  // namespace zest
