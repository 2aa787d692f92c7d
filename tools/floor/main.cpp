// The benchmark's floor: a bare SDL loop that draws one backdrop and 120 sprites.
//
//   zestwick-floor FRAMES
//
// It prints one line when its first picture is up, and after FRAMES more another, with their median in
// milliseconds and its peak memory in megabytes.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "bench/gauges.h"

namespace {

constexpr SDL_Point kWindowSize{1334, 750};
constexpr int kSpriteSide = 96, kColumns = 12, kRows = 10;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Point size, Uint32 color, SDL_BlendMode blend) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  const std::vector<Uint32> pixels(static_cast<std::size_t>(size.x) * size.y, color);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * static_cast<int>(sizeof color));
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* backdrop, SDL_Texture* sprite) {
  SDL_PumpEvents();
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
  for (int index = 0; index < kColumns * kRows; ++index) {
    const SDL_Rect place{index % kColumns * (kWindowSize.x - kSpriteSide) / (kColumns - 1),
                         index / kColumns * (kWindowSize.y - kSpriteSide) / (kRows - 1), kSpriteSide,
                         kSpriteSide};
    SDL_RenderCopy(renderer, sprite, nullptr, &place);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): it links nothing of the game, not even RunProgram.
int main(int argc, char** argv) {
  const int frames = argc == 2 ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : 0;
  if (frames <= 0) {
    std::fputs("usage: zestwick-floor FRAMES\n", stderr);
    return 2;
  }
  SDL_Init(SDL_INIT_VIDEO);
  // With this flag SDL need not open the window twice; the game spares itself that too.
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWindowSize.x, kWindowSize.y, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "zestwick-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* backdrop = MakeTexture(renderer, kWindowSize, 0xff60a0c0, SDL_BLENDMODE_NONE);
  SDL_Texture* sprite = MakeTexture(renderer, {kSpriteSide, kSpriteSide}, 0xc0f0c040, SDL_BLENDMODE_BLEND);
  const auto draw = [&] { DrawFrame(renderer, backdrop, sprite); };

  draw();
  std::puts("shown");
  std::fflush(stdout);
  std::vector<double> times(frames);
  for (double& time : times) time = zest::MillisecondsOf(draw);
  std::printf("%f %f\n", zest::Median(times), zest::PeakMegabytes());
  SDL_Quit();
}
