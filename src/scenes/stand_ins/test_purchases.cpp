/*
 * Answers a purchase with a sheet instead of a payment. Purchase shows the item's picture, title
 * and price, and then returns; the caller's answer comes later, when Cancel or Buy is pressed, and
 * that press decides the outcome.
 */
#include "scenes/stand_ins/test_purchases.h"

#include "scenes/kit/kit.h"
#include "scenes/stand_ins/sheet.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

/// By item; each costs 99 cents more.
constexpr std::array<int, kStoreItems.size()> kWholeDollars{2,  0,  3, 8, 15, 24, 0,  4,  9,
                                                            19, 49, 1, 7, 4,  29, 44, 69, 79};

}  // namespace

// Item 3 gives "8.99$". A number outside the table makes `at` throw std::out_of_range.
std::string TestPurchases::PriceOf(int item) const { return fmt::format("{}.99$", kWholeDollars.at(item)); }

void TestPurchases::Purchase(int item, std::function<void(Outcome)> answer) {
  Object& card = Sheet::Open("PurchaseSheet", "Purchase", "Test purchase: no money is charged", {620, 460});
  Object& goods = Sheet::AddPatch(card, "Goods", {0, 38}, {556, 190});
  Kit::AddImage(goods, StoreItemPicture(item), {-160, 0});
  Kit::AddLabel(goods, std::string(kStoreItems.at(item).title), {110, 28}, {300, 48},
                Kit::Heading(34, Sheet::kSlate));
  Kit::AddLabel(goods, PriceOf(item), {110, -28}, {300, 48}, Kit::Heading(34, Kit::kLeaf));
  Sheet::AddChoice(card, Sheet::Choice::kDecline, "Cancel", [answer] { answer(Outcome::kCancelled); });
  // `fails` is read at the press, not when the sheet opens, so this object must outlive the sheet.
  // Cancel ignores the flag.
  Sheet::AddChoice(card, Sheet::Choice::kAccept, "Buy",
                   [this, answer] { answer(fails ? Outcome::kFailed : Outcome::kBought); });
}

}  // namespace zest
