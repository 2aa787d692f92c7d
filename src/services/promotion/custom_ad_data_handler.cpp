#include "services/promotion/custom_ad_data_handler.h"

#include <cerrno>
#include <cstring>

#include "data/files.h"
#include "engine/core/log.h"
#include "engine/io/application.h"

namespace zest::CustomAdDataHandler {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListFile = "CustomAdData.cad";
constexpr std::size_t kLargestFile = 32 * 1024 * 1024;
constexpr int kLongestSide = 4096;

const fs::path& persistantPath() { return Application::DataFolder(); }

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error);
}

bool Save(const fs::path& path, std::string_view bytes) {
  const fs::path file = persistantPath() / path;
  if (ReplaceFile(file, bytes)) {
    Log::Info("Saved Data to: {}", file.string());
    return true;
  }
  const std::string reason = std::strerror(errno);
  Log::Error("Failed To Save Data to: {}", file.string());
  Log::Error("Error: {}", reason);
  return false;
}

}  // namespace

void SaveCustomAdsData(const AdInfo& info) { Save(kListFile, WriteAdInfo(info)); }

std::optional<AdInfo> LoadCustomAdsData() {
  const fs::path file = persistantPath() / kListFile;
  if (!Exists(file)) {
    Log::Info("File not found Here: {}", file.string());
    return std::nullopt;
  }
  std::optional<AdInfo> info = ReadAdInfo(ReadFile(file, kLargestFile).value_or(""));
  if (!info) Log::Error("Error: {} is damaged", file.string());
  return info;
}

bool SaveImage(const fs::path& path, std::string_view bytes) { return Save(path, bytes); }

Picture LoadImage(const fs::path& path) {
  const fs::path file = persistantPath() / path;
  if (!Exists(file)) {
    Exists(file.parent_path()) ? Log::Error("File does not exist") : Log::Warning("Directory does not exist");
    return {};
  }
  return TextureToSprite(path, ReadFile(file, kLargestFile).value_or(""));
}

Picture TextureToSprite(const fs::path& path, std::string_view bytes) {
  if (std::optional<Bitmap> bitmap = Application::Pictures().Decode(bytes, kLongestSide)) {
    return Picture::FromBitmap(path.string(), std::move(*bitmap));
  }
  Log::Warning(fmt::format("Error: {} is no picture that can be shown", path.string()));
  return {};
}

}  // namespace zest::CustomAdDataHandler
