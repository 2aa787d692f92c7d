// How each kitchen's side-order machine looks at rest and at work.
#include <set>

#include "engine/core/find.h"
#include "engine/motion/particles.h"
#include "stations/station_test.h"

namespace zest {
namespace {

/// What shows that a machine works.
enum class Sign {
  kPartShown,  ///< Its part, the picture over it.
  kPartMoves,
  kPartYellow,
  kMachineMoves,
  kFire,
  kRising,  ///< Frost or steam.
  kCookingPicture,
};

// Ties a kitchen to the signs that must be there while its machine works and absent while it
// rests. The flags hold the exceptions, so a plain machine leaves them all false.
struct MachineRow {
  int restaurant;
  std::vector<Sign> atWork;
  bool partAtRest = false;      ///< Its part shows at rest too.
  bool picturedAtRest = false;  ///< It takes back its own picture when the batch is ready.
  bool burnsWhenFast = false;   ///< Under instant cooking, the fire never goes out.
};

// The order of signs within a row matters little, but each kitchen that the suite runs for needs
// its row here, because row() dereferences what it finds without a check.
const std::vector<MachineRow> kRows = {
    {.restaurant = kDumplingsRestaurant, .atWork = {Sign::kPartShown, Sign::kPartMoves}},
    {.restaurant = kFishRestaurant, .atWork = {Sign::kPartMoves}, .partAtRest = true},
    {.restaurant = kFastfoodRestaurant,
     .atWork = {Sign::kMachineMoves},
     .partAtRest = true,
     .picturedAtRest = true},
    {.restaurant = kPizzaRestaurant, .atWork = {Sign::kFire}, .burnsWhenFast = true},
    {.restaurant = kBistroRestaurant,
     .atWork = {Sign::kPartYellow},
     .partAtRest = true,
     .picturedAtRest = true},
    {.restaurant = kIndianRestaurant, .atWork = {Sign::kPartShown, Sign::kPartMoves}},
    {.restaurant = kNuggetsRestaurant, .atWork = {Sign::kMachineMoves}},
    {.restaurant = kIceCreamRestaurant, .atWork = {Sign::kRising}, .picturedAtRest = true},
    {.restaurant = kDonutRestaurant,
     .atWork = {Sign::kRising, Sign::kCookingPicture},
     .picturedAtRest = true},
};

class SideMachineLooks : public StationTest {
 protected:
  const MachineRow& row() const { return *std::ranges::find(kRows, restaurant(), &MachineRow::restaurant); }

  static Object& Machine() { return Shown("SideMachine"); }
  static Object* Part() { return Machine().FindChild("Part"); }

  /// The pictures that an object shows over a moment.
  std::set<std::string> PicturesOver(const Object& object) {
    // A set keeps each name once, so a still object gives a size of 1 and an animated one more. An
    // object without a picture adds the empty name, which counts as one too. Sampling steps the
    // game by 24 frames, so a caller loses that much cooking time.
    std::set<std::string> seen;
    for (int frame = 0; frame < 24; ++frame) {
      seen.insert(Look(object));
      Step();
    }
    return seen;
  }

  // Answers for this moment, except for the two moving signs, which play 24 frames to find out. A
  // machine without the needed child gives false, not a crash, so the same question serves at work
  // and at rest.
  bool ShowsSign(Sign sign) {
    Object* part = Part();
    switch (sign) {
      case Sign::kPartShown: return part && part->IsActive();
      case Sign::kPartMoves: return part && PicturesOver(*part).size() > 1;
      // Any tint but white passes; the shade itself is not compared.
      case Sign::kPartYellow: return part && part->Get<Sprite>()->color != kWhite;
      case Sign::kMachineMoves: return PicturesOver(Machine()).size() > 1;
      case Sign::kFire: {
        const Object* flames = Machine().FindChild("Flames");
        return flames && flames->Get<Particles>()->IsPlaying();
      }
      case Sign::kRising: return Sees("SideMachine/Cooking");
      case Sign::kCookingPicture: return Look(Machine()) == "side_machine_cooking";
    }
    return false;
  }

  void ExpectAtWork(std::string_view when) {
    for (const Sign sign : row().atWork)
      EXPECT_TRUE(ShowsSign(sign)) << when << ", sign " << static_cast<int>(sign);
  }

  void ExpectAtRest(std::string_view when) {
    for (const Sign sign : row().atWork) {
      // With instant cooking such a fire burns at rest as well, so its absence cannot be asked
      // for. The checks below still apply.
      if (sign == Sign::kFire && row().burnsWhenFast && Flag(SharedPreferences::isFastCookingSelected))
        continue;
      EXPECT_FALSE(ShowsSign(sign)) << when << ", sign " << static_cast<int>(sign);
    }
    // Exactly one picture over 24 frames means that the machine stands still, whichever picture it
    // is.
    EXPECT_EQ(PicturesOver(Machine()).size(), 1) << when;
    if (Object* part = Part()) {
      EXPECT_EQ(part->IsActive(), row().partAtRest) << when;
      // A hidden part has no look to judge; only one that shows at rest must also be still.
      if (part->IsActive()) {
        EXPECT_EQ(PicturesOver(*part).size(), 1) << when;
      }
    }
    if (row().picturedAtRest) {
      EXPECT_EQ(Look(Machine()), "side_machine") << when;
    }
  }

  /// Taps the machine, sees it work, and waits until the batch is ready.
  void CookABatch(float seconds) {
    TapOn(Machine());
    Wait(0.1s);
    ExpectAtWork("just after the tap");
    // A batch of two seconds or less gets no second look, since the checks themselves use up game
    // time and could outlast it.
    if (seconds > 2) {
      Wait(Duration(seconds / 2));
      ExpectAtWork("halfway");
    }
    // Waits the full time again on top of the half, to be well past the end: a batch of 4 s is
    // checked as ready after at least 0.1 + 2 + 4 = 6.1 s.
    Wait(Duration(seconds));
    ExpectAtRest("once the batch is ready");
    // Catches a machine that starts again by itself after it has come to rest.
    Wait(1s);
    ExpectAtRest("a second later");
  }
};

TEST_P(SideMachineLooks, ItRestsWorksAndRestsAgain) {
  Open({"D"});
  ExpectAtRest("before the first tap");
  CookABatch(GameData::SidePreprTime);
}

TEST_P(SideMachineLooks, InstantCookingShowsItsSecondOfWork) {
  // Set before the level opens, so that the kitchen starts with it.
  SetFlag(SharedPreferences::isFastCookingSelected);
  Open({"D"});
  // ExpectAtRest skips this fire, so its burning before any tap is checked here.
  if (row().burnsWhenFast) {
    EXPECT_TRUE(ShowsSign(Sign::kFire));
  }
  ExpectAtRest("before the first tap");
  CookABatch(kInstantCookingSeconds);
  const Object& dial = *FindByPath("TimerHolderCanvas/Timers/SideTimer");  // Hidden, and so not Shown.
  EXPECT_FALSE(dial.IsSwitchedOn());
  EXPECT_FALSE(dial.FindChild("Outline")->IsSwitchedOn());
  EXPECT_EQ(dial.Get<Sprite>()->FillAmount(), 0);
}

// True takes in the kitchens that build their own courses, which the list otherwise leaves out.
INSTANTIATE_TEST_SUITE_P(Restaurant, SideMachineLooks, testing::ValuesIn(StationTest::Restaurants(true)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zest
