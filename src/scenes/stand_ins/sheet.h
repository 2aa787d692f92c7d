// The screens that a phone would lay over the game. They are plain and cool, so that nobody takes them for
// the game's own, nor for a real service's.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/label.h"
#include "engine/widgets/button.h"

namespace zest::Sheet {

inline constexpr Color kSlate = Color::Hex(0x27364b);
inline constexpr Color kMist = Color::Hex(0x66768c);
inline constexpr Color kTray = Color::Hex(0xe4ebf4);
inline constexpr Color kAccent = Color::Hex(0x1f7fe0);

/// What the game does for as long as it is covered.
enum class Game { kStandsStill, kGoesOn };

/// An empty screen over every scene, which takes all taps.
Object& Cover(std::string name, Game game = Game::kStandsStill);

/// A card on such a screen, with `title` across its top and `notice`, which says that this is a stand-in,
/// above its buttons.
Object& Open(std::string name, std::string title, std::string notice, Vec2 size,
             Game game = Game::kStandsStill);

enum class Choice { kOnly, kDecline, kAccept };

/// A button at the foot of the card that takes the sheet away and then calls `answer`.
Button& AddChoice(Object& card, Choice choice, std::string text, std::function<void()> answer);
/// A rounded area of one colour.
Object& AddPatch(Object& parent, std::string name, Vec2 at, Vec2 size, Color color = kTray);

}  // namespace zest::Sheet
