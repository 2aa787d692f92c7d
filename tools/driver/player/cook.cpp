/*
 * Turns one glance at a kitchen into a short list of taps, without remembering anything between
 * glances. For each course a CourseCook first matches the orders to the dishes on the plates, then
 * lets every station offer a move and keeps the most pressing. The side dish, the drinks and the
 * coins add at most one move each, and the whole list is sorted by purpose. The matching must come
 * first, since serving, dressing and cooking all depend on which orders are still unmet.
 */
#include "driver/player/cook.h"

#include <algorithm>
#include <optional>

namespace zest {
namespace {

using Purpose = Move::Purpose;
using Stage = SeenDish::Stage;

/// How a kitchen's dishes are put together.
enum class Method {
  kFoodAlone,
  kPartThenFood,
  kFoodThenPart,
  kOnThePlate,  ///< Both parts, and a pizza's toppings, go on first; then the plate goes into an oven.
};

// Pizza is asked for first, as its method holds even while the part bin is locked. Elsewhere a
// locked or absent part bin means that the food is served alone.
Method MethodOf(const KitchenSight& sight, const SeenCourse& course) {
  if (sight.sheet == "kitchen_pizza") return Method::kOnThePlate;
  if (!course.partBin) return Method::kFoodAlone;
  return sight.sheet == "kitchen_bistro" ? Method::kFoodThenPart : Method::kPartThenFood;
}

bool Has(std::string_view code, char dressing) { return code.find(dressing) != code.npos; }

/// Plans the main dish or the starter.
class CourseCook {
 public:
  CourseCook(const KitchenSight& sight, const SeenCourse& course)
      : sight(sight), course(course), method(MethodOf(sight, course)), meantFor(course.plates.size()) {
    // Finished dishes first, so that no plain one is dressed for an order that another already meets.
    std::vector<std::string> open = course.orders;
    // Assign also records the match in meantFor, so the exact pass has to be finished before the
    // looser one. With plates "M" and "M1" and orders "M1" and "M", both are met exactly and no
    // dressing is spent.
    std::erase_if(open, [&](const std::string& order) { return Assign(order, true); });
    std::erase_if(open, [&](const std::string& order) { return Assign(order, false); });
    // What is left has no dish under way on a plate. Food still on the heat does not lower this
    // count.
    unmet = static_cast<int>(open.size());
  }

  std::optional<Move> Choose() {
    // Without an unlocked raw bin the course offers nothing at all.
    if (!course.rawBin) return std::nullopt;
    for (std::size_t i = 0; i < course.plates.size(); ++i) ConsiderDish(i);
    ConsiderFood();
    method == Method::kOnThePlate ? ConsiderNewTray() : ConsiderBins();
    ConsiderFreeingAPlate();
    return best;
  }

 private:
  // Of two moves with the same purpose the one offered first stays, so the order of the calls in
  // Choose and of the plates settles ties. Empty targets, such as locked bins, are passed over.
  void Offer(Purpose purpose, Ref<Object> target, int taps = 1) {
    if (target && (!best || purpose < best->purpose)) best = Move{purpose, target, taps};
  }

  int Plates(Stage stage) const {
    return static_cast<int>(std::ranges::count(course.plates, stage, &SeenDish::stage));
  }
  int Food(SeenFood::Stage stage) const {
    return static_cast<int>(std::ranges::count(course.food, stage, &SeenFood::stage));
  }

  /// Whether the dish takes dressings now, or will once it is out of the oven.
  bool MayStillBeDressed(const SeenDish& dish) const {
    // A pizza takes its toppings before baking only, so a baked "M" can no longer become "M1".
    // Starters, whose codes begin with 'A', are dressed afterwards.
    return method != Method::kOnThePlate || dish.code.starts_with('A') || dish.stage == Stage::kUnbaked;
  }

  bool Takes(const SeenDish& dish, char dressing) const {
    const bool isPizza = method == Method::kOnThePlate && dish.code.starts_with('M');
    if (dish.stage != (isPizza ? Stage::kUnbaked : Stage::kReady) || Has(dish.code, dressing)) return false;
    // So "C" takes 1 or 3, "C1" takes 2 alone, and "C3" takes 4 alone.
    if (!dish.code.starts_with('C')) return true;
    // The nuggets' second and fourth toppings go on the first and third, which rule each other out.
    return dressing == '2' || dressing == '4' ? Has(dish.code, static_cast<char>(dressing - 1))
                                              : dish.code == "C";
  }

  bool Assign(const std::string& order, bool exactly) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < course.plates.size(); ++i) {
      const SeenDish& dish = course.plates[i];
      // Plates that are empty, half made or on the move have no code. A plate already meant for an
      // order is not given a second one.
      if (dish.code.empty() || dish.stage == Stage::kBurnt || !meantFor[i].empty()) continue;
      // Nothing can be taken off a dish: "M1" may grow into "M12", but "M2" can never meet "M1".
      const bool leadsThere = std::ranges::all_of(dish.code, [&](char letter) { return Has(order, letter); });
      const bool fits = exactly ? dish.code == order : leadsThere && MayStillBeDressed(dish);
      if (fits && (!chosen || Progress(dish) > Progress(course.plates[*chosen]))) chosen = i;
    }
    if (chosen) meantFor[*chosen] = order;
    return chosen.has_value();
  }

  // Compares the length of the code first, then the stage, which relies on the order in which
  // SeenDish::Stage lists its values. The dish nearest to completion is chosen, and the first
  // plate wins a tie.
  static std::pair<std::size_t, Stage> Progress(const SeenDish& dish) {
    return {dish.code.size(), dish.stage};
  }

  void ConsiderDish(std::size_t i) {
    const SeenDish& dish = course.plates[i];
    // Saving and clearing come before the check for an order, because an unwanted dish burns and
    // blocks the oven as well.
    if (dish.stage == Stage::kBaked) Offer(Purpose::kSaveFromBurning, dish.plate);
    if (dish.stage == Stage::kBurnt) Offer(Purpose::kClearAway, dish.plate, 2);
    const std::string& order = meantFor[i];
    if (order.empty()) return;

    // A burnt plate still occupies its oven: with two ovens, one baking and one burnt leave none
    // free.
    const bool isOvenFree =
        Plates(Stage::kBaking) + Plates(Stage::kBaked) + Plates(Stage::kBurnt) < course.cookware;
    // An "A" may be baked for the order "A1" and dressed later, while a pizza has to match its
    // order before it goes in.
    const bool needsNothingFirst = dish.code == order || dish.code.starts_with('A');
    if (dish.stage == Stage::kUnbaked && needsNothingFirst && isOvenFree)
      Offer(Purpose::kCookToOrder, dish.plate);
    if (dish.stage == Stage::kReady && dish.code == order) Offer(Purpose::kServe, dish.plate);
    for (const char dressing : {'1', '2', '3', '4'}) {
      if (Has(order, dressing) && Takes(dish, dressing)) ConsiderDressing(dressing, order);
    }
  }

  /// A dressing lands on the first plate that takes it, which must not spoil another order.
  void ConsiderDressing(char dressing, const std::string& order) {
    // The caller has just found a dish that takes this dressing, so the search always finds a
    // plate, though perhaps an earlier one.
    const auto first =
        std::ranges::find_if(course.plates, [&](const SeenDish& dish) { return Takes(dish, dressing); });
    // If the first "M" is meant for a plain order and the second for "M1", the dressing waits
    // until the first has gone.
    const std::string& itsOrder = meantFor[first - course.plates.begin()];
    if (!itsOrder.empty() && !Has(itsOrder, dressing)) return;
    constexpr int kMainDressings = 2;
    // Both courses number their dressings from 1, but share one row: "A1" uses the third slot,
    // "M1" the first.
    Offer(Purpose::kFinishDish,
          sight.dressings.at(dressing - '0' + (order.starts_with('A') ? kMainDressings : 0)));
  }

  void ConsiderFood() {
    // Cooked food goes onto a prepared plate where the part comes first, and onto an empty one
    // otherwise. With no such plate a tap would gain nothing.
    const int places = Plates(method == Method::kPartThenFood ? Stage::kHalfMade : Stage::kEmpty);
    for (const SeenFood& food : course.food) {
      if (food.stage == SeenFood::Stage::kCooked && places > 0) Offer(Purpose::kSaveFromBurning, food.object);
      if (food.stage == SeenFood::Stage::kBurnt && !sight.forbidsTrash)
        Offer(Purpose::kClearAway, food.object, 2);
    }
  }

  void ConsiderBins() {
    const int cooking = Food(SeenFood::Stage::kRaw) + Food(SeenFood::Stage::kCooked);
    const int halfMade = Plates(Stage::kHalfMade);
    if (method == Method::kFoodThenPart && halfMade > 0) Offer(Purpose::kFinishDish, course.partBin);
    if (method == Method::kPartThenFood && Plates(Stage::kEmpty) > 0 && halfMade < cooking) {
      // Two cooked pieces and one prepared plate mean that a piece is stuck on the heat, so laying
      // another part becomes urgent.
      const bool isWaiting = Food(SeenFood::Stage::kCooked) > halfMade;
      Offer(isWaiting ? Purpose::kSaveFromBurning : Purpose::kFinishDish, course.partBin);
    }

    // Nothing goes on the heat unless a plate will be free for it.
    const int free =
        Plates(Stage::kEmpty) + Plates(Stage::kOnItsWay) + (method == Method::kPartThenFood ? halfMade : 0);
    // Plates whose dish is meant for an order count as free soon, because serving clears them.
    const auto soonFree =
        static_cast<int>(std::ranges::count_if(meantFor, [](auto& order) { return !order.empty(); }));
    // Where the part comes last, a half-made plate already holds its food and will meet an order
    // without a new piece.
    const int coming = cooking + (method == Method::kFoodThenPart ? halfMade : 0);
    // Burnt pieces count here too, as they keep their cookware occupied. With one free plate and
    // one soon free, a second piece may be started but not a third.
    if (std::ssize(course.food) >= course.cookware || cooking >= free + soonFree) return;
    Offer(coming < unmet ? Purpose::kCookToOrder : Purpose::kPrepareAhead, course.rawBin);
  }

  void ConsiderNewTray() {
    const Purpose purpose = unmet > 0 ? Purpose::kCookToOrder : Purpose::kPrepareAhead;
    // A tray that has been begun is completed before another is laid, so no second one is started
    // meanwhile.
    if (Plates(Stage::kHalfMade) > 0) return Offer(purpose, course.rawBin);
    if (Plates(Stage::kEmpty) > 0) Offer(purpose, course.partBin);
  }

  /// When every plate holds a dish that nobody wants, and somebody waits.
  void ConsiderFreeingAPlate() {
    // Dishes in the oven or on their way are a reason to wait, since they may still change what
    // the plates offer.
    const bool isStuck = unmet > 0 &&
                         Plates(Stage::kReady) + Plates(Stage::kUnbaked) == std::ssize(course.plates) &&
                         std::ranges::all_of(meantFor, &std::string::empty);
    if (!isStuck || sight.forbidsTrash || course.plates.empty()) return;
    const SeenDish& dish = course.plates.front();
    // An unbaked one can only be thrown away once it has been baked.
    Offer(Purpose::kClearAway, dish.plate, dish.stage == Stage::kReady ? 2 : 1);
  }

  // Only references are kept, so the sight must outlive this object.
  const KitchenSight& sight;
  const SeenCourse& course;
  Method method;
  std::vector<std::string> meantFor;  ///< For each plate, the order that its dish is to meet.
  int unmet = 0;
  std::optional<Move> best;
};

std::optional<Move> ChooseSideMove(const KitchenSight& sight) {
  if (sight.sidesOrdered > 0 && !sight.readySides.empty())
    return Move{Purpose::kServe, sight.readySides.front()};
  if (sight.unglazedSides > 0)
    return Move{sight.sidesOrdered > 0 ? Purpose::kFinishDish : Purpose::kPrepareAhead, sight.glaze};
  // A new batch is begun only when none is ready, which keeps sides from piling up unasked.
  if (!sight.idleSideMachine || !sight.readySides.empty()) return std::nullopt;
  return Move{sight.sidesOrdered > 0 ? Purpose::kCookToOrder : Purpose::kPrepareAhead, sight.idleSideMachine};
}

}  // namespace

std::vector<Move> ChooseMoves(const KitchenSight& sight) {
  std::vector<Move> moves;
  for (const SeenCourse& course : sight.courses) {
    if (const std::optional<Move> move = CourseCook(sight, course).Choose()) moves.push_back(*move);
  }
  if (const std::optional<Move> move = ChooseSideMove(sight)) moves.push_back(*move);
  if (sight.drinksOrdered > 0 && !sight.fullGlasses.empty())
    moves.push_back({Purpose::kServe, sight.fullGlasses.front()});
  if (!sight.coinPiles.empty()) moves.push_back({Purpose::kCollect, sight.coinPiles.front()});
  // The sort is stable: at equal purpose the main course stays before the starter, and both before
  // side, drink and coins.
  std::ranges::stable_sort(moves, {}, &Move::purpose);
  return moves;
}

}  // namespace zest
