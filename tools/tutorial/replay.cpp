/*
 * Replays a tutorial script against a game with no screen and collects what goes wrong.
 * ReplayScript writes the script and the deal into a scratch directory and builds a Replay over
 * them. Run plays as a reader would: it makes the move a step names, presses the deal button on
 * step 2, and otherwise clicks Next. Board records which piles the tutorial switched on. The
 * TipWindow callbacks tell Replay when a new step's text appears, and that triggers the step's
 * checks.
 */
#include "replay.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "app/headless.h"
#include "commands/tip_marker.h"
#include "commands/tutorial.h"
#include "engine/deal.h"
#include "engine/invariants.h"
#include "engine/text.h"
#include "opponent/computer.h"
#include "records/saved_games.h"
#include "step_notes.h"

namespace cv::tutorial {
namespace {

// Caps the actions of one Run, so a script whose steps cycle cannot loop forever.
constexpr int kMaxActions = 5000;

// The board without a screen, keeping what the tutorial switched on.
class Board : public NullTable, public TipBoard {
 public:
  // The arrays are indexed by the pile's own number; the Tableau counts 1..8, so it needs nine
  // slots.
  void EnablePiles(bool enabled) override {
    own.fill(enabled);
    tableau.fill(enabled);
  }
  void EnablePile(PileKind kind, int index) override {
    if (kind == PileKind::Player) own[index] = true;
    if (kind == PileKind::Tableau) tableau[index] = true;
  }
  void ClearBoard() override { EnablePiles(true); }
  void ShowTip(bool) override {}
  void PointUpAt(int pile) override { pointUp = pile; }
  void SetMessageFontSize(int) override {}
  bool Enabled(PileRef p) const {
    if (p.kind == PileKind::Player) return own[p.index];
    if (p.kind == PileKind::Tableau) return tableau[p.index];
    return true;  // Centers and the opponent's piles are never switched off
  }
  // A drop takes notice of the switches on the Tableau only.
  bool TakesDrop(PileRef p) const { return p.kind != PileKind::Tableau || tableau[p.index]; }
  std::array<bool, 4> own{};
  std::array<bool, 9> tableau{};
  int pointUp = 0;
};

class Replay : public TipWindow {
 public:
  Replay(const std::vector<std::string>& lines, const std::string& home)
      : game_(board_, platform_), saved_(game_), computer_(game_), tutorial_(game_, saved_, board_, *this) {
    // Points the game at the scratch directory that ReplayScript filled.
    game_.AppPath = home;
    game_.SetOpponent(&computer_);
    game_.SpeedDelay = 0;
    // markers_ and notes_ run in parallel, with step n at index n-1. A line that fails to parse is
    // reported with its 1-based line number as the step.
    for (const std::string& line : lines) {
      const TipMarker m = ReadTipMarker(TipParagraphs(line));
      markers_.push_back(m);
      notes_.push_back(ReadStepNotes(m.rest));
      if (!notes_.back().error.empty()) Problem(static_cast<int>(notes_.size()), notes_.back().error);
    }
    saved_.OpenSavedFile();
    saved_.OpenUndoFile();
  }
  ~Replay() override { saved_.Close(); }

  ReplayResult Run() {
    tutorial_.Open();
    // Each pass takes one action. The loop also ends when the tutorial closes or after 20
    // problems.
    for (int action = 0; action < kMaxActions && tutorial_.IsOpen() && !failed_; ++action) {
      const int step = tutorial_.StepNumber;
      if (step > static_cast<int>(markers_.size())) {
        result_.finished = true;
        break;
      }
      // A due move comes before Next, so a step that asks for a move is never clicked past.
      if (MoveDue()) {
        MakeMove();
      } else if (step == 2 && board_.DealButtonVisible()) {
        Log("  (the deal button)");
        board_.ShowDealButton(false);
        tutorial_.DealClicked();
      } else if (nextShown_ && nextEnabled_) {
        tutorial_.NextClicked();
      } else {
        Problem(step, "the tutorial leaves no way forward: Next is off and no move is asked for");
        break;
      }
    }
    // Ending before the last step, including by hitting the action cap, counts as a problem.
    if (!result_.finished && !failed_) Problem(tutorial_.StepNumber, "the script was not played to its end");
    // Turn 0 means no game was dealt; otherwise the final position must pass CheckPosition.
    if (game_.state.Turn == 0)
      Problem(tutorial_.StepNumber, "no game is on the board at the end");
    else if (const std::string bad = CheckPosition(game_.state); !bad.empty())
      Problem(tutorial_.StepNumber, bad);
    tutorial_.Closed();
    result_.final = game_.state;
    return result_;
  }

  // TipWindow
  void SetTipText(const std::string& text) override {
    text_ = text;
    // A change of StepNumber marks a new step, so StepShown runs once per step however often the
    // text is set.
    if (tutorial_.StepNumber != shownStep_) StepShown();
  }
  std::string TipText() const override { return text_; }
  void ShowNext(bool visible) override { nextShown_ = visible; }
  void EnableNext(bool enabled) override { nextEnabled_ = enabled; }
  void MoveToRightEdge() override {}
  void RunUntilGo() override {
    // Inside a wait of the game: the only thing to do is to click Next.
    Log("  wait");
    // Past the last step the run is finished, and closing the tutorial lets the game go on without
    // it.
    if (tutorial_.StepNumber > static_cast<int>(markers_.size())) {
      // Past the last step the reader closes the tutorial; the game goes on without it.
      result_.finished = true;
      tutorial_.Closed();
      return;
    }
    // With Next off nothing could end the wait, so the tutorial is closed to leave it.
    if (failed_ || !(nextShown_ && nextEnabled_)) {
      if (!failed_) Problem(tutorial_.StepNumber, "the game waits while Next is off");
      tutorial_.Closed();
      return;
    }
    tutorial_.NextClicked();
  }
  void Release() override {}

 private:
  const StepNotes* Notes(int step) const {
    // Step 0 (before any text was shown) and steps past the script have no notes.
    return step >= 1 && step <= static_cast<int>(notes_.size()) ? &notes_[step - 1] : nullptr;
  }

  bool MoveDue() const {
    const StepNotes* n = Notes(tutorial_.StepNumber);
    // Turn 1 is the player's, so moves are made only while the player may play.
    return n && n->move && !moveDone_ && game_.state.Turn == 1;
  }

  void StepShown() {
    const StepNotes* before = Notes(shownStep_);
    if (before && before->move && !moveDone_)
      Problem(shownStep_, "the game went on before the move this step asks for was made");
    shownStep_ = tutorial_.StepNumber;
    moveDone_ = false;
    const TipMarker& m = markers_[shownStep_ - 1];
    const StepNotes& n = notes_[shownStep_ - 1];
    Log("step " + std::to_string(shownStep_) + " (turn " + std::to_string(game_.state.Turn) + "): " +
        FirstChars(m.shown, 70));
    Log("  at: " + DescribePosition(game_.state));
    const bool pileStep = m.code1 == 'P' || m.code1 == 'T';
    if (n.move && !pileStep) Problem(shownStep_, "a move is asked for without a P or T marker");
    if (pileStep && game_.state.Turn == 1 && !n.move && (m.digit1 >= 1))
      Problem(shownStep_, "the step switches piles on for the player but names no move");
    for (const Claim& c : n.claims) {
      const Card top = TopCard(game_.state, c.pile.kind, c.pile.index);
      // For a pile that is neither a Center nor the Tableau, index kStock is a Stock. A claim on
      // it fails while StockUp is off, even when the card matches.
      const bool hiddenStock = c.pile.kind != PileKind::Center && c.pile.kind != PileKind::Tableau &&
                               c.pile.index == kStock && !game_.state.StockUp;
      if (top != c.card || hiddenStock)
        Problem(shownStep_, "the " + CardName(c.card) + " is not on top of " + PileCode(c.pile) + " (it shows " +
                                (hiddenStock ? std::string("a face-down card") : CardName(top)) + ")");
    }
    // Every card the shown text names must also be placed by one of the step's claims.
    for (Card named : NamedCards(m.shown)) {
      bool claimed = false;
      for (const Claim& c : n.claims) claimed = claimed || c.card == named;
      if (!claimed) Problem(shownStep_, "the text names the " + CardName(named) + " but says nowhere where it is");
    }
  }

  void MakeMove() {
    const int step = tutorial_.StepNumber;
    const StepNotes& n = notes_[step - 1];
    // The move is marked done before anything can fail, so a refused move is reported once instead
    // of being retried on every pass of Run.
    moveDone_ = true;
    // The attempt is only tested with CanPlay and never made; its rule code must equal the refusal
    // the notes expect.
    if (n.attempt) {
      const NoteMove& a = *n.attempt;
      const Card card = TopCard(game_.state, a.from.kind, a.from.index);
      const int code = CanPlay(game_.state, a.from, card, a.to, TopCard(game_.state, a.to.kind, a.to.index));
      if (!board_.Enabled(a.from) || !board_.TakesDrop(a.to))
        Problem(step, "the move to try is on a pile the step left off");
      if (code != a.refusal)
        Problem(step, "trying " + PileCode(a.from) + ">" + PileCode(a.to) + " gives rule " + std::to_string(code) +
                          ", not " + std::to_string(a.refusal));
    }
    const NoteMove& m = *n.move;
    if (!board_.Enabled(m.from) || !board_.TakesDrop(m.to)) {
      Problem(step, "the move " + PileCode(m.from) + ">" + PileCode(m.to) + " needs a pile the step left off");
      return;
    }
    // A move with no destination stands for turning up the player's Stock, which must go from down
    // to up.
    if (m.to.kind == PileKind::None) {
      Log("  player turns up his Stock");
      const bool wasUp = game_.state.StockUp;
      game_.PressOwnStock();
      if (wasUp || !game_.state.StockUp) Problem(step, "the Stock could not be turned up");
      return;
    }
    Log("  player moves " + CardName(TopCard(game_.state, m.from.kind, m.from.index)) + " " + PileCode(m.from) +
        ">" + PileCode(m.to));
    if (!game_.PlayLocalMove(m.from, m.to)) {
      Problem(step, "the move " + PileCode(m.from) + ">" + PileCode(m.to) + " is refused: " + board_.Message());
      return;
    }
    game_.HandOver();
  }

  void Problem(int step, const std::string& what) {
    result_.problems.push_back("step " + std::to_string(step) + ": " + what);
    Log("  PROBLEM: " + what);
    // Twenty problems set failed_, which ends Run's loop and makes RunUntilGo close the tutorial.
    failed_ = result_.problems.size() >= 20;
  }
  void Log(const std::string& line) { result_.log += line + "\n"; }

  Board board_;
  HeadlessPlatform platform_;
  Game game_;
  SavedGames saved_;
  Computer computer_;
  Tutorial tutorial_;
  std::vector<TipMarker> markers_;
  std::vector<StepNotes> notes_;
  ReplayResult result_;
  std::string text_;
  bool nextShown_ = true, nextEnabled_ = true;
  int shownStep_ = 0;
  bool moveDone_ = false;
  bool failed_ = false;
};

}  // namespace

// The same seed always gives the same deal. ReserveDown is set to 12 on both sides and Turn to 2
// before saving, and the fixed time and padded label keep the record identical too.
GameRec TutorialDeal(uint64_t seed) {
  GameState s;
  Rng rng;
  rng.Seed(seed);
  ShuffleDecks(s, rng);
  DealDecks(s, false);
  s.ReserveDown = {12, 12};
  s.Turn = 2;
  GameRec rec;
  SaveGameRec(rec, s, "00:00:00");
  rec.label = PadRight("Tutorial", kGameRecLabelSize);
  return rec;
}

std::string DescribePosition(const GameState& s) {
  auto top = [&](PileKind k, int i) {
    const Card c = TopCard(s, k, i);
    return c == 0 ? std::string("--") : CardName(c);
  };
  // The description reads opponent, Tableau 1..8, Centers 1..8, then player. An empty pile prints
  // "--", and the opponent's Stock top appears only on Turn 2 with the Stock up.
  std::string d = "O[S" + std::to_string(s.StockCnt[1]) + (s.Turn == 2 && s.StockUp ? "=" + top(PileKind::Opponent, 1) : "") +
                  " R" + std::to_string(s.ReserveCnt[1]) + "=" + top(PileKind::Opponent, 2) + " W" +
                  std::to_string(s.WasteCnt[1]) + "=" + top(PileKind::Opponent, 3) + "] T[";
  for (int t = 1; t <= 8; ++t) d += (t > 1 ? ", " : "") + top(PileKind::Tableau, t);
  d += "] C[";
  for (int c = 1; c <= 8; ++c) d += (c > 1 ? ", " : "") + top(PileKind::Center, c);
  // The player's Stock shows its next cards too: what a script writer plans with.
  std::string next;
  // Lists up to four cards from index StockCnt downwards: a count of 2 gives two cards, and 0
  // gives empty parentheses.
  for (int i = s.StockCnt[0]; i >= 1 && i > s.StockCnt[0] - 4; --i) next += (next.empty() ? "" : ", ") + CardName(s.Stock[0][i]);
  d += "] P[S" + std::to_string(s.StockCnt[0]) + (s.Turn == 1 && s.StockUp ? " up" : "") + " (" + next + ")" +
       " R" + std::to_string(s.ReserveCnt[0]) + "=" + top(PileKind::Player, 2) + " W" + std::to_string(s.WasteCnt[0]) +
       "=" + top(PileKind::Player, 3) + "]";
  return d;
}

ReplayResult ReplayScript(const GameRec& deal, const std::vector<std::string>& lines, const std::string& workDir) {
  std::filesystem::create_directories(workDir + "/Data");
  {
    // The script is written back with CRLF line ends, since ReadLines stripped any '\r'.
    std::ofstream script(workDir + "/" + kTutorialScript, std::ios::binary);
    for (const std::string& line : lines) script << line << "\r\n";
  }
  {
    // The deal goes into record kTutorialRecord of a fresh Data/backup.sav, the same record main
    // writes for shipping.
    RecordFile file(kGameRecSize);
    if (!file.OpenFresh(workDir + "/Data/backup.sav") || !file.Write(kTutorialRecord, EncodeGameRec(deal)))
      return {{"the scratch record file cannot be written in " + workDir}, "", false, {}};
  }
  // Both files must be written before this point, because Replay's constructor opens the saved and
  // undo files.
  Replay replay(lines, workDir);
  return replay.Run();
}

}  // namespace cv::tutorial
