/*
 * Turns keys and menu picks into game actions. KeyCommand and MenuChoice map their input to
 * numeric codes for GameCommand, OptionsCommand, HelpCommand and InternetCommand. Those consult
 * the game's turn and network state, reach the window through CommandHost, and act on the records.
 * Public fields carry results between calls: AskResult holds 6 for yes and 7 for no, and KeysArmed
 * and DialogCancelled carry keyboard and dialog state.
 */
#include "commands.h"

#include "engine/game.h"
#include "records/records.h"

namespace cv {

MenuState Commands::CurrentMenuState() const {
  // Collects the match, status-bar and network fields the menus need.
  return {r_.match.MatchOn, host_.StatusBarVisible(), g_.netState, g_.netRole};
}

void Commands::KeyCommand(int key, int shift) {
  // While KeysArmed is false, the next key only re-arms the keyboard and does nothing else; Save
  // and Restore set it again.
  if (!KeysArmed) {
    KeysArmed = true;
    return;
  }
  if (key == kKeyEscape) {
    // Escape hides an open strip and does nothing more.
    if (host_.PanelVisible()) host_.PanelHide();
    return;
  }
  const bool net = g_.NetworkGame();
  // netRole 1 counts as the host here: F2 and F4 act only off the network or on the host.
  const bool host = net && g_.netRole == 1;
  if (shift == 0) {
    // With netState 99, unshifted keys above code 40 are ignored, so Back (8) still works but
    // function keys (112 and up), Delete (46) and letters do not.
    if (g_.netState == 99 && key > 40) return;
    switch (key) {
      case kKeyF1: HelpCommand(0, 0); break;
      case kKeyF2:
        g_.SampleGame = false;
        // F2 clears SampleGame first, so it always starts a normal game; a network guest gets
        // nothing from it.
        if (!net || host) GameCommand(0);
        break;
      case kKeyF3: GameCommand(1); break;
      case kKeyF4:
        if (!net) GameCommand(7);
        else if (host) InternetCommand(6);
        break;
      case kKeyF5: OptionsCommand(0, 0); break;
      case kKeyF6: OptionsCommand(3, 0); break;  // the menu shows F6 beside "Preferences"
      case kKeyF7: HelpCommand(2, 0); break;
      case kKeyF8: GameCommand(10); break;
      case kKeyF9: InternetCommand(0); break;
      case kKeyF11: HelpCommand(4, 0); break;
      case kKeyF12: GameCommand(12); break;
      case kKeyUp:
      case kKeyDown: host_.StepBackground(key); break;
      case kKeyBack:
        // Undo works only off the network and while Turn is 1.
        if (!net && g_.state.Turn == 1) r_.saved.UndoMove();
        break;
      case kKeyDelete:
        if (!net && g_.state.Turn == 1) r_.saved.UndoTurn();
        break;
      default: break;
    }
  } else if (shift == kCtrlBit) {
    switch (key) {
      case kKeyUp:
      case kKeyDown: host_.SetStructure(key); break;
      case kKeyBack:
        if (!net) GameCommand(7);
        else if (host) InternetCommand(6);  // as F4 does on the host
        break;
      case kKeyF2:
        // Not while the computer is playing: its turn would go on in the restored position.
        if (g_.state.Turn > 1 && !net) break;
        AskResult = g_.platform().AskYesNo("Restart this game?", "Restart", MessageIcon::Question) ? 6 : 7;
        if (AskResult == 6) r_.saved.Restart(true);
        break;
      case kKeyS: GameCommand(4); break;
      case kKeyR:
        GameCommand(5);
        DialogCancelled = false;
        break;
      case kKeyP: GameCommand(2); break;
      case kKeyF12: host_.PlayFile(g_.AppPath + "/Data/intro.wav"); break;
      case kKeyDelete: g_.platform().MessageBox("What are you trying to Delete?", "", MessageIcon::None); break;
      default: break;
    }
  } else if (shift == (kCtrlBit | kShiftBit) && key == kKeyF8) {
    // Inspection mode toggles only when the player's name matches one of kDeveloperNames exactly.
    for (const char* name : kDeveloperNames)
      if (g_.PlayerName == name) {
        InspectMode = !InspectMode;
        break;
      }
  }
}

void Commands::MenuChoice() {
  // MenuIndex serves directly as the command code; the indices listed in each case below do
  // nothing.
  const int p = MenuIndex;
  switch (MenuNumber) {
    case kGameMenu:
      if (p == 3 || p == 6 || p == 9 || p == 11) return;
      if (p == 0) g_.SampleGame = false;
      GameCommand(p);
      break;
    case kOptionsMenu:
      if (p == 2 || p == 4) return;
      // Only the sound item (index 1) passes a choice, the current SoundMode.
      OptionsCommand(p, p == 1 ? g_.prefs.SoundMode : 0);
      break;
    case kInternetMenu:
      if (p == 2 || p == 5) return;
      InternetCommand(p);
      break;
    case kHelpMenu:
      if (p == 3 || p == 5) return;
      // Help indices 6 and 7 become codes 7 and 8; the other indices pass through unchanged.
      if (p == 6) HelpCommand(7, WebChoice);
      else if (p == 7) HelpCommand(8, 0);
      else HelpCommand(p, 0);
      break;
    default: break;
  }
}

void Commands::GameCommand(int code) {
  host_.PanelHide();
  // While StopComputer is set, no game command runs, though the strip is still hidden first.
  if (g_.StopComputer) return;
  // While the computer plays a local game, only codes 0, 1, 2 and 5 ask to stop it, and a yes sets
  // StopComputer. Every code then returns without acting.
  if (g_.state.Turn > 1 && !g_.NetworkGame()) {
    if (code == 0 || code == 1 || code == 2 || code == 5) {
      AskResult = g_.platform().AskYesNo("End this game?", "Computer is playing", MessageIcon::Question) ? 6 : 7;
      if (AskResult == 6) g_.StopComputer = true;
    }
    return;
  }
  switch (code) {
    case 0: g_.NewGame(); break;
    case 1: StartOrEndMatch(); break;
    case 2:
      host_.ShowNameDialog();
      g_.ClearBoard();
      break;
    case 4: Save(); break;
    case 5: Restore(); break;
    case 7: r_.saved.BackupToPreviousTurn(InspectMode); break;
    case 8: RestartAsked(); break;
    case 10: host_.ShowScores(); break;
    case 12:
      if (!g_.ComputerBusy) host_.CloseBoard();
      break;
    default: break;
  }
}

void Commands::StartOrEndMatch() {
  AskResult = 0;
  if (!r_.match.MatchOn) {
    const std::optional<int16_t> target = host_.AskMatchTarget();
    // Cancelling the target dialog leaves the match off.
    if (!target) {
      DialogCancelled = false;
      return;
    }
    host_.SizeStatusBar();
    r_.StartMatch(*target);  // shows and resets the match, then deals
    return;
  }
  g_.Msg = "End this Match Game?";
  // Msg holds the question only while it is being asked.
  AskResult = g_.platform().AskYesNo(g_.Msg, "Match Game", MessageIcon::Question) ? 6 : 7;
  g_.Msg.clear();
  if (AskResult != 6) return;
  r_.EndMatch();
  host_.SizeStatusBar();
}

void Commands::Save() {
  DialogCancelled = false;
  KeysArmed = true;
  // Turn 0 means there is no game to save.
  if (g_.state.Turn == 0) {
    g_.platform().MessageBox("There's no game to save!", "Unable to Save", MessageIcon::None);
    return;
  }
  const std::optional<SaveChoice> choice = host_.ShowSaveDialog(0);
  if (!choice) return;
  r_.saved.SaveGame(choice->slot, choice->label);
}

void Commands::Restore() {
  DialogCancelled = false;
  KeysArmed = true;
  const std::optional<SaveChoice> choice = host_.ShowSaveDialog(1);
  if (!choice) {
    DialogCancelled = true;
    return;
  }
  int slot = choice->slot;
  SavedGames& saved = r_.saved;
  // This slot means the previous turn. When TurnCount is even the odd-turn slot is read instead,
  // so a TurnCount of 4 restores kOddTurnBackup.
  if (slot == kEvenTurnBackup) {
    if (g_.state.TurnCount == 0) {
      if (!InspectMode) {
        g_.platform().MessageBox("No move to restore!", "Previous Turn", MessageIcon::Critical);
        return;
      }
      // With TurnCount 0, only inspection mode continues, using the count typed in; text that is
      // not a number gives 0.
      int n = 0;
      try { n = std::stoi(host_.InputBox("TurnCount 1 or 2?")); } catch (...) { n = 0; }
      g_.state.TurnCount = static_cast<int16_t>(n);
    }
    // RestoringBackup stays set only for the duration of RestoreSavedGame.
    saved.RestoringBackup = true;
    if (g_.state.TurnCount % 2 == 0) slot = kOddTurnBackup;
  }
  g_.table().ShowDealButton(false);
  saved.RestoreSavedGame(slot);
  saved.RestoringBackup = false;
}

void Commands::RestartAsked() {
  const bool same = g_.platform().AskYesNo(
      "Do you want the same player who won the original coin toss to go first again?", "Restarting Current Game",
      MessageIcon::Question);
  // AskResult becomes 0 when the same player starts, 99 otherwise.
  AskResult = same ? 0 : 99;
  r_.saved.Restart(same);
}

void Commands::OptionsCommand(int code, int choice) {
  host_.HidePanel();
  switch (code) {
    case 0: host_.ShowSpeedDialog(); break;
    case 1:
      // The sound sub-menu's pick: 0 sounds on, 2 sounds off (and no start-up tune).
      if (choice == 0) {
        g_.prefs.SoundMode = 0;
      } else {
        // Any choice other than 0 turns sound off, disables the start-up tune and stops whatever
        // sound is playing.
        g_.prefs.SoundMode = 2;
        g_.prefs.IntroOff = true;
        g_.platform().StopSound();
      }
      break;
    case 3: host_.ShowOptionsDialog(); break;
    case 5: host_.SetStructure(kMenuStep); break;
    case 6: host_.StepBackground(kMenuStep); break;
    case 7: host_.AddBackground(); break;
    default: break;
  }
}

void Commands::HelpCommand(int code, int choice) {
  host_.HidePanel();
  // Codes 1 and 2 (tutorial and sample game) are refused during network play.
  if ((code == 1 || code == 2) && g_.NetworkGame()) {
    g_.platform().MessageBox("The tutorial and Sample Games are not available while playing online.",
                             "Corvalle Online", MessageIcon::Information);
    return;
  }
  switch (code) {
    case 0: host_.OpenManual(); break;
    case 1: host_.ShowTutorial(); break;
    case 2:
      // SampleGame is set before GameCommand(0), whereas F2 clears it.
      g_.SampleGame = true;
      GameCommand(0);
      break;
    case 4: host_.ToggleStatusBar(); break;
    case 7: host_.OpenWebSite(choice); break;
    case 8: host_.ShowAbout(); break;
    default: break;
  }
}

void Commands::InternetCommand(int code) {
  host_.HidePanel();
  switch (code) {
    case 0: host_.SetupInternet(); break;
    case 1: host_.ShowScores(); break;
    case 3:
      // An online save needs a game in progress.
      if (g_.state.Turn != 0 && g_.NetworkGame()) {
        GameCommand(4);
      } else {
        g_.platform().MessageBox("There's no Internet game to save!", "Corvalle Online", MessageIcon::None);
      }
      break;
    case 4: host_.NetRecoverGame(false); break;
    case 6:
      // Before the first turn there is nothing to recover.
      if (g_.state.TurnCount == 0) break;
      r_.saved.RestoringBackup = true;
      // An odd TurnCount picks the even-turn slot and an even one the odd-turn slot, the same
      // choice Restore makes: a TurnCount of 3 sends kEvenTurnBackup.
      r_.saved.SaveSlot = g_.state.TurnCount % 2 != 0 ? kEvenTurnBackup : kOddTurnBackup;
      host_.NetRecoverGame(false);
      break;
    case 7:
      // Declining leaves SaveSlot unchanged.
      if (!g_.platform().AskYesNo("Start this game over from the beginning?", "Restart Game", MessageIcon::Question))
        break;
      r_.saved.SaveSlot = kRestartRecord;
      host_.NetRecoverGame(true);
      break;
    // Internet menu items 9 and 10 reuse the match and new-game commands.
    case 9: GameCommand(1); break;
    case 10: GameCommand(0); break;
    default: break;
  }
}

}  // namespace cv
