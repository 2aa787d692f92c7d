// Every piece of music, effect and customer's voice in the game.
#pragma once

namespace zest {

struct SoundsNames {
  enum class Sound {
    // Music. A restaurant's piece is `Res1` plus its position in the unlock order.
    MainMenu,
    Res1,
    Res2,
    Res3,
    Res4,
    Res5,
    Res6,
    Res7,
    Res8,
    Res9,

    // Effects.
    ButtonClick,
    PlaySound,
    ButtonClickError,
    KUSucess,
    ChalkSound,
    TimeEndClockTick,
    CoinCollect,
    RewardCollect,
    GameWin,
    GameLose,
    IngRawTap,
    IngCookedTap,
    CookingBoiler,
    CookingBurner,
    CookingFryer,
    BurnFryer,
    BurnBurner,
    BurnOven,
    OvenTimer,
    OvenReady,
    DrinkPouringStart,
    DrinkPouringContinus,
    DrinkTeaPouring,
    DrinkTeaPotSound,
    SaladMaker,
    Trash,
    DrinkReady,
    TimeEndBell,

    // Customers: "f" marks a high voice, "m" a low one.
    CustomerArive,
    OrderRecieveSound,
    fFabulas,
    fGoodByeHappy,
    fGoodByeNormal,
    fHelloSigh,
    fHello1,
    fHello2,
    fHello3,
    fIloveIt,
    fIcantTakeThis,
    fPerfect,
    fThisisDelicious,
    fUmmm,
    mSigh1,
    mSigh2,
    mClearThroth,
    mComeon,
    mHello,
    mhuhh,
    mUmmm,
    mByeBye,
    mGoodByeNormal,
    mGoodByeSad1,
    mGoodBySad2,
    mPlease,
    mThatsIt,
  };
};

using Sound = SoundsNames::Sound;

}  // namespace zest
