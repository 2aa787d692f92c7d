// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace zest {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* resource) const { Release(resource); }
};

/// As in `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace zest
