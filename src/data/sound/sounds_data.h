// Which clip each sound is, how loud, and whether it repeats.
#pragma once

#include <span>
#include <string_view>

#include "data/sound/sounds_names.h"

namespace zest {

struct SoundsInfo {
  Sound sName;
  std::string_view clip;  ///< assets/sound/ogg/<clip>.ogg
  float voulme = 0.8f;
  bool loop = false;
};

struct SoundsData {
  std::span<const SoundsInfo> AllSounds;

  /// Null if this table does not have it.
  const SoundsInfo* Find(Sound name) const;
};

extern const SoundsData BgSounds;
extern const SoundsData SfxSounds;
extern const SoundsData CustomerSounds;

}  // namespace zest
