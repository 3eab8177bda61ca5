/*
 * Drives Commands through key presses, menu choices and numbered help and internet commands
 * against a FakeHost that logs each dialog, page or file it is asked for as a string in `calls`,
 * so each test checks which host call a command reached, or that none did. The fixture builds on
 * RecordsFixture: it wires the records in as the game's hooks and a PassingOpponent as its
 * opponent, then opens a player before each test. Refusals and questions land on the fixture's
 * platform as `boxes` and `questions`, and `answers` are queued to reply to questions in order.
 */
#include "commands/commands.h"

#include <gtest/gtest.h>

#include "records/fixture.h"

namespace cv {
namespace {

// Answers the host's queries from its public fields, which the tests set beforehand; the save
// dialog logs "save" for mode 0 and "restore" for any other mode, then returns whatever saveChoice
// holds.
class FakeHost : public CommandHost {
 public:
  void PanelHide() override { ++panelHides; }
  void HidePanel() override {}
  bool PanelVisible() const override { return panelVisible; }
  std::optional<int16_t> AskMatchTarget() override { return matchTarget; }
  void ShowNameDialog() override { calls.push_back("name"); }
  std::optional<SaveChoice> ShowSaveDialog(int mode) override {
    calls.push_back(mode == 0 ? "save" : "restore");
    return saveChoice;
  }
  void ShowScores() override { calls.push_back("scores"); }
  void ShowSpeedDialog() override { calls.push_back("speed"); }
  void ShowOptionsDialog() override { calls.push_back("options"); }
  void ShowAbout() override { calls.push_back("about"); }
  void ShowTutorial() override { calls.push_back("tutorial"); }
  void OpenManual() override { calls.push_back("manual"); }
  void OpenWebSite(int choice) override { calls.push_back("web" + std::to_string(choice)); }
  void SetupInternet() override { calls.push_back("internet"); }
  void NetRecoverGame(bool restart) override { calls.push_back(restart ? "net restart" : "net recover"); }
  void SetStructure(int key) override { calls.push_back("structure" + std::to_string(key)); }
  void StepBackground(int key) override { calls.push_back("background" + std::to_string(key)); }
  void AddBackground() override { calls.push_back("add background"); }
  void ToggleStatusBar() override { statusBar = !statusBar; }
  bool StatusBarVisible() const override { return statusBar; }
  void SizeStatusBar() override {}
  // Every input box answers "2", whatever the prompt.
  std::string InputBox(const std::string&) override { return "2"; }
  void CloseBoard() override { calls.push_back("close"); }
  void PlayFile(const std::string& path) override { calls.push_back(path); }

  std::vector<std::string> calls;
  std::optional<int16_t> matchTarget;
  std::optional<SaveChoice> saveChoice;
  // statusBar starts true, so the first ToggleStatusBar turns it off, as the menu test expects
  // from Help entry 4.
  bool panelVisible = false, statusBar = true;
  int panelHides = 0;
};

class CommandsTest : public test::RecordsFixture {
 protected:
  // Commands keeps references to game, records and host; host and opponent are declared before
  // commands, so they exist when it is built. KeysArmed is set so that the first key of each test
  // is not swallowed.
  CommandsTest() : commands(game, records, host) {
    game.SetHooks(&records);
    game.SetOpponent(&opponent);
    commands.KeysArmed = true;
  }
  void SetUp() override { OpenWithPlayer("Ann"); }

  FakeHost host;
  test::PassingOpponent opponent{game};
  Commands commands;
};

}  // namespace

// Unarmed, the first F8 reaches nothing and the second shows the scores, so one key press is
// enough to arm the keys.
TEST_F(CommandsTest, FirstKeyIsSwallowedUntilArmed) {
  commands.KeysArmed = false;
  commands.KeyCommand(kKeyF8, 0);
  EXPECT_TRUE(host.calls.empty());
  commands.KeyCommand(kKeyF8, 0);
  EXPECT_EQ(host.calls, std::vector<std::string>{"scores"});
}

TEST_F(CommandsTest, KeysReachTheirCommands) {
  struct Case { int key, shift; const char* call; };
  // Each case must reach exactly one host call. The arrow keys pass their key code into the call,
  // so the name carries it: 38 for Up, 40 for Ctrl+Down.
  for (const Case c : {Case{kKeyF1, 0, "manual"}, {kKeyF5, 0, "speed"}, {kKeyF6, 0, "options"}, {kKeyF12, 0, "close"},
                       {kKeyUp, 0, "background38"}, {kKeyDown, kCtrlBit, "structure40"}, {kKeyF9, 0, "internet"}}) {
    host.calls.clear();
    commands.KeyCommand(c.key, c.shift);
    ASSERT_EQ(host.calls.size(), 1u) << c.key;
    EXPECT_EQ(host.calls[0], c.call) << c.key;
  }
  // With Ctrl, F12 plays intro.wav from the home's Data folder instead of closing, and Delete only
  // shows a box whose title, the part before the bar, is empty.
  commands.KeyCommand(kKeyF12, kCtrlBit);
  EXPECT_EQ(host.calls.back(), home.path + "/Data/intro.wav");
  commands.KeyCommand(kKeyDelete, kCtrlBit);
  EXPECT_EQ(platform.boxes.back(), "|What are you trying to Delete?");
}

TEST_F(CommandsTest, NewGameDuringTheComputersTurnOnlyAsksToStop) {
  DealLocalFirst();
  // With the local player dealt first, Turn 2 is the computer's turn: F2 answered yes only sets
  // StopComputer, and the turn stays 2.
  game.state.Turn = 2;
  platform.answers = {true};
  commands.KeyCommand(kKeyF2, 0);
  EXPECT_EQ(platform.questions.back(), "End this game?");
  EXPECT_TRUE(game.StopComputer);
  EXPECT_EQ(game.state.Turn, 2);  // no new game from this command
  commands.KeyCommand(kKeyF8, 0);  // and while stopping, nothing at all
  EXPECT_TRUE(host.calls.empty());
  // StopComputer is cleared so that the refusals below come from the computer's turn alone, not
  // from the stop.
  game.StopComputer = false;
  commands.KeyCommand(kKeyS, kCtrlBit);  // save is ignored during the computer's turn
  EXPECT_TRUE(host.calls.empty());
  commands.KeyCommand(kKeyF2, kCtrlBit);  // and so is the restart
  EXPECT_EQ(platform.questions.size(), 1u);
}

TEST_F(CommandsTest, NewGameKeyOnlyForTheHostOfANetworkGame) {
  // netState 1 makes the game online; with netRole 0 F2 leaves Turn at 0, so nothing is dealt, and
  // with role 1 it deals.
  game.netState = 1;
  game.netRole = 0;
  commands.KeyCommand(kKeyF2, 0);
  EXPECT_EQ(game.state.Turn, 0);
  game.netRole = 1;
  commands.KeyCommand(kKeyF2, 0);
  EXPECT_NE(game.state.Turn, 0);
}

TEST_F(CommandsTest, RefusalsWithNoGame) {
  // No deal has been made, so each command refuses with a box written as title, bar, message.
  commands.KeyCommand(kKeyS, kCtrlBit);
  EXPECT_EQ(platform.boxes.back(), "Unable to Save|There's no game to save!");
  commands.KeyCommand(kKeyF4, 0);
  EXPECT_EQ(platform.boxes.back(), "Previous Turn|No previous turn to backup to.");
  game.netState = 1;
  commands.HelpCommand(2, 0);
  EXPECT_EQ(platform.boxes.back(),
            "Corvalle Online|The tutorial and Sample Games are not available while playing online.");
  commands.InternetCommand(3);
  EXPECT_EQ(platform.boxes.back(), "Corvalle Online|There's no Internet game to save!");
}

// The host's recoveries go to the peer with the record the records will restore.
TEST_F(CommandsTest, OnlineRecoveryCommandsNameTheirRecord) {
  game.netState = 1;
  game.netRole = 1;
  struct Case {
    int turnCount;
    int16_t slot;
  };
  // TurnCount 1 names kEvenTurnBackup and 2 names kOddTurnBackup. RestoringBackup is cleared each
  // round so that each round must set it again.
  for (const Case c : {Case{1, kEvenTurnBackup}, Case{2, kOddTurnBackup}}) {
    host.calls.clear();
    records.saved.RestoringBackup = false;
    game.state.TurnCount = static_cast<int16_t>(c.turnCount);
    commands.KeyCommand(kKeyF4, 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"net recover"}) << c.turnCount;
    EXPECT_TRUE(records.saved.RestoringBackup);
    EXPECT_EQ(records.saved.SaveSlot, c.slot) << c.turnCount;
  }
  host.calls.clear();
  game.state.TurnCount = 0;
  // Ctrl+Backspace acts as F4; at TurnCount 0 no recovery reaches the host.
  commands.KeyCommand(kKeyBack, kCtrlBit);  // as F4: nothing to back up to yet
  EXPECT_TRUE(host.calls.empty());

  // Answers are used in order: the first restart request gets "no" and leaves no call, the second
  // gets "yes" and restarts from kRestartRecord.
  platform.answers = {false, true};
  commands.InternetCommand(7);
  EXPECT_TRUE(host.calls.empty());
  commands.InternetCommand(7);
  EXPECT_EQ(host.calls, std::vector<std::string>{"net restart"});
  EXPECT_EQ(records.saved.SaveSlot, kRestartRecord);
  commands.InternetCommand(4);
  EXPECT_EQ(host.calls.back(), "net recover");
}

TEST_F(CommandsTest, SaveRestoreAndRestart) {
  DealLocalFirst();
  // The same choice, slot 3 named "my game", serves both save and restore. ClearBoard in between
  // proves that the restored stock and tableau came back from the record.
  host.saveChoice = SaveChoice{3, "my game"};
  commands.KeyCommand(kKeyS, kCtrlBit);
  const GameState saved = game.state;
  game.ClearBoard();
  commands.KeyCommand(kKeyR, kCtrlBit);
  EXPECT_EQ(game.state.Stock, saved.Stock);
  EXPECT_EQ(game.state.Tableau, saved.Tableau);
  EXPECT_FALSE(commands.DialogCancelled);

  // Answered yes, Ctrl+F2 restarts the saved deal with the local player first again, Turn 1.
  platform.answers = {true};
  commands.KeyCommand(kKeyF2, kCtrlBit);
  EXPECT_EQ(platform.questions.back(), "Restart this game?");
  EXPECT_EQ(game.state.Turn, 1);
}

TEST_F(CommandsTest, MatchStartsWithANewGameAndEndsWithout) {
  // No target from the host: neither a match nor a deal. With 61 a match starts and a game is
  // dealt. F3 again while a match is on asks, and on yes ends it; the board was cleared first, so
  // Turn 0 shows that nothing new was dealt.
  host.matchTarget.reset();
  commands.KeyCommand(kKeyF3, 0);
  EXPECT_FALSE(records.match.MatchOn);
  EXPECT_EQ(game.state.Turn, 0);

  host.matchTarget = 61;
  commands.KeyCommand(kKeyF3, 0);
  EXPECT_TRUE(records.match.MatchOn);
  EXPECT_EQ(records.match.MatchPoints, 61);
  EXPECT_NE(game.state.Turn, 0);

  game.ClearBoard();
  platform.answers = {true};
  commands.KeyCommand(kKeyF3, 0);
  EXPECT_EQ(platform.questions.back(), "End this Match Game?");
  EXPECT_FALSE(records.match.MatchOn);
  EXPECT_EQ(game.state.Turn, 0);
}

// Ctrl+Shift+F8 toggles InspectMode only when PlayerName is one of kDeveloperNames; "Ann" changes
// nothing.
TEST_F(CommandsTest, DeveloperNamesToggleTheInspectionMode) {
  commands.KeyCommand(kKeyF8, kCtrlBit | kShiftBit);
  EXPECT_FALSE(commands.InspectMode);
  game.PlayerName = Commands::kDeveloperNames[1];
  commands.KeyCommand(kKeyF8, kCtrlBit | kShiftBit);
  EXPECT_TRUE(commands.InspectMode);
}

TEST_F(CommandsTest, MenuChoices) {
  // MenuIndex counts separators too: Game entry 9 is one and does nothing, entry 10 shows the
  // scores.
  commands.MenuNumber = kGameMenu;
  commands.MenuIndex = 9;  // a separator
  commands.MenuChoice();
  EXPECT_TRUE(host.calls.empty());
  commands.MenuIndex = 10;
  commands.MenuChoice();
  EXPECT_EQ(host.calls.back(), "scores");

  commands.MenuNumber = kOptionsMenu;
  commands.MenuIndex = 1;
  // Options entry 1 reads the SoundMode the sub-menu left: 2 keeps it and also sets IntroOff, 0
  // switches sound back on.
  game.prefs.SoundMode = 2;  // "Game Sound Off" picked in the sub-menu
  commands.MenuChoice();
  EXPECT_EQ(game.prefs.SoundMode, 2);
  EXPECT_TRUE(game.prefs.IntroOff);
  game.prefs.SoundMode = 0;  // and on again
  commands.MenuChoice();
  EXPECT_EQ(game.prefs.SoundMode, 0);

  // Help entry 6 opens the web page numbered by WebChoice, 7 the about box, and 4 toggles the
  // status bar.
  commands.MenuNumber = kHelpMenu;
  commands.MenuIndex = 6;
  commands.WebChoice = 2;
  commands.MenuChoice();
  EXPECT_EQ(host.calls.back(), "web2");
  commands.MenuIndex = 7;
  commands.MenuChoice();
  EXPECT_EQ(host.calls.back(), "about");
  commands.MenuIndex = 4;
  commands.MenuChoice();
  EXPECT_FALSE(host.statusBar);
}

}  // namespace cv
