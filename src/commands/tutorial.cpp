/*
 * Runs the tutorial script one line per step beside the board. Open resets the state, registers
 * with the Game and loads the script. AdvanceTip moves to a step and applies its marker through
 * ReadEnableInfo, which switches piles on, shows a pointer or holds the game. The Game's
 * TutorialGo flag is the hand-shake: the game waits in WaitForGo until a step leaves the flag true
 * and the window's loop is released, and NextClicked clears it again. Closed undoes everything so
 * that an ordinary game can go on.
 */
#include "tutorial.h"

#include <filesystem>
#include <fstream>

#include "engine/text.h"
#include "records/saved_games.h"
#include "tip_marker.h"

namespace cv {
namespace {

const std::string kBr(kCrLf);
constexpr int kTutorialMessagePoints = 9;

// A marker's pile that the tutorial can switch on; any other number switches nothing on.
bool MarkedPile(char code, int digit) {
  // P digits 1–3 name the local player's piles; T digits 1–8 name Tableau piles.
  return (code == 'P' && digit >= 1 && digit <= 3) || (code == 'T' && digit >= 1 && digit <= 8);
}

}  // namespace

Tutorial::~Tutorial() {
  // If the tutorial is still registered, it detaches from the Game so the game stops calling into
  // a destroyed object.
  if (open_) g_.SetTutorial(nullptr);
}

void Tutorial::Open() {
  open_ = true;
  ended_ = false;
  stepPiles_ = false;
  // Resetting here makes a reopened tutorial start again at step 1.
  TipLines.clear();
  StepNumber = 0;
  g_.TutorialOn = true;
  g_.TutorialGo = false;
  g_.SetTutorial(this);
  window_.ShowNext(true);
  window_.EnableNext(true);
  // LoadTips shows step 1 itself; the missing-file text is written only when it fails.
  if (!LoadTips(g_.AppPath + "/" + kTutorialScript))
    window_.SetTipText(std::string("That the ") + kTutorialScript + " file was not found? " + kBr + kBr +
                       "Create a text file named " + kTutorialScript + " using NotePad with 1 instruction per line. " +
                       "Then place it in the same directory as the application. ");
  board_.SetMessageFontSize(kTutorialMessagePoints);
}

bool Tutorial::LoadTips(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a bad path return false instead of throwing.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // Binary mode splits lines only at LF, so a trailing CR from CRLF lines is stripped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TipLines.push_back(line);
  }
  AdvanceTip();
  return true;
}

void Tutorial::AdvanceTip() {
  // StepNumber is a 1-based index into TipLines. Step 2 clears the board and points at the deal
  // button, and step 3 also puts up the rules.
  ++StepNumber;
  if (StepNumber == 2) {
    // A computer turn under way stops at its next check instead of playing on an empty board.
    if (g_.ComputerBusy) g_.StopComputer = true;
    g_.ClearBoard();
    g_.table().ShowDealButton(true);
    board_.ShowTip(true);
    window_.MoveToRightEdge();
    window_.ShowNext(false);
  }
  if (StepNumber == 3) DisplayRules();
  // For example, with 10 lines, step 11 ends the script: ended_ is set, Next is hidden, and later
  // EnableNext(true) calls are ignored.
  if (StepNumber > static_cast<int>(TipLines.size())) {
    ended_ = true;
    window_.ShowNext(false);
    return;
  }
  DisplayCurrentTip();
}

void Tutorial::DisplayCurrentTip() {
  if (TipLines.empty() || StepNumber < 1) return;
  // Paragraph signs are expanded before the marker is read. The window's wait is released only if
  // ReadEnableInfo left TutorialGo true.
  window_.SetTipText(ReadEnableInfo(TipParagraphs(TipLines[StepNumber - 1])));
  if (g_.TutorialGo) window_.Release();
}

std::string Tutorial::ReadEnableInfo(const std::string& text) {
  // TutorialGo starts true, so unmarked steps and pile steps let a waiting game go on; a marker
  // whose first code is not P or T clears it, holding the game until Next.
  g_.TutorialGo = true;
  const TipMarker m = ReadTipMarker(text);
  stepPiles_ = false;
  if (!m.present) {
    g_.Pause(0.5);
    // The game runs on; on the player's own turn he reads this and clicks Next.
    if (g_.state.Turn == 1) EnableNext(true);
    return text;
  }
  // All piles are switched off first, so only the ones the marker names end up on.
  g_.table().EnablePiles(false);
  if (m.code1 != 'P' && m.code1 != 'T') {
    g_.TutorialGo = false;
    g_.Pause(0.5);
    EnableNext(true);
    return m.shown;
  }
  auto enable = [&](char code, int digit) {
    if (!MarkedPile(code, digit)) return;
    board_.EnablePile(code == 'P' ? PileKind::Player : PileKind::Tableau, digit);
    stepPiles_ = true;
  };
  enable(m.code1, m.digit1);
  // For example, code1 'P' digit 2 with code2 'O' digit 3 switches on player pile 2 and puts the
  // pointer under the opponent's Waste.
  if (m.code2 == 'T')
    enable(m.code2, m.digit2);
  else if (m.code2 == 'O' && m.digit2 >= 1 && m.digit2 <= 3)
    board_.PointUpAt(m.digit2);
  // On the player's turn the step is finished by making the move; a step that switched
  // no pile on leaves him the Next button.
  if (g_.state.Turn == 1) EnableNext(!stepPiles_);
  return m.shown;
}

void Tutorial::DisplayRules() {
  g_.Msg = "Legal Moves:" + kBr + kBr + "Center Foundation:" + kBr + "Built in SUIT and ASCENDING (A234..)" + kBr +
           kBr + "Tableau Piles:" + kBr + "Built in Alternating Colors and DESCENDING" + kBr + kBr +
           "Your opponent's Reserve and Waste:" + kBr + "Built in SUIT and ASCENDING or DESCENDING";
  g_.table().SetMessage(g_.Msg);
  // Msg is cleared, so the rules are not appended to a later message.
  g_.Msg.clear();
}

void Tutorial::NextClicked() {
  window_.EnableNext(false);
  // Clearing TutorialGo before advancing means only the new step can set it again and release the
  // game.
  g_.TutorialGo = false;
  DisplayRules();
  AdvanceTip();
}

void Tutorial::DealClicked() {
  window_.SetTipText(window_.TipText() + kBr + kBr + kBr + kBr +
                     "After the deal is complete, click the Next button below to continue.");
  board_.ShowTip(false);
  g_.TutorialGo = false;
  // An empty result means the deal was restored; the error text is shown only while the tutorial
  // is still open.
  const std::string problem = saved_.RestoreTutorialDeal();
  if (problem.empty() || !open_) return;
  window_.SetTipText("The tutorial's deal could not be read from Data/backup.sav, so there are no cards to play "
                     "with." + kBr + kBr + problem + kBr + kBr +
                     "Click Close Tutorial and deal an ordinary game with the DEAL button.");
}

bool Tutorial::CloseClicked() {
  // Confirmation is asked only before the last step; from the last step on the window closes
  // without asking.
  if (StepNumber < static_cast<int>(TipLines.size())) {
    if (!g_.platform().AskYesNo("Exit the tutorial?", "Tutorial", MessageIcon::Question)) return false;
    g_.platform().MessageBox("To start the Tutorial again, go to the Help Menu and select Tutorial.", "Tutorial",
                             MessageIcon::None);
  }
  g_.table().SetMessage("");
  return true;
}

void Tutorial::Closed() {
  // Both closeEvent and the window's destructor call this, so the open_ guard makes it act once.
  if (!open_) return;
  open_ = false;
  // TutorialGo set true lets Game::TutorialWait leave its loop, since TutorialOn is cleared too.
  g_.TutorialGo = true;
  g_.TutorialOn = false;
  g_.SetTutorial(nullptr);
  g_.table().EnablePiles(true);
  board_.PointUpAt(0);
  board_.ShowTip(false);
  board_.SetMessageFontSize(g_.prefs.FontSize);
  g_.table().SetMessage("");
  // Closed before any deal: the board must still offer one.
  if (g_.GameOver && !g_.Dealing && !g_.NetworkGame()) g_.table().ShowDealButton(true);
  window_.Release();
}

void Tutorial::EnableNext(bool enabled) {
  if (enabled && ended_) return;
  if (enabled) window_.ShowNext(true);
  window_.EnableNext(enabled);
}

void Tutorial::TurnCameBack() {
  // A step that switched none of his piles on must still leave him a way on.
  if (!stepPiles_) EnableNext(true);
}

}  // namespace cv
