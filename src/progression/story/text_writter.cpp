#include "progression/story/text_writter.h"

#include <utility>

namespace zest {
namespace {

/// Whether this byte of UTF-8 belongs to the letter before it.
bool ContinuesLetter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void TextWritter::OnStart() {
  textComp = object().Get<Label>();
  message = std::exchange(textComp->text, "");
  Start(TypeText());
}

Routine TextWritter::TypeText() {
  for (std::size_t typed = 1; typed <= message.size(); ++typed) {
    if (ContinuesLetter(message[typed])) continue;
    textComp->text = message.substr(0, typed);
    co_await NextFrame();
    co_await Seconds(letterPause);
  }
}

}  // namespace zest
