/*
 * Offers the dish on a tapped plate to a customer, and flies it to that customer or to the bin.
 * ServingPlate runs the course of events: it picks a customer, waits for the answer, then starts a
 * routine that sends the dish off and empties the plate. Its subclasses say what travels and how
 * an empty plate looks, and a PlateRules entry chosen by restaurant number sets timing, statistics
 * and tutorial effects. The order code lives with the dish, so limits and counters are settled
 * before ShowEmpty and Clear remove it.
 */
#include "stations/main/serving_plate.h"

#include <map>
#include <optional>

#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "level/customer/customer_controller.h"
#include "level/tutorial/level_tutorial.h"
#include "stations/common/serving.h"
#include "stations/main/assembly.h"
#include "stations/main/trash_bin.h"

namespace zest {

/// A statistic that a delivered dish raises.
struct DishCounter {
  std::string_view key;
  std::string_view onlyCode;  ///< Empty: every dish of the course.
};

/// What a delivery does to the tutorial.
enum class Lesson { kEndsOnArrival, kEndsAtTakeOff, kGoesOn, kUntouched };

/// Seconds after a dish has set off for the bin.
struct TrashTiming {
  // All three count from take-off and must not decrease from sound to vanish to end, because
  // MoveToTrash waits only for the differences between them.
  float sound = 0.15f;
  float vanish = 0.15f;
  float end = 0.45f;
};

/// What sets one restaurant's plates apart.
struct PlateRules {
  MaterialNames emptyMat{};  ///< With none, the picture that the plate was built with.
  ByCourse<DishCounter> counter{};
  Lesson lesson = Lesson::kEndsOnArrival;
  float flightSeconds = 0.4f;
  TrashTiming trash{};
  bool hiddenWhenEmpty = false;
  bool serveResetsTaps = true;
  bool silentWhenUnservable = false;
  ByCourse<bool> decorated{};
  std::string_view refusalLog = "No customer or plate is empty or only 1 part is added to plate";
  std::string_view attemptLog;
  std::string_view deliveryLog;
};

namespace {

namespace Keys = SharedPreferences;

constexpr float kTrashFlightSeconds = 0.3f;
constexpr TrashTiming kDishObjectTrash{kTrashFlightSeconds, kTrashFlightSeconds, kTrashFlightSeconds};
constexpr std::string_view kShortRefusal = "No customer or plate is empty";
constexpr std::string_view kAchievementLog = "Add Achievement Part her";
constexpr TutorialStep kServeMainStep = 5, kServeStarterStep = 10;
/// In the guided first day.
constexpr TutorialStep kDressStep = 6, kServeStep = 7;

// Built once and kept for the whole run, since each plate holds a reference to its entry.
const PlateRules& RulesOf(int restaurant) {
  static const std::map<int, PlateRules> kRules = {
      {0,
       {.emptyMat = {"BP", "SP"},
        .counter = {{Keys::AC_FastFoodMain, "MD2"}, {Keys::AC_FastFoodApptizer}},
        .decorated = {true, false}}},
      {1,
       {.emptyMat = {"TP", "NPMesh"},
        .counter = {{Keys::AC_TacoMain, "MD1"}, {Keys::AC_TacoApptizer, "AD1"}},
        .deliveryLog = kAchievementLog}},
      {2,
       {.emptyMat = {"MP1", "AP1"},
        .counter = {{}, {Keys::AC_FishApptizer, "AD1"}},
        .hiddenWhenEmpty = true,
        .decorated = {false, true}}},
      {4,
       {.lesson = Lesson::kEndsAtTakeOff,
        .serveResetsTaps = false,
        .refusalLog = kShortRefusal,
        .attemptLog = "InCondition",
        .deliveryLog = kAchievementLog}},
      {5,
       {.emptyMat = {"WPP", "PBET"},
        .counter = {{}, {Keys::AC_IndianApptizer}},
        .lesson = Lesson::kEndsAtTakeOff,
        .hiddenWhenEmpty = true}},
      {6,
       {.emptyMat = {"HbOP"},
        .counter = {{Keys::AC_hamburger}, {}},
        .lesson = Lesson::kGoesOn,
        .flightSeconds = 0.7f,
        .trash = {.vanish = 0.35f, .end = 0.35f},
        .hiddenWhenEmpty = true,
        .silentWhenUnservable = true}},
      {7,
       {.counter = {{Keys::AC_ChickenMain, "MD2"}, {Keys::AC_ChickenAptizer}},
        .trash = kDishObjectTrash,
        .serveResetsTaps = false,
        .refusalLog = kShortRefusal}},
      {8,
       {.counter = {{Keys::AC_desertMain, "MD1"}, {Keys::AC_desertAptizer, "AD1"}},
        .lesson = Lesson::kUntouched,
        .trash = kDishObjectTrash,
        .hiddenWhenEmpty = true,
        .serveResetsTaps = false,
        .refusalLog = kShortRefusal}},
  };
  // Throws std::out_of_range for a number without an entry, such as 3, whose tray is a class of
  // its own.
  return kRules.at(restaurant);
}

/// None for a lone part.
std::optional<Course> CourseOfCode(std::string_view code) {
  // The main course is tried first, so a code that contains both counts as one.
  if (Contains(code, CodeOf(Course::kMain)) || Contains(code, kOneDishCode)) return Course::kMain;
  if (Contains(code, CodeOf(Course::kStarter))) return Course::kStarter;
  return std::nullopt;
}

}  // namespace

bool HidesEmptyPlates(int restaurant) { return RulesOf(restaurant).hiddenWhenEmpty; }

bool HasPlateDecoration(int restaurant, Course course) { return RulesOf(restaurant).decorated[course]; }

ServingPlate::ServingPlate(int restaurant) : Station(restaurant), rules(RulesOf(restaurant)) {}

void ServingPlate::OnStart() {
  currentPosition = object().Position();
  trashbin = FindByTag("trashbin");
  ShowPicture(object(), !rules.hiddenWhenEmpty);
}

void ServingPlate::OnPress() {
  if (isLeaving) return;  // It has been paid for or thrown away already.
  if (!rules.silentWhenUnservable) PlaySfx(Sound::IngCookedTap);
  PlaceServingPlate();
}

void ServingPlate::PlaceServingPlate() {
  Trace(rules.attemptLog);
  // Also clears the delivered flag, which is set again only if a customer is found below.
  ResetPosition();
  const Customers customers = CustomerController::Present();
  // A press that ends here is not counted by taps, so nothing can be binned while no customer is
  // present or the plate is not servable.
  if (customers.empty() || !IsServable()) return Log::Info(rules.refusalLog);
  // OnPress kept quiet for these plates; only a press that gets this far is heard.
  if (rules.silentWhenUnservable) PlaySfx(Sound::IngCookedTap);
  servedCustomer = ChooseCustomer(customers, Code());
  if (!servedCustomer) {
    Log::Info("Not delivered to customer");
    if (taps.Tap(*this) && MayBeTrashed()) Start(MoveToTrash());
    return;
  }
  Log::Info("Delivered to customer");
  if (rules.serveResetsTaps) taps.Reset();
  delivered = checkServeStatus = true;
  servedCustomer->ReceiveOrder(deliveryItemsContent);
  // An answer given inside ReceiveOrder lets the dish leave now; otherwise OnFrame looks again.
  WatchServedCustomer();
}

void ServingPlate::WatchServedCustomer() {
  if (!checkServeStatus || !servedCustomer || !servedCustomer->wasMainOrderCorrect) return;
  checkServeStatus = false;
  Start(MoveDishToCustomer());
}

Routine ServingPlate::MoveDishToCustomer() {
  isLeaving = true;
  servedCustomer->wasMainOrderCorrect = false;
  FreeLimits();
  CountDelivery();
  MoveTo(Traveller(), servedCustomer->ServingPoint(), rules.flightSeconds);
  if (rules.lesson == Lesson::kEndsAtTakeOff) FinishLesson();
  co_await Seconds(rules.flightSeconds);
  if (rules.lesson == Lesson::kEndsOnArrival) FinishLesson();
  if (rules.lesson == Lesson::kGoesOn) LevelTutorial::Advance({kServeStep});
  ShowEmpty();
  ComeBackEmpty();
}

bool ServingPlate::MayBeTrashed() const {
  // A lone part can be pressed on a DishObjectPlate, but it has no course, and value() in
  // FreeLimits would throw on it.
  if (!CourseOfCode(Code())) return false;
  // A lesson's only dish must not be lost.
  if (rules.lesson == Lesson::kGoesOn)
    return !LevelTutorial::IsAt(kDressStep) && !LevelTutorial::IsAt(kServeStep);
  return !LevelTutorial::isTutorialActive;
}

Routine ServingPlate::MoveToTrash() {
  isLeaving = true;
  FreeLimits();
  CountTrashedDish();
  MarkForTheBin();
  MoveTo(Traveller(), Vec3(Vec2(trashbin->Position()), 0), kTrashFlightSeconds);
  const TrashTiming timing = rules.trash;
  co_await Seconds(timing.sound);
  PlaySfx(Sound::Trash);
  // In restaurant 6 the sound comes at 0.15 s, the dish vanishes 0.2 s later at 0.35 s, and the
  // plate is back at once; with the default times the last wait is 0.3 s.
  if (timing.vanish > timing.sound) co_await Seconds(timing.vanish - timing.sound);
  ShowEmpty();
  if (timing.end > timing.vanish) co_await Seconds(timing.end - timing.vanish);
  ComeBackEmpty();
  Log::Info("Product thrown in bin.");
}

void ServingPlate::FreeLimits() const {
  GiveBackLimit(PartOf(CourseOfCode(Code()).value()));
  // The one-dish meal counts as a main course but uses the starter's part too.
  if (Contains(Code(), kOneDishCode)) GiveBackLimit(kStarterPart);
}

void ServingPlate::CountDelivery() const {
  Trace(rules.deliveryLog);
  const DishCounter& counter = rules.counter[CourseOfCode(Code()).value()];
  // Restaurant 1 counts its main course only when the code is exactly MD1, restaurant 0 counts
  // every starter, and restaurant 2 has no key for its main course and counts none.
  if (!counter.key.empty() && (counter.onlyCode.empty() || counter.onlyCode == Code()))
    Prefs::Add(counter.key);
}

void ServingPlate::FinishLesson() const {
  if (!LevelTutorial::isTutorialActive) return;
  // Steps 5 and 10 leave a saved flag; at another step the tutorial is only hidden.
  if (LevelTutorial::IsAt(kServeMainStep)) Prefs::SetFlag(LevelTutorial::CompletedKey(restaurant), true);
  if (LevelTutorial::IsAt(kServeStarterStep))
    Prefs::SetFlag(LevelTutorial::StepKey(restaurant, kServeStarterStep), true);
  LevelTutorial::Hide();
}

void ServingPlate::ComeBackEmpty() {
  Clear();
  deliveryItemsContent.clear();
  servedCustomer = nullptr;
  // Presses have been ignored since take-off; from here the plate takes them again.
  isLeaving = false;
  ResetPosition();
}

void ServingPlate::ResetPosition() {
  MoveTo(object(), currentPosition, 0);
  delivered = false;
}

void PicturePlate::OnStart() {
  ServingPlate::OnStart();
  // factoryID must be set before this runs, as it picks the course's picture. orignalMat is read
  // afterwards, so that ShowEmpty brings back the replacement.
  if (const Picture empty = Material(rules.emptyMat[CourseOf(factoryID)])) sprite().picture = empty;
  orignalMat = sprite().picture;
}

void PicturePlate::AddPart(int partID, Picture look) {
  isEmpty = false;
  deliveryItemsContent.push_back(partID);
  if (look) sprite().picture = look;
  // ShowEmpty switches the sprite off in restaurants that hide their empty plates.
  sprite().SetEnabled(true);
}

void PicturePlate::HideDecoration() const {
  // Without this check, Child(0) would be asked of a plate that need not have a decoration.
  if (!rules.decorated[CourseOf(factoryID)]) return;
  Object& decoration = object().Child(0);
  if (Animator* animator = decoration.Get<Animator>()) animator->SetInteger("Count", 0);
  decoration.SetActive(false);
}

void PicturePlate::ShowEmpty() {
  sprite().picture = orignalMat;
  sprite().SetEnabled(!rules.hiddenWhenEmpty);
}

void PicturePlate::Clear() {
  HideDecoration();
  isEmpty = true;
  haveIng1 = readyToServe = false;
  // Leaves Code() empty, so CourseOfCode gives none and FreeLimits must not run after this.
  productCode.clear();
}

void DishObjectPlate::MarkForTheBin() { Traveller().Tagged(std::string(TintingTrashBin::kDishTag)); }

void DishObjectPlate::ShowEmpty() {
  // Once the child is gone, IsServable is false and Code() is empty.
  Traveller().DestroyNow();
  ShowPicture(object(), !rules.hiddenWhenEmpty);
}

}  // namespace zest
