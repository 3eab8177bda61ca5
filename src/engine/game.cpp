/*
 * Keeps the GameState and plays it out on the Table and Platform. NewGame shuffles a random,
 * sample or network deck, then Deal lays it out and tosses for the first turn. A local move runs
 * PlaceLocalMove, then a Place* method, then TakeFromSource. TakeFromSource removes the source
 * card, ends the game on an emptied Stock and Waste, waits for the tutorial, transmits online
 * moves, writes the undo snapshot, then calls hooks_->MoveDone. Turn 1 is the local player and 2
 * the opponent. HandOver and HandBack switch between them, and TutorialWait holds play until the
 * tutorial sets TutorialGo.
 */
#include "game.h"

#include <cmath>

#include "deal.h"
#include "sounds.h"
#include "text.h"

namespace cv {

namespace {
// Status-bar panel numbers passed to Table::SetStatusPanel.
constexpr int kPanelPlayer = 1, kPanelPlayerCount = 2, kPanelOpponentCount = 3, kPanelElapsed = 10;
constexpr int kEmptyMode = 88;
}  // namespace

void GameHooks::FinishGame(Game& g, int winner) {
  g.ShowCardCounts();
  // Turn 0 means no game is running, so ClockTick stops updating the clock.
  g.state.Turn = 0;
  g.state.TurnCount = 0;
  g.table().SetTurnLabel(winner == 0 ? "You WON!" : "I'm the WINNER!");
  g.EndSelected();
  g.table().EnablePiles(false);
  if (!g.NetworkGame()) g.table().ShowDealButton(true);
  g.ComputerBusy = false;
  g.GameOver = true;
  g.SampleGame = false;
}

Game::Game(Table& table, Platform& platform) : table_(table), platform_(platform) {}

void Game::Pause(double seconds) {
  // Once Closing is set, no pause runs, so the remaining steps finish at once.
  if (Closing) return;
  platform_.Pause(seconds);
}

void Game::ShowCard(PileKind kind, int index, Card card, int mode) {
  // A card of 0 is drawn as an empty slot only with kEmptyMode; modes 1–5 also play the game sound
  // of that number.
  table_.ShowCard(kind, index, card, card == 0 && mode == kEmptyMode);
  if (mode >= 1 && mode <= 5) PlayGameSound(mode);
}

void Game::PlayGameSound(int n) {
  if (prefs.SoundsOff()) return;
  const auto file = GameSoundFile(n, prefs.SoundTheme);
  if (!file.empty()) platform_.PlaySoundFile(AppPath + "/Data/" + std::string(file));
}

// Chooses what shows under a card leaving its pile: the card below it for a Tableau of two or
// more, a back for the opponent's Stock, and for the opponent's Reserve a back when the card below
// is face down. For example, ReserveCnt 5 with ReserveDown 4 gives a back. Otherwise the old
// picture stays on the local turn, a back shows while dealing, and an empty slot otherwise.
UnderCard Game::UnderCardForFlight(PileKind fromKind, int fromIndex) const {
  const GameState& s = state;
  if (fromKind == PileKind::Tableau && s.TableauCnt[fromIndex] >= 2)
    return {UnderCard::Face, s.Tableau[fromIndex][s.TableauCnt[fromIndex] - 1]};
  if (fromKind == PileKind::Opponent && fromIndex == kStock && s.StockCnt[1] >= 2) return {UnderCard::Back};
  if (fromKind == PileKind::Opponent && fromIndex == kReserve && s.ReserveCnt[1] >= 2) {
    if (s.ReserveDown[1] + 1 == s.ReserveCnt[1]) return {UnderCard::Back};
    return {UnderCard::Face, s.Reserve[1][s.ReserveCnt[1] - 1]};
  }
  if (s.Turn == 1) return {UnderCard::Keep};
  if (Dealing) return {UnderCard::Back};
  return {UnderCard::Empty};
}

void Game::FlyCard(PileKind fromKind, int fromIndex, PileKind toKind, int toIndex) {
  if (Closing) return;
  table_.FlyCard(fromKind, fromIndex, toKind, toIndex, UnderCardForFlight(fromKind, fromIndex));
}

void Game::RuleMessage(int code) {
  table_.SetMessage("");
  if (NetworkGame()) RefusalShown = true;
  // With Turn 0 or 1, codes 0–5 add the "cannot play there" line and codes 1–14 set the rule text,
  // so code 0 gets only the line. On Turn 2 every refusal becomes "not your turn".
  if (state.Turn < 2) {
    if (code >= 0 && code <= 5) table_.SetMessage(std::string(kCannotPlayThere) + std::string(kCrLf));
    if (code >= 1 && code <= 14) Msg = RuleText(code);
  } else {
    Msg = kNotYourTurn;
  }
  PlayGameSound(8);
  // The text is appended to the table's current message, which holds the line set just above.
  table_.SetMessage(table_.Message() + Msg);
  Msg.clear();
}

bool Game::CanPlay(PileRef from, Card card, PileRef to, Card destTop) {
  const int code = cv::CanPlay(state, from, card, to, destTop);
  if (code == kAllowed) return true;
  RuleMessage(code);
  return false;
}

bool Game::CanTurnStock() {
  const int code = cv::CanTurnStock(state);
  if (code == kAllowed) return true;
  if (code == 9) {
    // For refusal code 9, the Tableau card that TableauToCenter finds is selected before the
    // message is shown.
    const Found t = TableauToCenter(state);
    SetSelection(PileKind::Tableau, t.index, state.TableauTop(t.index));
  }
  RuleMessage(code);
  SelClicks = 0;
  return false;
}

void Game::ClearBoard() {
  state.Clear();
  table_.ClearBoard();
}

void Game::NewGame() {
  GameOver = false;
  table_.ShowDealButton(false);
  NetSync* net = Online();
  // On the remote side of an online game, a board the peer has already prepared is kept.
  if (!(net && RemoteSide() && net->BoardPrepared())) ClearBoard();
  state.TurnCount = 0;
  ComputerBusy = true;
  NetSync::Start start = NetSync::Start::Deal;
  if (SampleGame) {
    const auto stored = platform_.GetSetting("QZ", "Options", "Tip Number", "0");
    int n = 0;
    // The last sample number is kept in settings; an unreadable value counts as 0, so the next
    // sample is 1.
    try { n = std::stoi(stored); } catch (...) { n = 0; }
    n = NextSampleNumber(n);
    ShuffleSample(state, rng, n);
    platform_.SaveSetting("QZ", "Options", "Tip Number", std::to_string(n));
    table_.SetStatusPanel(kPanelPlayer, PlayerName + "   Sample Game Number" + " " + std::to_string(n));
  } else if (!RemoteSide()) {
    ShuffleDecks(state, rng);
    if (net) start = net->HostGameStart();
  } else if (net) {
    start = net->RemoteGameStart();
  }
  if (start == NetSync::Start::Stop) {
    ComputerBusy = false;
    return;
  }
  if (start == NetSync::Start::Deal) Deal();
  // net existed but the game is no longer a network game after the deal.
  if (net && !NetworkGame()) {
    // The peer left while the cards were dealt: there is no game to play.
    state.Turn = 0;
    ComputerBusy = false;
    return;
  }
  // If the opponent won the toss, it plays first; the markers are refreshed afterwards unless the
  // board is closing.
  if (state.Turn == 2) {
    table_.ShowTurnMarker(2, true);
    PlayOpponentTurn();
    if (!Closing) {
      table_.ShowTurnMarker(1, state.Turn == 1);
      table_.ShowTurnMarker(2, state.Turn == 2);
    }
  }
  if (state.Turn == 1) {
    // The local player's first turn starts its undo history at step 1.
    UndoStep = 1;
    WriteUndoSnapshot(1);
    table_.ShowTurnMarker(1, true);
  }
  ComputerBusy = false;
}

void Game::Deal() {
  const bool remote = RemoteSide();
  DealDecks(state, remote);
  ShowDeal();
  Pause(0.7);
  if (!remote) {
    // Only the local or host side tosses; the other side learns the turn through WhoseTurn.
    rng.Seed(platform_.ClockSeed());
    state.Turn = TossTurn(rng.Next());
  }
  if (NetSync* net = Online()) net->WhoseTurn();
  const std::string br2 = std::string(kCrLf) + std::string(kCrLf);
  if (state.Turn == 1)
    Msg = "You won the toss." + br2 + "You go first.";
  else if (!NetworkGame())
    Msg = "I won the toss." + br2 + "I go first.";
  else
    Msg = OpponentName + " won the toss." + br2 + OpponentName + " goes first.";
  if (NetworkGame())
    table_.SetTurnLabel(Msg);
  else
    table_.SetMessage(Msg);
  Msg.clear();
  PlayGameSound(11);
  GameStart = platform_.Now();
  table_.RunGameClock(true);
  // The dealt position, taken while TurnCount is still 0: the restart position too.
  hooks_->SaveTurnBackup(*this);
  // TurnCount becomes 1 only after the backup, which is what the existing comment relies on.
  state.TurnCount = 1;
  // 48 is each player's count after the deal: 13 Reserve plus 35 Stock.
  table_.SetStatusPanel(kPanelPlayerCount, LeadingSpaceNumber(48));
  table_.SetStatusPanel(kPanelOpponentCount, LeadingSpaceNumber(48));
}

void Game::ShowDeal() {
  // Dealing true makes UnderCardForFlight show a back under each flying card.
  Dealing = true;
  for (int p = 0; p < 2; ++p) {
    const PileKind k = OwnerKind(p);
    ShowCard(k, kStock, 0, 0);
    for (int i = 0; i < state.ReserveCnt[p]; ++i) {
      ShowCard(k, kReserve, 0, p == 0 ? 3 : 5);
      FlyCard(k, kStock, k, kReserve);
      ShowCard(k, kStock, 0, 0);
      Pause(0.1);
    }
    ShowCard(k, kReserve, state.ReserveTop(p), 1);
    Pause(0.1);
    const int b = TableauBase(p, RemoteSide());
    for (int t = b + 1; t <= b + 4; ++t) {
      FlyCard(k, kStock, PileKind::Tableau, t);
      ShowCard(k, kStock, 0, 0);
      ShowCard(PileKind::Tableau, t, state.TableauTop(t), 3);
      SetCount(PileKind::Tableau, t, state.TableauCnt[t]);
      Pause(0.1);
    }
    ShowCard(k, kStock, 0, 0);
  }
  for (int p = 0; p < 2; ++p) {
    SetCount(OwnerKind(p), kReserve, state.ReserveCnt[p]);
    SetCount(OwnerKind(p), kStock, state.StockCnt[p]);
    // Every Reserve card but the top one starts face down: 13 cards give ReserveDown 12.
    state.ReserveDown[p] = static_cast<int16_t>(state.ReserveCnt[p] - 1);
  }
  Dealing = false;
}

void Game::SetCount(PileKind kind, int index, int count) {
  table_.SetCountLabel(kind, index, std::to_string(count));
}

void Game::PlaceOnCenter(int f) {
  auto& cnt = state.CenterCnt[f];
  // The arrays are 1-based, so the count is raised before the card is stored at it.
  ++cnt;
  state.Center[f][cnt] = SelCard;
  ShowCard(PileKind::Center, f, SelCard, 2);
  // Centre and player-pile placements clear TabMoved; Tableau placements leave it as it is.
  TabMoved.fill(0);
  MoveMade = true;
  // On the local turn of an online game, the destination is recorded for transmission.
  if (NetworkGame() && state.Turn == 1) {
    NetTo = PileKind::Center;
    NetToIndex = static_cast<int16_t>(f);
  }
}

void Game::PlaceOnTableau(int t) {
  auto& cnt = state.TableauCnt[t];
  ++cnt;
  state.Tableau[t][cnt] = SelCard;
  SetCount(PileKind::Tableau, t, cnt);
  ShowCard(PileKind::Tableau, t, SelCard, 4);
  MoveMade = true;
  if (NetworkGame() && state.Turn == 1) {
    NetTo = PileKind::Tableau;
    NetToIndex = static_cast<int16_t>(t);
  }
}

void Game::PlaceOnPlayerPile(int index, int ownerCode) {
  // ownerCode 1 stands for owner 0 (the local player) and 2 for owner 1.
  const int o = ownerCode == 1 ? 0 : 1;
  const PileKind kind = OwnerKind(o);
  if (index == kWaste) {
    ++state.WasteCnt[o];
    state.Waste[o][state.WasteCnt[o]] = SelCard;
    SetCount(kind, kWaste, state.WasteCnt[o]);
  } else {
    ++state.ReserveCnt[o];
    state.Reserve[o][state.ReserveCnt[o]] = SelCard;
    SetCount(kind, kReserve, state.ReserveCnt[o]);
  }
  ShowCard(kind, index, SelCard, 4);
  // When the opponent plays onto a local pile, the frame marker shows there and play pauses.
  if (o == 0 && state.Turn != 1) {
    table_.ShowFrameMarker(index, true);
    Pause(0.5);
  }
  if (TutorialOn && tutorial_ && state.Turn == 1) tutorial_->HidePointerUp();
  TabMoved.fill(0);
  MoveMade = true;
  if (NetworkGame() && state.Turn == 1) {
    NetTo = ownerCode == 1 ? PileKind::Opponent : PileKind::Player;
    NetToIndex = static_cast<int16_t>(index);
  }
}

void Game::TakeFromSource(PileKind kind, int index) {
  GameState& s = state;
  const int P = s.OwnerOnTurn();
  const PileKind own = OwnerKind(P);
  if (NetworkGame() && s.Turn == 1) {
    NetFrom = kind;
    NetFromIndex = static_cast<int16_t>(index);
  }
  if (kind == PileKind::Tableau) {
    auto& cnt = s.TableauCnt[index];
    s.Tableau[index][cnt] = 0;
    --cnt;
    // An emptied Tableau shows an empty slot with a blank count.
    if (cnt == 0) {
      ShowCard(kind, index, 0, kEmptyMode);
      table_.SetCountLabel(kind, index, "");
      Pause(SpeedDelay);
    } else {
      ShowCard(kind, index, s.TableauTop(index), 0);
      SetCount(kind, index, cnt);
    }
  } else if (index == kStock) {
    auto& cnt = s.StockCnt[P];
    s.Stock[P][cnt] = 0;
    --cnt;
    SetCount(own, kStock, cnt);
    if (cnt == 0) {
      ShowCard(own, kStock, 0, kEmptyMode);
      s.StockUp = false;
      table_.SetCountLabel(own, kStock, "");
      // With the Stock emptied and the Waste empty too, the owner on turn has won. MoveDone and
      // FinishGame run and the method returns before any wait, transmission or undo snapshot.
      if (s.WasteCnt[P] == 0) {
        table_.MarkWinningStock(P);
        table_.EnablePiles(false);
        hooks_->MoveDone(*this);
        hooks_->FinishGame(*this, P);
        return;
      }
      // Offline, the computer's emptied Stock is refilled from its Waste at once and the new top
      // is turned up, unless the card was taken from the Waste.
      if (!NetworkGame() && P == 1 && SelIndex != kWaste) {
        Pause(SpeedDelay);
        RecycleWaste();
        Pause(SpeedDelay / 2);
        OpponentStockUp();
      }
    } else {
      ShowCard(own, kStock, 0, 0);
      s.StockUp = false;
    }
  } else if (index == kReserve) {
    const bool localTurn = s.Turn == 1;
    // On the local turn, piles are off during the Reserve animation and come back on afterwards,
    // except in tutorial or network games.
    if (localTurn && !TutorialOn) table_.EnablePiles(false);
    auto& cnt = s.ReserveCnt[P];
    s.Reserve[P][cnt] = 0;
    --cnt;
    SetCount(own, kReserve, cnt);
    if (cnt == 0) {
      ShowCard(own, kReserve, 0, kEmptyMode);
      table_.BringToFront(own, kReserve);
      Pause(SpeedDelay / 2);
      table_.SetCountLabel(own, kReserve, "");
    } else {
      // When the count falls to ReserveDown, the new top was face down. For example, cnt 12 with
      // ReserveDown 12 flips the card and sets ReserveDown to 11.
      const bool turned = cnt == s.ReserveDown[P];
      if (turned) {
        ShowCard(own, kReserve, 0, 0);
        table_.BringToFront(own, kReserve);
        --s.ReserveDown[P];
      }
      Pause(0.5);
      ShowCard(own, kReserve, s.ReserveTop(P), turned ? 3 : 0);
      table_.BringToFront(own, kReserve);
      Pause(SpeedDelay / 2);
      SetCount(own, kReserve, cnt);
    }
    if (localTurn && !TutorialOn && !NetworkGame()) table_.EnablePiles(true);
  }
  // A Waste source removes nothing: no rule lets a card leave a Waste.
  platform_.ProcessEvents();
  table_.BringToFront(kind, index);
  // Tutorial moves return here, before transmission and undo.
  if (TutorialOn) {
    // The tutorial explains each move before the game goes on; its moves are not undone.
    TutorialWait();
    ShowCardCounts();
    hooks_->MoveDone(*this);
    return;
  }
  if (NetSync* net = Online(); net && s.Turn == 1) {
    table_.EnablePiles(false);
    // If transmission fails, the method returns with no undo snapshot and no MoveDone.
    if (!net->Move_Transmit_PlayCard()) return;
  }
  if (s.Turn == 1) {
    // Each local move adds one undo step after the turn's starting step 1.
    ++UndoStep;
    WriteUndoSnapshot(UndoStep);
  }
  ShowCardCounts();
  hooks_->MoveDone(*this);
}

void Game::RecycleWaste() {
  PlayGameSound(6);
  GameState& s = state;
  const int P = s.OwnerOnTurn();
  int k = 0;
  // The Waste is reversed into the Stock. For example, Waste A, B, C with C on top gives Stock C,
  // B, A, so A, the first card wasted, is the new top.
  for (int i = s.WasteCnt[P]; i >= 1; --i) {
    ++k;
    s.Stock[P][k] = s.Waste[P][i];
    s.Waste[P][i] = 0;
  }
  s.StockCnt[P] = static_cast<int16_t>(k);
  s.WasteCnt[P] = 0;
  const PileKind own = OwnerKind(P);
  SetCount(own, kStock, k);
  table_.SetCountLabel(own, kWaste, "0");
  ShowCard(own, kStock, 0, 0);
  ShowCard(own, kWaste, 0, kEmptyMode);
}

void Game::OpponentStockUp() {
  ShowCard(PileKind::Opponent, kStock, state.StockTop(1), 1);
  Pause(SpeedDelay);
  state.StockUp = true;
  TutorialWait();
}

bool Game::PressOwnStock() {
  if (!CanTurnStock()) return false;
  // Returns true only when the Stock card is already face up; turning it up or recycling is the
  // whole move and returns false.
  if (state.StockUp) return true;
  if (state.StockCnt[0] > 0) {
    ShowCard(PileKind::Player, kStock, state.StockTop(0), 1);
    state.StockUp = true;
  } else {
    RecycleWaste();
  }
  EndSelected();
  if (TutorialOn && tutorial_) {
    // The next step names the piles to use.
    tutorial_->EnableNext(true);
    table_.EnablePiles(false);
  }
  if (NetSync* net = Online(); net && state.Turn == 1) {
    // The peer turns up (or recycles) the same Stock.
    NetFrom = NetTo = PileKind::Player;
    NetFromIndex = NetToIndex = kStock;
    table_.EnablePiles(false);
    net->Move_Transmit_PlayCard();
  }
  return false;
}

bool Game::PlayLocalMove(PileRef from, PileRef to) {
  // The card is placed first; the source loses it only once the placement succeeded.
  if (!PlaceLocalMove(from, to)) return false;
  TakeFromSource(SelPile, SelIndex);
  return true;
}

bool Game::PlaceLocalMove(PileRef from, PileRef to) {
  const Card card = TopCard(from.kind, from.index);
  // An empty source is refused, and so is the local Stock while it is still face down.
  if (card == 0) return false;
  if (from.kind == PileKind::Player && from.index == kStock && !state.StockUp) return false;
  SetSelection(from.kind, from.index, card);
  if (!CanPlay(from, card, to, TopCard(to.kind, to.index))) return false;
  switch (to.kind) {
    case PileKind::Center: PlaceOnCenter(to.index); break;
    case PileKind::Tableau: PlaceOnTableau(to.index); break;
    case PileKind::Opponent: PlaceOnPlayerPile(to.index, 2); break;
    case PileKind::Player:
      PlaceOnPlayerPile(kWaste, 1);
      // A card played onto the player's own Waste ends the turn, which HandOver then acts on.
      TurnOver = true;
      break;
    case PileKind::None: return false;
  }
  return true;
}

void Game::HandOver() {
  // Only a move that set TurnOver hands the turn over.
  if (!TurnOver) return;
  TurnOver = false;
  state.StockUp = false;
  if (GameOver) return;
  state.Turn = 2;
  table_.ShowTurnMarker(1, false);
  TutorialWait();
  if (!Closing) PlayOpponentTurn();
  // Closing is checked again because the board may start closing during the opponent's turn.
  if (Closing) {
    ComputerBusy = false;
    table_.CloseBoard();
  }
}

void Game::HandBack() {
  if (Closing) return;
  Pause(0.4);
  if (GameOver) return;  // an online game ended during the pause
  ++state.TurnCount;
  state.Turn = 1;
  // Each local turn saves a turn backup and restarts the undo history at step 1.
  hooks_->SaveTurnBackup(*this);
  UndoStep = 1;
  WriteUndoSnapshot(1);
  table_.ShowTurnMarker(1, true);
  table_.ShowTurnMarker(2, false);
  PlayGameSound(10);
  ComputerBusy = false;
  if (TutorialOn && tutorial_) tutorial_->TurnCameBack();
}

void Game::TutorialWait() {
  if (!TutorialOn || !tutorial_) return;
  // A go-on left from a step shown while nothing waited must not skip this wait.
  TutorialGo = false;
  tutorial_->EnableNext(true);
  // On the local turn, piles stay off while play waits for the tutorial.
  if (state.Turn == 1) table_.EnablePiles(false);
  while (TutorialOn && tutorial_ && !TutorialGo && !Closing) tutorial_->WaitForGo();
  TutorialGo = false;
  // Once the go arrives on the opponent's turn, Next is switched off again.
  if (TutorialOn && tutorial_ && state.Turn == 2) tutorial_->EnableNext(false);
}

void Game::PlayOpponentTurn() {
  // An online peer is preferred to the computer opponent; with neither, nothing is played.
  if (NetSync* net = Online())
    net->Opponent();
  else if (opponent_)
    opponent_->PlayTurn();
}

void Game::ShowWhoseTurn() {
  const bool local = state.Turn == 1;
  table_.SetTurnLabel(std::string(local ? "It's still your turn." : "It's NOT your turn.") + std::string(kCrLf));
  table_.ShowTurnMarker(1, local);
  table_.ShowTurnMarker(2, !local);
}

void Game::ShowCardCounts() {
  for (int o = 0; o < 2; ++o)
    table_.SetStatusPanel(o == 0 ? kPanelPlayerCount : kPanelOpponentCount,
                          LeadingSpaceNumber(state.ReserveCnt[o] + state.StockCnt[o] + state.WasteCnt[o]));
}

void Game::EndSelected() {
  SelClicks = 0;
  SetSelection(PileKind::None, 0, 0);
}

void Game::SetSelection(PileKind kind, int index, Card card) {
  SelPile = kind;
  SelIndex = static_cast<int16_t>(index);
  SelCard = card;
}

long Game::ElapsedSeconds() {
  // Now() counts days, so the difference is scaled by 86400. The 1e-6 keeps a difference of
  // 0.9999999 s from flooring to 0.
  return std::lround(std::floor((platform_.Now() - GameStart) * 86400.0 + 1e-6));
}

std::string Game::ElapsedText() { return GameClockText(ElapsedSeconds()); }

void Game::ClockTick() {
  if (state.Turn != 0) table_.SetStatusPanel(kPanelElapsed, ElapsedText());
}

void Game::SaveGameRec() { cv::SaveGameRec(gameRec, state, ElapsedText()); }

void Game::LoadGameRec() {
  const LoadedGameRec loaded = cv::LoadGameRec(gameRec, state);
  // GameStart is set back by the saved elapsed time, so the clock continues from where it stood.
  GameStart = platform_.Now() - loaded.elapsed;
  Msg = loaded.msg;
}

void Game::WriteUndoSnapshot(int step) {
  SaveGameRec();
  hooks_->WriteUndoRecord(*this, step, gameRec);
}

Card Game::TopCard(PileKind kind, int index) const { return cv::TopCard(state, kind, index); }

}  // namespace cv
