// What a customer says on arriving, on being served and on leaving.
#include "data/sound/audio_controller.h"
#include "level/customer/customer_controller.h"

namespace zest {
namespace {

// Seconds between the first sound and the spoken line, so that they do not start together.
constexpr float kGreetingDelay = 0.7f;
constexpr float kThanksDelay = 0.75f;

// Needs at least one line, and a Range that leaves out its upper bound, or the index would run
// past the list.
Sound OneOf(std::initializer_list<Sound> lines) {
  return lines.begin()[Random::Range(0, static_cast<int>(lines.size()))];
}

}  // namespace

// The sounds are routines because they wait between lines; the caller goes on at once. Sad is
// silent.
void CustomerController::PlaySfx(SoundsType type) {
  switch (type) {
    case SoundsType::Arive: Start(PlayCustomerArivalSound()); break;
    case SoundsType::Angry: Start(PlayCustomerAngrySound()); break;
    case SoundsType::CollectOrder: Start(PlayCustomerCollectSound()); break;
    case SoundsType::Leave: Start(PlayCustomerLeaveSound()); break;
    case SoundsType::Sad: break;
  }
}

void CustomerController::Say(Sound line) { PlayVoice(line, object()); }

// Children get the arrival sound alone. With neither ismale nor isfemale set, that sound plays
// again in place of a greeting.
Routine CustomerController::PlayCustomerArivalSound() {
  Say(Sound::CustomerArive);
  co_await Seconds(kGreetingDelay);
  if (isSmallBoy || isSmallGal) co_return;
  if (ismale) {
    Say(Sound::mHello);
  } else {
    Say(isfemale ? OneOf({Sound::fHello1, Sound::fHello2, Sound::fHello3}) : Sound::CustomerArive);
  }
}

// The order of the tests matters: a small boy fails the first and, unless isfemale is set, hears
// the plain sound again.
Routine CustomerController::PlayCustomerCollectSound() {
  Say(Sound::OrderRecieveSound);
  co_await Seconds(kThanksDelay);
  if (ismale && !isSmallBoy) {
    Say(OneOf({Sound::mUmmm, Sound::mThatsIt}));
  } else if (isfemale) {
    Say(OneOf({Sound::fUmmm, Sound::fThisisDelicious, Sound::fPerfect, Sound::fIloveIt, Sound::fFabulas}));
  } else {
    Say(Sound::OrderRecieveSound);
  }
}

Routine CustomerController::PlayCustomerLeaveSound() {
  Say(Sound::OrderRecieveSound);
  co_await Seconds(kThanksDelay);
  if (ismale) {
    Say(isSmallBoy ? Sound::mByeBye : Sound::mGoodByeNormal);
  } else {
    Say(isfemale ? OneOf({Sound::fGoodByeHappy, Sound::fGoodByeNormal}) : Sound::OrderRecieveSound);
  }
}

// A male customer says two things a frame apart, a huff and then a sigh or a goodbye. Others stop
// after the first.
Routine CustomerController::PlayCustomerAngrySound() {
  co_await EndOfFrame();
  Say(isfemale ? OneOf({Sound::fIcantTakeThis, Sound::fGoodByeNormal}) : Sound::mhuhh);
  if (!ismale) co_return;
  co_await EndOfFrame();
  Say(isSmallBoy ? Sound::mSigh1 : OneOf({Sound::mGoodByeSad1, Sound::mGoodBySad2}));
}

}  // namespace zest
