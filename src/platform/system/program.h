// What every main() does around its work.
#pragma once

#include <functional>
#include <string_view>

namespace zest {

/// The exit status that `work` returns; if it throws, a failure, with the reason on standard error.
int RunProgram(std::string_view name, const std::function<int()>& work);

}  // namespace zest
