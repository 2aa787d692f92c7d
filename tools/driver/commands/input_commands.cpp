// What a hand can do.
#include "driver/commands/command.h"
#include "driver/monkey.h"

namespace zest {
namespace {

void Tap(Driver& driver, const std::string& arguments, Json&) {
  if (arguments.empty()) throw std::runtime_error("expected a name or a point");
  // Exactly two numbers are a point, and any other text is a name. So "12" is looked up as a name,
  // while something labelled "3 4" can only be tapped by its pixel.
  const auto point = TryNumbers(arguments, 2);
  point ? driver.Tap(Vec2((*point)[0], (*point)[1])) : driver.Tap(arguments);
}

void Drag(Driver& driver, const std::string& arguments, Json&) {
  // In the order start x, start y, end x, end y. Fewer or more than four numbers throw before
  // anything is dragged.
  const std::vector<double> ends = Numbers(arguments, 4);
  driver.Drag({ends[0], ends[1]}, {ends[2], ends[3]});
}

void Key(Driver& driver, const std::string& key, Json&) {
  if (key.empty()) throw std::runtime_error("expected a key");
  driver.PressKey(key);
}

// The length goes through SecondsIn, so a negative one is refused.
void LetMonkeyLoose(Driver& driver, const std::string& arguments, Json& answer) {
  answer["taps"] = MonkeyAround(driver, SecondsIn(arguments));
}

}  // namespace

std::vector<Command> InputCommands() {
  // The functions share the signature of Command::run. Tap, Drag and Key leave the answer unnamed
  // because they have nothing to add to it; a failure is reported by throwing.
  return {
      {"tap", "NAME or X Y: taps an object, a button's label or a pixel", Tap},
      {"drag", "X Y X Y: drags from one pixel to another", Drag},
      {"key", "K: presses a key, such as a, Space or Escape", Key},
      {"monkey", "S: taps and drags at random for S seconds", LetMonkeyLoose},
  };
}

}  // namespace zest
