/*
 * Saves numbered screenshots while a key is held, and logs where the level controller's object
 * lies in the view. The picture number is read from the preferences at the start and stored after
 * each save, so numbering goes on from one run to the next.
 */
#include "workshop/aids/screen_aids.h"

#include "engine/basics.h"
#include "engine/io/application.h"
#include "engine/io/input.h"
#include "level/level_controller.h"

namespace zest {
namespace {

constexpr std::string_view kShotCountKey = "Screen_shot";
constexpr int kMagnification = 4;

}  // namespace

void Screen_Shot::OnCreate() { KeepOnlyFirst(Instance, *this); }

void Screen_Shot::OnStart() { no = Prefs::GetInt(kShotCountKey); }

void Screen_Shot::OnFrame() {
  if (!Input::IsKeyDown("C")) return;
  std::error_code reportedBySaving;
  // Given an error code, this does not throw. If the folder is missing, the save below fails and
  // logs it, and the number is kept for the next try.
  std::filesystem::create_directories(folder, reportedBySaving);
  const std::filesystem::path file = folder / fmt::format("Screen_Shoot{}.png", no);
  if (Application::Pictures().SavePng(Application::CaptureScreen(kMagnification), file)) {
    Prefs::SetInt(kShotCountKey, ++no);
  } else {
    Log::Error("{} cannot be written", file.string());
  }
}

void Testing::OnStart() {
  cam = Camera::Main();
  if (MainGameController::Instance) img = MainGameController::Instance->object();
}

void Testing::OnFrame() {
  if (!img) return;
  imagePos = cam->WorldToViewport(img->Position());
  Log::Info("target is {} pixels from the left", imagePos.x);
}

}  // namespace zest
