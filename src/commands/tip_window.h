#pragma once
#include <QWidget>
#include <vector>

#include "options/topmost.h"
#include "tip_layout.h"
#include "tutorial.h"

class QEventLoop;
class QLabel;
class QPushButton;

namespace cv {

// frmTip, "Corvalle Tutorial": the steps of the tutorial beside the board, with the
// Next and "Close Tutorial" buttons. It stays on top and never blocks the board.
class TipDialog : public QWidget, public TipWindow {
 public:
  TipDialog(Game& game, SavedGames& saved, TipBoard& board, QWidget* parent = nullptr);
  ~TipDialog() override;

  // Opens the window with step 1 at the right edge of the screen, its top at `top` (the
  // screen's y just below the computer's piles, so that they stay in sight), or brings
  // an open one forward.
  void Open(int top);
  Tutorial& tutorial() { return tutorial_; }

  // TipWindow
  void SetTipText(const std::string& text) override;
  std::string TipText() const override { return text_; }
  void ShowNext(bool visible) override;
  void EnableNext(bool enabled) override;
  void MoveToRightEdge() override;
  void RunUntilGo() override;
  void Release() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Place();
  void FitText();

  Tutorial tutorial_;
  Class1 top_;
  TipGeometry geometry_;
  std::string text_;
  QLabel* picture_;
  QLabel* label_;
  QPushButton* next_;
  QPushButton* close_;
  std::vector<QEventLoop*> loops_;
};

}  // namespace cv
