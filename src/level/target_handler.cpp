/*
 * Copies the generated level's amounts from GameData; an optional target becomes kNone unless the
 * level names it, and a named ban becomes 0.
 */
#include "level/target_handler.h"

#include "data/game_data.h"

namespace zest {

void TargetHandler::SetTarget2() {
  const auto ifAsked = [](std::string_view name, int amount) {
    return GameData::HasTarget(name) ? amount : kNone;
  };
  time = GameData::time;
  coins = GameData::coins;
  likes = ifAsked("likes", GameData::likes);
  dishes = ifAsked("dishes", GameData::dishes);
  trash = ifAsked("trash", 0);
  burn = ifAsked("burn", 0);
  nlc = ifAsked("nlc", 0);
}

}  // namespace zest
