/*
 * Turns a plain counter pill into the lives display. The counter's own label becomes the
 * countdown, and a second label on the enlarged heart takes the number, which InitScript is given.
 * Heart checks a stored flag every frame, and swaps the picture and hides the number while it is
 * set.
 */
#include "scenes/kit/lives_counter.h"

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"
#include "progression/lives/init_script.h"
#include "progression/lives/lifes_add_counter.h"
#include "scenes/kit/widgets.h"

namespace zest::Kit {
namespace {

/// While lives are unlimited the heart shows that, in place of a number.
class Heart : public Component {
 public:
  Heart(Image& picture, Label& count) : picture(picture), count(count) {}

 private:
  void OnFrame() override {
    const bool unlimited = Prefs::Flag(SharedPreferences::isUnlimitedLifeActive);
    picture->picture = unlimited ? endless : plain;
    count->SetEnabled(!unlimited);
  }

  const Picture plain = "icons/life", endless = "icons/life-unlimited";
  Ref<Image> picture;
  Ref<Label> count;
};

}  // namespace

Object& AddLivesCounter(Object& parent, Vec2 at, std::function<void()> onAdd) {
  Label& countdown = AddCounter(parent, "LifeBar", "icons/life", at, 210, std::move(onAdd));
  Object& bar = Holder(countdown);
  // This finds the icon by the name that AddCounter gives it, so the two must change together.
  Object& heart = bar.FindChild("Icon")->Sized(72, 72);
  Label& count = AddLabel(heart, "", {0, 1}, {44, 44}, Outlined(30));
  heart.Add<Heart>(*heart.Get<Image>(), count);
  bar.Add<InitScript>().heartAmount = count;
  countdown.object().Add<LIFESAddCounter>();
  return bar;
}

}  // namespace zest::Kit
