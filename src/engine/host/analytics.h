// The service that counts what players do.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zest {

class Analytics {
 public:
  struct Parameter {
    std::string_view name;
    std::variant<int, bool, std::string> value;
  };

  virtual ~Analytics() = default;

  /// The social network's login does this when it starts; until then the game sends nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogAppEvent(std::string_view name, float valueToSum,
                           const std::vector<Parameter>& parameters) = 0;
};

}  // namespace zest
