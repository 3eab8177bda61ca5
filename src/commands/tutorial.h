#pragma once
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/tutorial_link.h"

namespace cv {

class SavedGames;

// The board's parts that the tutorial drives besides the game's own Table.
class TipBoard {
 public:
  virtual ~TipBoard() = default;
  // One of the local player's piles or a Tableau pile switched on alone.
  virtual void EnablePile(PileKind kind, int index) = 0;
  // imgTip, the pointer at the deal button.
  virtual void ShowTip(bool visible) = 0;
  // imgTipUp under the opponent's pile (1 Stock, 2 Reserve, 3 Waste); 0 hides it.
  virtual void PointUpAt(int opponentPile) = 0;
  virtual void SetMessageFontSize(int points) = 0;
};

// The controls of the tutorial window as the tutorial drives them.
class TipWindow {
 public:
  virtual ~TipWindow() = default;
  virtual void SetTipText(const std::string& text) = 0;
  virtual std::string TipText() const = 0;
  // Hiding the Next button also empties its caption; showing gives it back.
  virtual void ShowNext(bool visible) = 0;
  virtual void EnableNext(bool enabled) = 0;
  // The window moves to the right edge of the screen, clear of the board's middle.
  virtual void MoveToRightEdge() = 0;
  // Lets window events run until Release().
  virtual void RunUntilGo() = 0;
  virtual void Release() = 0;
};

inline constexpr const char* kTutorialScript = "tutorial.txt";

// The tutorial: the script's steps, shown one at a time beside the board, and the
// hand-shake that holds the game after every move until the next step is shown.
class Tutorial : public TutorialLink {
 public:
  Tutorial(Game& game, SavedGames& saved, TipBoard& board, TipWindow& window)
      : g_(game), saved_(saved), board_(board), window_(window) {}
  ~Tutorial() override;

  // The window has opened: the script of the program folder is read and step 1 shown,
  // or the window tells that the script is missing.
  void Open();
  // Reads the script and shows step 1; false when there is no such file.
  bool LoadTips(const std::string& path);
  void AdvanceTip();
  void DisplayCurrentTip();
  // Applies the step marker of the text to the board; returns the text to show.
  std::string ReadEnableInfo(const std::string& text);
  void DisplayRules();

  void NextClicked();
  // The board's deal button while the tutorial runs: the prepared deal.
  void DealClicked();
  // "Close Tutorial": true when the window is to close.
  bool CloseClicked();
  // The window closes, by any means: the game goes on as an ordinary game.
  void Closed();
  bool IsOpen() const { return open_; }

  // TutorialLink
  void EnableNext(bool enabled) override;
  void HidePointerUp() override { board_.PointUpAt(0); }
  void WaitForGo() override { window_.RunUntilGo(); }
  void TurnCameBack() override;

  std::vector<std::string> TipLines;
  int StepNumber = 0;

 private:
  Game& g_;
  SavedGames& saved_;
  TipBoard& board_;
  TipWindow& window_;
  bool open_ = false;
  bool ended_ = false;       // past the last step: the Next button is gone for good
  bool stepPiles_ = false;   // the step on show switched piles on
};

}  // namespace cv
