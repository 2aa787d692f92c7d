// The five illustrated pages that tell a new player how the chef came by her first kitchen.
#pragma once

#include <vector>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

/// The scene's animation turns the pages. Pictures and captions change in real time, also under GoNext.
class StoryHandler : public Component {
 public:
  static constexpr int kPageCount = 5;
  /// From ChangeImg to the new picture.
  static constexpr float kTurnSeconds = 0.5f;

  int storyCounter = 0;  ///< The page shown last, from 1.
  std::vector<Picture> storys;
  Ref<Sprite> storyImg;
  Ref<Image> textBox;
  Ref<Label> storyTxt;
  Ref<Button> SkipBtn;

  void ChangeImg();
  void DisableTextbox();
  /// Fades the box in, and then shows the page's caption.
  void StartTypingText();
  std::string StoryTextString() const;

  /// Runs the rest of the story fast. The next scene puts the time scale back.
  void GoNext();
  void ContinueBtnPressed();

 private:
  void OnStart() override;
  Routine ChangeImgAfterPause();
  Routine ShowCaption();

  RoutineId captioning = 0;
};

}  // namespace zest
