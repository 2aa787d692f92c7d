// Unpacks baked pictures, ahead of time where it can, so that a new scene opens without a stutter.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/drawing/pixels.h"

namespace zest {

class PictureDecoder {
 public:
  struct Order {
    std::filesystem::path file;
    int halvings = 0;
  };

  /// Has a worker thread decode the picture and keep it until it is taken.
  void DecodeAhead(Order order);
  bool IsBusy() const;
  /// What was decoded ahead, or else the picture decoded now. Empty if the file cannot be read.
  std::optional<PremultipliedBitmap> Take(const Order& order);
  /// Frees what was already waiting to be taken when this was last called.
  void DropUnclaimed();

 private:
  struct Decoded {
    int halvings;
    std::optional<PremultipliedBitmap> bitmap;
    bool isStale = false;
  };

  void Work(const std::stop_token& stop);
  std::optional<Decoded> TakeDecodedAhead(const Order& order);

  mutable std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Order> waiting;
  std::set<std::filesystem::path> inHand;
  std::map<std::filesystem::path, Decoded> decoded;
  std::vector<std::jthread> workers;  // Last, so that they stop before the rest is destroyed.
};

}  // namespace zest
