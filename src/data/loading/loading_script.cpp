/*
 * Fills a bar and opens the next scene once the bar is full, the scene is ready and the level
 * records are set. StartLoading sets off both the bar and the StartLoadingScene coroutine, which
 * prepares the scene and then sets canLoadScene. OnFrame advances the bar and, when it is full,
 * leaves the switch to SwitchWhenReady. OnEnable clears this state for each new run.
 */
#include "data/loading/loading_script.h"

#include <exception>

#include "data/lists/plist_data_binary.h"
#include "data/scene_names.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "engine/motion/animator.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

// All in real time, so that a level left while it stands still cannot hold the bar.
constexpr float kSecondsBeforeLoading = 0.9f;
constexpr float kFillPerLoadingTime = 0.5f;

}  // namespace

void LoadingScript::LeaveTo(std::string_view scene) {
  SceneToBeLoaded = std::string(scene);
  Object& overlay = Instantiate("Loading", Scenes::CurrentCanvas());
  // Set before the object becomes active, because OnEnable and StartLoading read it.
  overlay.GetBelow<LoadingScript>()->allowLoadingScene = true;
  overlay.SetActive(true);
}

void LoadingScript::OnEnable() {
  internetAvailable = Application::IsNetworkReachable();
  isAnimPlayComplete = called = canLoadScene = false;
  ao.reset();
  loadingBar->SetFillAmount(0);
  if (allowLoadingScene && Scenes::CurrentIndex() == 0) {
    SceneToBeLoaded = kMenuScene;
    StartLoading();
  }
}

void LoadingScript::StartLoading() {
  // A repeated call leaves here, so one activation starts StartLoadingScene at most once.
  if (std::exchange(isAnimPlayComplete, true)) return;
  if (allowLoadingScene) Start(StartLoadingScene());
}

void LoadingScript::DisableMePlease() {
  if (isAnimPlayComplete && !allowLoadingScene) object().SetActive(false);
}

Routine LoadingScript::StartLoadingScene() {
  co_await RealSeconds(kSecondsBeforeLoading);
  // An unknown scene is left to fail in the frame step, which reports it.
  if (const std::string& scene = SceneToBeLoaded.value(); Scenes::Exists(scene)) {
    if (internetAvailable) {
      ao.emplace(scene);
    } else {
      Scenes::Prefetch(scene);  // Not waited for, but it shortens the frame of the switch just the same.
    }
  }
  co_await Until([] { return PlistDataBinary::isDataSet.value(); });
  canLoadScene = true;
}

// An exception from the bar or the switch is logged and sent to analytics, and then the game
// quits.
void LoadingScript::OnFrame() {
  try {
    if (isAnimPlayComplete) FillBar();
    if (loadingBar->FillAmount() < 1) return;
    if (allowLoadingScene) {
      SwitchWhenReady();
    } else if (auto* animator = object().Get<Animator>()) {
      animator->Play("LoadingScrnClose");
    }
  } catch (const std::exception& error) {
    Log::Error("Error is:- {}", error.what());
    TrackAnalytics::FBAnalyticsDebug(error.what());
    Application::Quit();
  }
}

void LoadingScript::FillBar() {
  loadingBar->SetFillAmount(loadingBar->FillAmount() + kFillPerLoadingTime / loadingTime * Time::RealDelta());
  if (percent) percent->text = fmt::format("{:.0f}%", loadingBar->FillAmount() * 100);
}

void LoadingScript::SwitchWhenReady() {
  // OnFrame comes here every frame while the bar is full, so this flag limits the switch to one.
  // An empty ao means no network or an unknown scene, and then only canLoadScene is waited for.
  if (called || !canLoadScene || (ao && ao->Progress() < BackgroundLoad::kReady)) return;
  called = true;
  if (ao) {
    ao->Release();
  } else {
    Scenes::Load(SceneToBeLoaded.value());
  }
}

}  // namespace zest
