// The player's coins and gems, wherever a screen shows them.
#pragma once

#include <string_view>

#include "data/shared_preferences.h"
#include "engine/core/object.h"

namespace zest {

/// Keeps the Label of its own object showing a saved number.
class SavedNumber : public Component {
 public:
  explicit SavedNumber(std::string_view key) : key(key) {}

  void SetCount();

 private:
  void OnEnable() override { SetCount(); }
  void OnFrame() override { SetCount(); }

  const std::string_view key;
};

class CoinsCounter : public SavedNumber {
 public:
  CoinsCounter() : SavedNumber(SharedPreferences::coinsCount) {}
};

class GemsCounter : public SavedNumber {
 public:
  GemsCounter() : SavedNumber(SharedPreferences::diamondsCount) {}
};

/// A coin that flies up and to the left in its parent, and is gone.
class CoinsAnimation : public Component {
 public:
  static constexpr float kSeconds = 1.35f;
  static constexpr Vec3 kStep{-5, 5, 0};  ///< About one a frame.

 private:
  void OnEnable() override { Start(Fly()); }
  void OnStart() override;
  Routine Fly();
};

}  // namespace zest
