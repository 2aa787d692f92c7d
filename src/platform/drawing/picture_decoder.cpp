/*
 * Decodes PNG files into premultiplied bitmaps on up to four worker threads, or on the caller's
 * thread when nothing usable is ready. An order moves from waiting to inHand to decoded, all under
 * one mutex, and Take removes the result. Every change that a thread may be waiting for is
 * announced through the one condition variable.
 */
#include "platform/drawing/picture_decoder.h"

#include <algorithm>

namespace zest {
namespace {

constexpr std::size_t kMostWorkers = 4;

std::optional<PremultipliedBitmap> Reduced(std::optional<PremultipliedBitmap> bitmap, int halvings) {
  for (; bitmap && halvings > 0; --halvings) bitmap = Halved(*bitmap);
  return bitmap;
}

std::optional<PremultipliedBitmap> Decode(const PictureDecoder::Order& order) {
  // All but the small pictures are baked at half the size too.
  const std::filesystem::path half = order.file.parent_path() / "half" / order.file.filename();
  std::error_code error;
  const bool startsHalved = order.halvings > 0 && std::filesystem::exists(half, error);
  std::optional<Bitmap> bitmap = ReadPng(startsHalved ? half : order.file);
  if (!bitmap) return std::nullopt;
  // With the half-size file, an order for 2 halvings has 1 left to do.
  return Reduced(Premultiplied(std::move(*bitmap)), order.halvings - (startsHalved ? 1 : 0));
}

}  // namespace

void PictureDecoder::DecodeAhead(Order order) {
  const std::lock_guard lock(mutex);
  if (const auto done = decoded.find(order.file); done != decoded.end()) {
    // Wanted again, so the next DropUnclaimed spares it.
    done->second.isStale = false;
    return;
  }
  if (inHand.contains(order.file) || std::ranges::count(waiting, order.file, &Order::file) > 0) return;
  waiting.push_back(std::move(order));
  // A worker is added only while there are fewer than the unfinished orders, up to the limit.
  if (workers.size() < std::min(kMostWorkers, waiting.size() + inHand.size())) {
    workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  changed.notify_all();
}

bool PictureDecoder::IsBusy() const {
  const std::lock_guard lock(mutex);
  return !waiting.empty() || !inHand.empty();
}

std::optional<PremultipliedBitmap> PictureDecoder::Take(const Order& order) {
  std::optional<Decoded> ahead = TakeDecodedAhead(order);
  // Lost detail cannot be regained, so a picture halved too often is decoded afresh. One halved
  // once for an order of 3 is halved twice more.
  if (!ahead || ahead->halvings > order.halvings) return Decode(order);
  return Reduced(std::move(ahead->bitmap), order.halvings - ahead->halvings);
}

std::optional<PictureDecoder::Decoded> PictureDecoder::TakeDecodedAhead(const Order& order) {
  std::unique_lock lock(mutex);
  // An order that no worker has begun is withdrawn, as the caller decodes it sooner itself. One in
  // hand is waited for instead of being decoded twice.
  std::erase_if(waiting, [&](const Order& other) { return other.file == order.file; });
  changed.wait(lock, [&] { return !inHand.contains(order.file); });
  auto entry = decoded.extract(order.file);
  if (entry.empty()) return std::nullopt;
  return std::move(entry.mapped());
}

void PictureDecoder::DropUnclaimed() {
  const std::lock_guard lock(mutex);
  // It takes two calls to free a picture: the first marks it stale, the second erases it unless it
  // was ordered again.
  std::erase_if(decoded, [](const auto& entry) { return entry.second.isStale; });
  for (auto& [file, picture] : decoded) picture.isStale = true;
}

void PictureDecoder::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
    const Order order = std::move(waiting.front());
    waiting.pop_front();
    inHand.insert(order.file);
    // Decoding runs unlocked so that other threads can order and take meanwhile; inHand marks the
    // file as spoken for.
    lock.unlock();
    Decoded picture{order.halvings, Decode(order)};
    lock.lock();
    decoded.insert_or_assign(order.file, std::move(picture));
    inHand.erase(order.file);
    changed.notify_all();
  }
}

}  // namespace zest
