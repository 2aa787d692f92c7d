// What can be seen and heard.
#include "driver/commands/command.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/scene/inspect.h"
#include "engine/scene/templates.h"
#include "level/customer/customer_controller.h"

namespace zest {
namespace {

/// x and y are the pixel to tap.
Json Describe(const ReachableTarget& target) {
  // Only the size is taken from the bounds. The position is target.point, which goes straight into
  // the tap command as X Y and need not be a corner or the middle of the box.
  const Vec2 size = target.bounds.Size();
  return {{"path", target.object->Path()},    {"label", target.label},    {"x", std::lround(target.point.x)},
          {"y", std::lround(target.point.y)}, {"w", std::lround(size.x)}, {"h", std::lround(size.y)}};
}

void Look(Driver& driver, const std::string&, Json& answer) {
  // Look, Open, Show and Load reach into the running game's scene themselves, so they first make
  // sure that there is one. Shot and Sounds leave everything to the driver.
  driver.RequireRunning();
  answer["scene"] = Scenes::CurrentName();
  answer["timeScale"] = Rounded(Time::Scale());
  answer["texts"] = ShownTexts();
  // Set before the loop, so that a screen without targets answers with an empty list; the entry
  // would otherwise be missing. The customers are treated alike.
  answer["targets"] = Json::array();
  for (const ReachableTarget& target : ReachableTargets()) answer["targets"].push_back(Describe(target));
  answer["customers"] = Json::array();
  for (const auto customer : CustomerController::Present()) {
    // Customers who are present but not on a seat are left out, so the list can be shorter than
    // Present().
    if (!customer->isOnSeat) continue;
    answer["customers"].push_back({{"seat", customer->mySeat},
                                   {"order", customer->customerOrder},
                                   {"patience", Rounded(customer->PatienceShare())}});
  }
}

void Shot(Driver& driver, const std::string& file, Json&) { driver.Shot(file); }

void Sounds(Driver& driver, const std::string&, Json& answer) {
  answer["played"] = driver.sound().TakePlayed();
}

void Open(Driver& driver, const std::string& path, Json&) {
  driver.RequireRunning();
  Instantiate(path, Scenes::CurrentCanvas());
  // Gives the game one frame with the new object before the command answers, so that a "look"
  // right after it finds the object in place. Show and Load step for the same reason.
  driver.Step();
}

void Show(Driver& driver, const std::string& path, Json&) {
  driver.RequireRunning();
  // Takes the full path, as "look" gives it, and must find objects that are switched off. A path
  // that leads nowhere is an error, and no frame is run.
  Object* object = FindByPath(path);
  if (!object) throw std::runtime_error("there is no \"" + path + '"');
  object->SetActive(true);
  driver.Step();
}

void Load(Driver& driver, const std::string& scene, Json&) {
  driver.RequireRunning();
  // Goes to the scene without preparing a level; for a kitchen of one's choice there is the level
  // command.
  Scenes::Load(scene);
  driver.Step();
}

}  // namespace

std::vector<Command> ScreenCommands() {
  return {
      {"look", "the scene, its texts, what can be tapped and who is waiting", Look},
      {"shot", "FILE: writes the screen as a PNG", Shot},
      {"sounds", "the sounds played since it was last asked", Sounds},
      {"open", "TEMPLATE: creates that template under the canvas", Open},
      {"show", "PATH: switches a hidden object on", Show},
      {"scene", "NAME: goes straight to that scene", Load},
  };
}

}  // namespace zest
