/*
 * Carries one World from construction to quit. The constructor publishes the host and prepares the
 * services, Step turns queued events and elapsed time into a frame, and Draw records what is then
 * to be seen. Other code reaches the platform through the shared host pointer, which is cleared
 * last in the destructor. Once hasQuit is set, Step does nothing and Draw returns no commands.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/draw/draw_order.h"
#include "engine/io/application.h"
#include "engine/io/input.h"
#include "engine/io/preference_store.h"
#include "engine/io/sound_source.h"
#include "engine/io/web_request.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

Host* currentHost = nullptr;

}  // namespace

bool HasHost() { return currentHost != nullptr; }

Host& CurrentHost() {
  if (!currentHost) throw std::logic_error("No engine is running");
  return *currentHost;
}

// The reset comes first so that nothing carries over from an earlier engine. The host is published
// before the world and services start, as they may ask for it.
Engine::Engine(Host givenHost) : host(std::move(givenHost)) {
  if (currentHost) throw std::logic_error("An engine is running already");
  Resettable::ResetAll();
  currentHost = &host;
  world = std::make_unique<World>();
  Random::Seed(host.seed);
  Screen::Resize(host.windowSize);
  Listener::SetVolume(1);
  PreferenceStore::Load();
}

Engine::~Engine() {
  world.reset();
  Resettable::ResetAll();  // The services go while their host is still there.
  currentHost = nullptr;
}

void Engine::Launch() { Scenes::LoadFirst(); }
void Engine::Post(Event event) { events.push_back(std::move(event)); }

void Engine::Step(float realSeconds) {
  if (hasQuit) return;
  HandleEvents();
  // A quit among the events skips the frame; one asked for during the frame lets it finish.
  if (!inBackground && !Application::WasAskedToQuit()) RunFrame(realSeconds);
  if (Application::WasAskedToQuit()) Quit();
}

const DrawList& Engine::Draw() {
  if (hasQuit) {
    frame.commands.clear();
  } else {
    DrawOrder::Record(frame);
  }
  return frame;
}

void Engine::Quit() {
  // Set before anything else, so that a second call does nothing, even one made during the
  // announcement. Saving comes last, to catch what changes while the scene is taken down.
  if (std::exchange(hasQuit, true)) return;
  world->AnnounceQuit();
  world->ClearEverything();
  PreferenceStore::Flush();
}

void Engine::HandleEvents() {
  // Taking the whole queue leaves events posted meanwhile for the next step and keeps the loop's
  // iterators valid.
  for (const Event& event : std::exchange(events, {})) {
    switch (event.kind) {
      case Event::Kind::kResized:
        Screen::Resize(event.point);
        Camera::Main().FitScreen();
        world->AnnounceScreenChange();
        break;
      case Event::Kind::kBackground: SetBackground(true); break;
      case Event::Kind::kForeground: SetBackground(false); break;
      case Event::Kind::kQuit: Application::Quit(); break;
      default:
        if (!inBackground) Input::Queue(event);
    }
  }
}

void Engine::SetBackground(bool background) {
  if (std::exchange(inBackground, background) == background) return;
  // Mutes just the host's output; Listener keeps its volume, which is restored on return.
  host.sound.SetListenerVolume(background ? 0 : Listener::Volume());
  if (!background) return world->AnnounceForeground();
  Input::LetGo();
  world->AnnounceBackground();
  PreferenceStore::Flush();  // A phone may end the game there without another word.
}

// Fixed steps may run several times in a frame or not at all. Destroying objects and switching
// scenes wait until steps, scheduled work and animation are done, so that none of these has the
// scene replaced midway.
void Engine::RunFrame(float realSeconds) {
  Time::BeginFrame(realSeconds);
  WebRequest::DeliverReplies();
  while (Time::BeginFixedStep()) world->RunFixedStep();
  Input::Step();
  world->RunFrameStep();
  world->scheduler.RunDue();
  world->RunAnimation();
  world->scheduler.RunEndOfFrame();
  world->DestroyDoomed();
  Scenes::SwitchIfAsked();
  PreferenceStore::EndFrame();
}

}  // namespace zest
