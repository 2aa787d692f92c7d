// Every kitchen can be played with a thumb, even with all its upgrades in place.
#include "engine/io/tap_target.h"
#include "stations/station_test.h"

namespace zest {
namespace {

// Applies to the shorter side of a tap area.
constexpr float kSmallestTapPixels = 56;
/// No finger can tell.
constexpr float kSlack = 0.5f / kPixelsPerUnit;
/// The part of the world that the narrowest screen shows.
constexpr Vec2 kReach{8.9f, 5.05f};

// In world units, with the centre measured from the middle of the world.
struct TapArea {
  std::string name;
  Vec2 centre;
  Vec2 size;
};

// Takes only active objects that have a collider, so locked or hidden stations do not count.
std::vector<TapArea> TapAreasBelow(const Object& kitchen) {
  std::vector<TapArea> areas;
  for (const Ref<Object> object : ActiveObjects()) {
    const Collider* collider = object->Get<Collider>();
    if (!collider || !object->IsWithin(kitchen)) continue;
    areas.push_back({object->name(), Vec2(object->Position()) + collider->offset, collider->size});
  }
  return areas;
}

using Layout = StationTest;

TEST_P(Layout, TapAreasAreLargeInReachAndApart) {
  UpgradeEverything();
  Open({"D"});
  // Four rounds fill the places with food and portions, whose own tap areas are then measured too.
  // Stations that a kitchen lacks are skipped.
  for (int place = 0; place < 4; ++place) {
    for (const char* station : {"Bin3", "Bin4", "SideMachine"}) {
      if (CanTap(station)) Tap(station);
    }
  }
  const std::vector<TapArea> areas = TapAreasBelow(Shown("Kitchen"));
  // Without this, an empty list would pass every check below.
  ASSERT_GT(areas.size(), 15u);
  for (auto area = areas.begin(); area != areas.end(); ++area) {
    EXPECT_GE(std::min(area->size.x, area->size.y) * kPixelsPerUnit, kSmallestTapPixels) << area->name;
    // The outermost point on each axis. A centre at -8 with a width of 1.6 reaches 8.8, which is
    // within 8.9.
    const Vec2 edge = glm::abs(area->centre) + area->size / 2.0f - kSlack;
    EXPECT_TRUE(edge.x <= kReach.x && edge.y <= kReach.y) << area->name << " is off the screen";
    for (auto other = areas.begin(); other != area; ++other) {
      // Centres 2 apart with widths of 1 and 2 leave a gap of 0.5. Two areas overlap only when the
      // gap is negative on both axes, so the larger one decides.
      const Vec2 gap = glm::abs(area->centre - other->centre) - (area->size + other->size) / 2.0f;
      EXPECT_GE(std::max(gap.x, gap.y), -kSlack) << area->name << " overlaps " << other->name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, Layout, testing::ValuesIn(StationTest::Restaurants(true)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zest
