// The promotion's files in the data folder, which let it show without a network.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/draw/picture.h"
#include "services/promotion/ad_info.h"

/// Paths start from the data folder. Trouble is logged, and never reaches the player.
namespace zest::CustomAdDataHandler {

void SaveCustomAdsData(const AdInfo& info);
/// Nothing if the file is missing or damaged.
std::optional<AdInfo> LoadCustomAdsData();

bool SaveImage(const std::filesystem::path& path, std::string_view bytes);
/// Empty if the file is missing or damaged.
Picture LoadImage(const std::filesystem::path& path);
/// The picture that belongs at `path`; empty if the bytes are none, or one too large to show.
Picture TextureToSprite(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zest::CustomAdDataHandler
