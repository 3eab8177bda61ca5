#pragma once

namespace cv {

// The tutorial window as the game flow sees it while it is open: the game holds after
// every move until the tutorial's next step lets it go on (Game::TutorialGo).
class TutorialLink {
 public:
  virtual ~TutorialLink() = default;
  // The Next button shown and enabled, or disabled.
  virtual void EnableNext(bool enabled) = 0;
  // The player has loaded a card onto an opponent's pile: the pointer at it goes.
  virtual void HidePointerUp() = 0;
  // Lets window events run until TutorialGo is set or the tutorial closes.
  virtual void WaitForGo() = 0;
  // The turn has come back to the local player.
  virtual void TurnCameBack() = 0;
};

}  // namespace cv
