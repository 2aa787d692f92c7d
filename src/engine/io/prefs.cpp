/*
 * Keeps all preferences in memory, each slot holding the present value beside the one last
 * written. A write changes the slot and lists its key once; Flush goes through that list and hands
 * the real differences to the host in one batch. EndFrame chooses when that happens, by a request
 * to save or by the age of the oldest change. Reads and writes both pass the watcher first.
 */
#include "engine/io/prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/io/preference_store.h"

namespace zest {
namespace {

/// Leaves a frame of the longest kind before the promised second is up.
constexpr double kLongestUnsavedSeconds = 0.6;

// Together with std::equal_to<>, this lets the map be searched by string_view without building a
// std::string.
struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct Slot {
  // Empty when the key is missing or deleted. The slot itself stays in the map.
  std::optional<PreferenceValue> value;
  std::optional<PreferenceValue> saved;
  // True while the key is in Store::touched, which keeps duplicates out of that list.
  bool touched = false;
};

struct Store {
  std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> slots;
  std::vector<std::string> touched;
  // After a failed write this is the time of the failure instead.
  double firstTouchedAt = 0;
  bool saveAsked = false;
  std::function<void(std::string_view)> watcher;
};

Static<Store> store;

template <class T>
const T* Read(std::string_view key) {
  // std::get_if accepts null and returns null, so a missing key and one of another type come out
  // alike.
  return std::get_if<T>(PreferenceStore::Find(key));
}

void Write(std::string_view key, std::optional<PreferenceValue> value) {
  // Runs before the lookup, as a slot added by the watcher could rehash the map and invalidate the
  // iterator.
  if (store.watcher) store.watcher(key);
  auto found = store.slots.find(key);
  if (found == store.slots.end()) found = store.slots.emplace(key, Slot{}).first;
  Slot& slot = found->second;
  if (slot.value == value) return;
  slot.value = std::move(value);
  if (std::exchange(slot.touched, true)) return;
  if (store.touched.empty()) store.firstTouchedAt = Time::ExactReal();
  store.touched.emplace_back(key);
}

}  // namespace

Key::Key(std::string_view prefix, int number) {
  // The length of "-2147483648", which leaves 45 letters for the prefix.
  constexpr std::size_t kLongestNumber = 11;
  if (prefix.size() + kLongestNumber > letters.size()) throw std::length_error("A key's prefix is too long");
  char* const digits = std::ranges::copy(prefix, letters.data()).out;
  length = std::to_chars(digits, digits + kLongestNumber, number).ptr - letters.data();
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Read<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Read<float>(key);
  // A stored infinity or NaN also gives the fallback.
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Read<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Prefs::Flag(std::string_view key) { return Holds(key, "true"); }

bool Prefs::Holds(std::string_view key, std::string_view text) {
  const std::string* value = Read<std::string>(key);
  return value && *value == text;
}

bool Prefs::Has(std::string_view key) { return PreferenceStore::Find(key) != nullptr; }

void Prefs::SetInt(std::string_view key, int value) { Write(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void Prefs::SetFlag(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

int Prefs::Add(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits, so 2147483647 + 1 is clamped to 2147483647 instead of overflowing. A key of
  // another type counts as 0 and becomes an integer.
  const auto sum = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + amount, Limits::min(), Limits::max()));
  SetInt(key, sum);
  return sum;
}

void Prefs::Delete(std::string_view key) { Write(key, std::nullopt); }

void Prefs::DeleteAll() {
  // Delete only empties the slot, so the loop doesn't erase what it walks over and Flush can still
  // report the key as removed.
  for (const auto& [key, slot] : store.slots) Delete(key);
}

void Prefs::Save() { store.saveAsked = true; }

void PreferenceStore::Load() {
  for (PreferenceEntry& entry : CurrentHost().preferences.Load()) {
    // Both copies start out equal, so a loaded key isn't written back until it changes.
    store.slots[std::move(entry.key)] = {entry.value, entry.value};
  }
}

void PreferenceStore::EndFrame() {
  const bool overdue = Time::ExactReal() - store.firstTouchedAt >= kLongestUnsavedSeconds;
  // The exchange stands first so that the request is always reset. With nothing touched the time
  // may be long past, but Flush then has nothing to write.
  if (std::exchange(store.saveAsked, false) || overdue) Flush();
}

void PreferenceStore::Flush() {
  std::vector<PreferenceEntry> changes;
  for (const std::string& key : store.touched) {
    const Slot& slot = store.slots[key];
    // A value that went from 5 to 6 and back to 5 is left out.
    if (slot.value != slot.saved) changes.push_back({key, slot.value});
  }
  if (!changes.empty() && !CurrentHost().preferences.Write(changes)) {
    // The keys stay listed for another try, and the restarted clock spaces the tries out instead
    // of making one each frame.
    store.firstTouchedAt = Time::ExactReal();
    return;
  }
  for (const std::string& key : store.touched) {
    Slot& slot = store.slots[key];
    slot = {slot.value, slot.value};
  }
  store.touched.clear();
}

void PreferenceStore::WatchKeys(std::function<void(std::string_view)> watcher) {
  store.watcher = std::move(watcher);
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) {
  if (store.watcher) store.watcher(key);
  const auto found = store.slots.find(key);
  return found != store.slots.end() && found->second.value ? &*found->second.value : nullptr;
}

}  // namespace zest
