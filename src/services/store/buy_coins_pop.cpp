/*
 * Shows which goods have run out and leads to the store's matching tab. Open creates the popup,
 * and SetThisPopup fills it by its kind, which indexes both arrays and is the tab number too. Both
 * buttons end in HideThis, which lets a stopped level run on.
 */
#include "services/store/buy_coins_pop.h"

#include <array>

#include "engine/basics.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr std::array discription{"You Don't have Enough Coins.", "You Don't have Enough Gems.",
                                 "You Don't have Enough Boosters"};
constexpr std::array kGoods{"store/item3", "store/item8", "store/item11"};
constexpr float kStoreDelayInLevel = 0.1f;

}  // namespace

void BuyCoinsPop::Open(Object& parent, int kind) {
  Instantiate("NotEnoughPopUp", parent).Get<BuyCoinsPop>()->SetThisPopup(kind);
}

void BuyCoinsPop::SetThisPopup(int val) {
  openedPopup = val;
  // Kind 1 gives the gems text and the picture of item 8. A kind outside 0 to 2 throws here.
  discpTxt->text = discription.at(val);
  goods->picture = kGoods.at(val);
  storeBtn->onClick = Call(*this, &BuyCoinsPop::OnOKBtn);
  crossBtn->onClick = Call(*this, &BuyCoinsPop::OnCloseBtn);
  if (StopsTheLevel()) Time::SetScale(0);
}

bool BuyCoinsPop::StopsTheLevel() const { return openedPopup == StoreManager::kBoostersTab; }

void BuyCoinsPop::OnOKBtn() {
  PlayBtnSound();
  Start(ActiveStore());
}

void BuyCoinsPop::OnCloseBtn() {
  PlayBtnSound();
  HideThis();
}

Routine BuyCoinsPop::ActiveStore() {
  // Keeps a second press from opening another store during the delay.
  object().takesPresses = false;
  // Counted in real time, because game time stands still while the level is stopped.
  if (StopsTheLevel()) co_await RealSeconds(kStoreDelayInLevel);
  StoreManager::Open(*object().parent(), openedPopup);
  HideThis();
}

void BuyCoinsPop::HideThis() {
  // Captures the answer and not the popup, which is destroyed on closing. Time restarts only if it
  // still stands at 0, so a speed set by others in the meantime is kept.
  Close([stoppedTheLevel = StopsTheLevel()] {
    if (stoppedTheLevel && Time::Scale() <= 0) Time::SetScale(1);
  });
}

}  // namespace zest
