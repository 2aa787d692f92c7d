// Objects, components, references, routines and scenes.
#include "support/game_test.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down what it is told, and runs whatever a test hands it.
class Witness : public Component {
 public:
  // Several witnesses share one list, so it also shows the order of calls across objects.
  explicit Witness(std::vector<std::string>& calls) : calls(calls) {}

  std::function<void()> onFrame;

 private:
  void Note(const char* call) { calls.push_back(object().name() + " " + call); }
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }
  void OnFrame() override {
    if (onFrame) onFrame();
  }

  std::vector<std::string>& calls;
};

class Life : public GameTest {
 protected:
  void LaunchEmpty() {
    Launch([](Scene&) {});
  }
  Witness& Watch(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Witness>(calls);
  }
  std::vector<std::string> Calls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

// Counts before its first wait, so the counter stands at 1 as soon as the routine has started.
Routine Count(int* counter, Wait wait) {
  for (;;) {
    ++*counter;
    co_await wait;
  }
}

TEST_F(Life, ASceneIsEnabledWholeBeforeAnythingStartsAndDisabledWholeBeforeAnythingIsDestroyed) {
  Launch([&](Scene& scene) {
    Watch(scene.root, "a");
    // Disabled while the scene is being built, it is created and destroyed but not enabled or
    // started; the hidden object below gets no call at all.
    Watch(scene.root, "off").SetEnabled(false);
    Watch(scene.root, "hidden").object().Hidden();
    Watch(scene.root, "kept");
  });
  EXPECT_THAT(Calls(), ElementsAre("a created", "a enabled", "off created", "kept created", "kept enabled",
                                   "a started", "kept started"));
  FindByName("kept")->KeepAlive();
  OpenScene([](Scene&) {});
  EXPECT_THAT(Calls(), ElementsAre("a disabled", "a destroyed", "off destroyed"));
  Quit();
  EXPECT_THAT(Calls(), ElementsAre("kept quit", "kept disabled", "kept destroyed"));
}

TEST_F(Life, ACopyOfATemplateIsBuiltWholeAndCreatedInsideTheCall) {
  LaunchEmpty();
  Resources::Register("Dishes/Soup", [&](Object& soup) {
    soup.Add<Witness>(calls);
    Watch(soup, "spoon").object().Hidden();
    // Creation waits until the builder is done, so the list is still empty with both witnesses in
    // place.
    EXPECT_THAT(calls, IsEmpty());
  });
  Instantiate("dishes/SOUP", Scenes::Root());
  EXPECT_THAT(Calls(), ElementsAre("Soup(copy) created", "Soup(copy) enabled"));
  // An inactive object is not found by name, but it is by path.
  EXPECT_EQ(FindByName("spoon"), nullptr);
  EXPECT_NE(FindByPath("Soup(copy)/spoon"), nullptr);
}

TEST_F(Life, TagsFindActiveObjectsInTheOrderOfTheirBuilding) {
  LaunchEmpty();
  Object& first = Scenes::Root().AddChild("first").Hidden();
  Object& second = Scenes::Root().AddChild("second").Tagged("plate");
  // The first object is tagged after the second and then moved among its siblings; neither may
  // change its place in the result.
  first.Tagged("plate").BringToFront();
  EXPECT_THAT(FindAllByTag("plate"), ElementsAre(Ref(second)));
  first.SetActive(true);
  EXPECT_THAT(FindAllByTag("plate"), ElementsAre(Ref(first), Ref(second)));
}

TEST_F(Life, AReferenceEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
  LaunchEmpty();
  const Ref<Witness> witness = Watch(Scenes::Root().AddChild("parent"), "child");
  FindByName("parent")->Destroy();
  // Destroy takes effect when the frame is over; until then the reference holds.
  EXPECT_TRUE(witness);
  Step();
  // Five newcomers give the freed slot a chance to be used again; the old reference must not point
  // at one of them.
  for (int i = 0; i < 5; ++i) Watch(Scenes::Root(), "newcomer");
  EXPECT_FALSE(witness);

  Watch(Scenes::Root(), "careless").onFrame = [witness] { witness->SetEnabled(false); };
  Step(3);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("careless: Empty reference")));
}

Routine DestroyOwnObject(Ref<Witness> self, std::vector<std::string>* calls) {
  co_await NextFrame();
  // Forty characters are too many for a string's inner buffer in the common libraries, so the text
  // is on the heap and would be lost if the routine's own frame were freed along with its object.
  const std::string farewell(40, '!');
  self->object().DestroyNow();
  calls->push_back(farewell);
  co_await NextFrame();
  calls->push_back("undead");
}

TEST_F(Life, ARoutineThatDestroysItsOwnerRunsOnToItsNextWaitAndNoFurther) {
  LaunchEmpty();
  Witness& witness = Watch(Scenes::Root(), "a");
  witness.Start(DestroyOwnObject(witness, &calls));
  Step(4);
  EXPECT_EQ(calls.back(), std::string(40, '!'));
}

TEST_F(Life, RoutinesEndWithTheObjectButNotWithTheComponent) {
  LaunchEmpty();
  Witness& witness = Watch(Scenes::Root(), "a");
  int count = 0;
  witness.Start(Count(&count, NextFrame()));
  EXPECT_EQ(count, 1);
  // Disabling the component leaves the routine running: 1 from the start and 2 more frames make 3.
  witness.SetEnabled(false);
  Step(2);
  EXPECT_EQ(count, 3);
  // Deactivating the object ends the running routine, and one started on an inactive object does
  // not begin, not even later.
  witness.object().SetActive(false);
  witness.Start(Count(&count, NextFrame()));
  witness.object().SetActive(true);
  Step(2);
  EXPECT_EQ(count, 3);
}

TEST_F(Life, OnlyRealWaitsGoOnWhileTheGameStandsStill) {
  LaunchEmpty();
  Witness& witness = Watch(Scenes::Root(), "a");
  int game = 0;
  int real = 0;
  witness.Start(Count(&game, Seconds(0.5f)));
  witness.Start(Count(&real, RealSeconds(0.5f)));
  Step(60);
  Time::SetScale(0);
  Step(60);
  // 60 frames make one second: both count at 0, 0.5 and 1, and real goes on at 1.5 and 2 for 5 in
  // all.
  EXPECT_EQ(game, 3);
  EXPECT_EQ(real, 5);
}

Routine PassThroughOpenDoor(int* count) {
  // If a condition that already holds took no frame, the count would race to 4 as soon as the
  // routine started.
  co_await zest::Until([] { return true; });
  if (++*count == 4) throw std::runtime_error("worn out");
}

Routine KeepPassing(int* count) {
  for (;;) co_await PassThroughOpenDoor(count);
}

TEST_F(Life, AConditionThatHoldsStillCostsAFrameAndAnInnerErrorEndsTheOuterRoutine) {
  LaunchEmpty();
  int count = 0;
  Watch(Scenes::Root(), "a").Start(KeepPassing(&count));
  Step(3);
  EXPECT_EQ(count, 3);
  Step(3);
  // The fourth pass throws; the error travels through co_await into KeepPassing and ends it, so
  // the count stays at 4.
  EXPECT_EQ(count, 4);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("worn out")));
}

TEST_F(Life, StaticsStartAfreshAtEveryLaunch) {
  // Being static, both outlive the restart, which has to put them back to their first values.
  static Static<int> number{3};
  static Static<std::vector<int>> list;
  LaunchEmpty();
  number = 9;
  list.push_back(1);
  Restart();
  EXPECT_EQ(number.value(), 3);
  EXPECT_THAT(list.value(), IsEmpty());
}

}  // namespace
}  // namespace zest
