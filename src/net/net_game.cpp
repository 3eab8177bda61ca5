#include "net_game.h"

#include "engine/text.h"
#include "records/show_position.h"

namespace cv {
namespace {

constexpr std::string_view kProgramTitle = "Corvalle";
constexpr size_t kNameChars = 20;  // a player name's length in the record files

std::string Br() { return std::string(kCrLf); }

}  // namespace

NetGame::NetGame(Game& game, Records& records, NetLink& link, NetView& view)
    : g_(game), records_(records), link_(link), view_(view) {
  g_.SetNetSync(this);
  records_.gameEnd.SetOnline(this);
}

NetGame::~NetGame() {
  g_.SetNetSync(nullptr);
  records_.gameEnd.SetOnline(nullptr);
}

// ---------------------------------------------------------------- arrival

void NetGame::DataArrival(int element, std::string_view bytes) {
  if (element < 0 || element >= static_cast<int>(LineFramer::kConnections)) return;
  // What the peer sent before it left (its last answer, its quit line, its "GO") is
  // still handled; a connection found closed is acted on after it, once no part of a
  // line is left waiting for the rest (the end of the connection is told apart).
  const SocketState st = link_.State(element);
  if (st == SocketState::Closed || st == SocketState::Closing) lostSeen_ = true;
  auto& queue = pending_[element];
  for (std::string& line : framer_.Feed(element, bytes)) queue.push_back(std::move(line));
  if (!queue.empty()) MessageArrived = true;
  // A wait inside a handler can bring more data: it queues behind, so the lines of one
  // connection are handled strictly in order.
  if (dispatching_[element]) return;
  dispatching_[element] = true;
  while (!queue.empty() && g_.netState != 0) {
    std::string line = std::move(queue.front());
    queue.pop_front();
    if (line.starts_with("SY")) {
      ChatReceive(line, element);
    } else {
      InBuf[element] = std::move(line);
      GetMessage(element);
    }
  }
  if (g_.netState == 0) queue.clear();
  dispatching_[element] = false;
  if (lostSeen_ && !framer_.Holding(element)) {
    lostSeen_ = false;
    ConnectionLost();
  }
}

void NetGame::ConnectionLost() {
  if (g_.netState == 0 || ending_) return;
  NetCode = net_code::kGO;
  GetMessage(PeerIndex());
}

void NetGame::ConnectionAccepted(int element) {
  if (element < 1 || element >= static_cast<int>(Connections.size())) return;
  Connections[element] = {"", 1, 7};
  ThisSocket = 1;
  ConnectionHandShake(1);
}

void NetGame::ConnectionHandShake(int index) { SendNetMessage(HostIpLine(MyVersion, index), index); }

// ---------------------------------------------------------------- sending and waiting

void NetGame::SendNetMessage(std::string_view text, int index) {
  if (g_.netState == 0) return;
  if (index < 0) index = 1;
  if (!Host()) index = 0;
  const SocketState st = link_.State(index);
  if (st == SocketState::Closing) {
    view_.ShowNotice("Opponent quit!");
    NetCode = net_code::kGO;
    if (!g_.Closing) ConnectionLost();
    NetCode = net_code::kGO;
    return;
  }
  if (st == SocketState::Closed) return;
  std::string line(text);
  line += kLineEnd;
  link_.Send(index, line);
}

void NetGame::SendChat(std::string_view text) {
  ++ChatSeq;
  SendNetMessage(ChatLineText(ChatSeq, ToLatin1(text)), 1);
}

void NetGame::WaitNetMessage(int index) {
  // Lines are dispatched as they arrive, so there is never one waiting in InBuf here.
  if (index < 0 || index >= static_cast<int>(InBuf.size())) return;
  const bool once = MessageArrived;
  do {
    if (g_.netState == 0) {
      NetCode = net_code::kGO;
      return;
    }
    if (g_.Closing) return;
    g_.platform().WaitForEvents();
  } while (!once && !MessageArrived);
}

bool NetGame::WaitForCode(int code, int alsoLeaveOn, bool leaveUnlessTurn2) {
  for (;;) {
    // Codes are taken in the order they were handled: a line that came right behind
    // the awaited one is kept for the next wait.
    while (!handled_.empty()) {
      const int c = handled_.front();
      handled_.pop_front();
      if (c == code) return true;
      if (c == net_code::kGO || c == net_code::kEG || (alsoLeaveOn != 0 && c == alsoLeaveOn)) return false;
    }
    if (g_.netState == 0) {
      NetCode = net_code::kGO;
      return false;
    }
    if (NetCode == net_code::kGO || g_.Closing || (leaveUnlessTurn2 && g_.state.Turn != 2)) return false;
    WaitNetMessage(PeerIndex());
  }
}

void NetGame::WaitForPeer() {
  NetReady = false;
  while (!NetReady && g_.netState != 0 && !g_.Closing) g_.platform().WaitForEvents();
  if (NetReady && !cleaningUp_) view_.HideNotice();
}

void NetGame::SendEndGame() {
  handled_.clear();
  SendNetMessage("EG", 1);
  WaitForCode(net_code::kEG);
}

// ---------------------------------------------------------------- parsing and dispatch

int NetGame::GetNetCode(std::string& buffer) {
  const size_t end = buffer.find(kLineEnd);
  if (end == std::string::npos) return 0;
  const NetLine l = ParseNetLine(std::string_view(buffer).substr(0, end), Host());
  buffer.clear();
  NetCode = l.code;
  NetArg = l.arg;
  NetNum = l.num;
  numValid_ = l.numValid;
  if (l.code == net_code::kIP) {
    // Only the opponent's connection brings lines here (others are turned away before):
    // its first "IP" starts the online game, a repeated one is no new opponent.
    const bool greeting = Host() && g_.netState == 99;
    if (greeting) g_.netState = 1;
    if (greeting || !Host()) PeerVersion = l.version;
  }
  if (l.hasMove) {
    rxFrom_ = l.from;
    rxTo_ = l.to;
    rxFromIndex_ = l.fromIndex;
    rxToIndex_ = l.toIndex;
  }
  return NetCode;
}

void NetGame::GetMessage(int index) {
  if (index < 0 || index >= static_cast<int>(InBuf.size())) return;
  if (InBuf[index].find(kLineEnd) != std::string::npos) GetNetCode(InBuf[index]);
  // The same code twice in a row from one connection is a repeat.
  if (index == LastSocket && NetCode == LastCode[index] && NetCode != net_code::kNothing) return;
  LastSocket = index;
  InBuf[index].clear();
  if (NetCode == net_code::kPC) NetReady = true;
  if (handled_.size() >= kHandledKept) handled_.pop_front();
  handled_.push_back(NetCode);
  if (NetCode == net_code::kGO) {
    if (g_.netState == 0 || !BeginEnding()) return;
    if (Host())
      HostQuit(index);
    else
      RemoteQuit();
    return;
  }
  if (Host())
    HostAction(index);
  else
    RemoteAction(index);
  if (NetCode == net_code::kNothing)
    NetCode = LastCode[index];
  else
    LastCode[index] = NetCode;
}

void NetGame::HostAction(int index) {
  Table& table = g_.table();
  switch (NetCode) {
    case net_code::kIP:
      SendNetMessage(HostNameLine(ToLatin1(g_.PlayerName)), index);
      break;
    case net_code::kNM: {
      // A name before the greeting, or a second one: each name costs a record in the
      // score file, so an opponent is named once for the whole online game.
      if (g_.netState != 1 || opponentNamed_) {
        NetCode = LastCode[index];
        break;
      }
      opponentNamed_ = true;
      g_.platform().PlaySoundFile(g_.AppPath + "/Data/~108.tmp");
      g_.OpponentName = FirstChars(FromLatin1(NetArg), kNameChars);
      table.SetTurnLabel(g_.OpponentName + " has joined the game.");
      if (index < static_cast<int>(Connections.size())) Connections[index].name = g_.OpponentName;
      LookUpOpponent();
      view_.EnableChatSend(true);
      view_.ShowStatusMsg("Press F2 or choose New Game from the Internet Menu to start the game.");
      break;
    }
    case net_code::kGS:
      view_.HideNotice();
      NetReady = true;
      break;
    case net_code::kTR:
      view_.HideNotice();
      view_.EnableChatSend(true);
      break;
    case net_code::kRC:
      NetReady = true;
      break;
    default:
      break;
  }
}

void NetGame::RemoteAction(int index) {
  Table& table = g_.table();
  switch (NetCode) {
    case net_code::kIP:
      view_.ShowStatusMsg("Waiting for dealer to start game...");
      SendNetMessage(RemoteIpLine(MyVersion), index);
      g_.netState = 1;
      break;
    case net_code::kNM: {
      if (opponentNamed_) break;  // as on the host: one name, one score record
      opponentNamed_ = true;
      g_.OpponentName = FirstChars(FromLatin1(NetArg), kNameChars);
      HostName = g_.OpponentName;
      SendNetMessage(RemoteNameLine(ToLatin1(g_.PlayerName)), index);
      LookUpOpponent();
      table.SetTurnLabel("You are connected to Host: " + g_.OpponentName);
      view_.ReplaceTranscript("QZ: You are connected to Host: " + g_.OpponentName);
      view_.EnableChatSend(true);
      break;
    }
    case net_code::kGS: {
      if (!numValid_) return Refuse("The host asked for a match game of an impossible number of points.");
      Match& match = records_.match;
      if (NetNum >= kMinMatchPoints && !match.MatchOn) {
        match.MatchOn = true;
        match.MatchPoints = NetNum;
        match.MatchWon = false;
        records_.net.ResetNetMatch();
        match.ShowMatchStart(table);
        table.ShowMatchPanels(true);
      }
      view_.ShowStatusMsg("Click the DEAL button to begin.");
      table.EnablePiles(false);
      table.SetMessage("Click the DEAL button to begin:");
      table.SetTurnLabel("HOST began a NEW GAME!");
      g_.platform().Beep();
      table.ShowDealButton(true);
      view_.HideNotice();
      break;
    }
    case net_code::kDK:
      DeckMsg = NetArg;
      break;
    case net_code::kTR:
      if (!numValid_ || (NetNum != 1 && NetNum != 2)) return Refuse("The host sent an impossible first turn.");
      // Taken by the deal that waits for it: a stray one must not start a game on a
      // board without cards, nor hand a turn over in the middle of one.
      firstTurn_ = NetNum;
      view_.HideNotice();
      view_.EnableChatSend(true);
      break;
    case net_code::kRC:
      DeckMsg = NetArg;
      if (!GetRecover()) return;
      view_.ShowStatusMsg("Click the Deal button to resume this game.");
      table.ShowDealButton(true);
      g_.platform().Beep();
      break;
    case net_code::kEG:
      // The host has stopped this game: no move or hand-over still running here may
      // carry it on, nor change the position that comes next.
      g_.GameOver = true;
      table.SetTurnLabel("Waiting for Host...");
      SendNetMessage("EG", index);
      break;
    default:
      break;
  }
}

void NetGame::HostQuit(int index) {
  link_.Close(index);
  if (index < static_cast<int>(Connections.size())) Connections[index] = {};
  g_.platform().Beep();
  const std::string text = g_.OpponentName + " quit the game.";
  g_.table().SetTurnLabel(text);
  if (g_.state.Turn == 0) g_.platform().MessageBox(text, kProgramTitle, MessageIcon::Critical);
  OfferSaveGame();
  NetCleanUp();
  g_.netRole = 0;
  NetReady = true;
}

void NetGame::RemoteQuit() {
  link_.Close(ThisSocket);
  const std::string text = "Dealer has terminated game.";
  g_.table().SetTurnLabel(text);
  g_.platform().MessageBox(text, kProgramTitle, MessageIcon::Critical);
  OfferSaveGame();
  NetCleanUp();
  NetReady = true;
  LastCode[0] = net_code::kGO;
}

void NetGame::Refuse(const std::string& message) {
  g_.platform().MessageBox(message, kProgramTitle, MessageIcon::Exclamation);
  SendNetMessage("GO", 1);
  NetCode = net_code::kGO;
  NetCleanUp();
}

void NetGame::ChatReceive(std::string_view line, int /*index*/) {
  const ChatLine c = RecognizeChatLine(line);
  view_.HideIconPicture();
  if (c.kind != ChatLine::Kind::Dropped) view_.ChatReceive(c);
  LastChatSeq = c.seq;
  if (Host()) return;
  if (c.quit) {
    // The host's "GO" is right behind: the quit line ends the game as it would, once.
    if (!BeginEnding()) return;
    g_.Pause(0.02);
    if (g_.netState != 0) RemoteQuit();
  } else if (c.busy && PeerVersion.empty()) {
    g_.platform().MessageBox("You cannot join this game. The host is playing someone else.", "Impossible",
                             MessageIcon::Critical);
    NetCleanUp();
    NetCode = 0;
  }
}

void NetGame::LookUpOpponent() {
  NetScores& net = records_.net;
  net.OpponentPic.clear();
  net.LookUpOpponent();
  view_.ShowAvatar(net.OpponentPic);
}

// ---------------------------------------------------------------- end of the online game

bool NetGame::BeginEnding() {
  if (ending_ || g_.netState == 0) return false;
  ending_ = true;
  return true;
}

void NetGame::NetCleanUp() {
  if (cleaningUp_) return;
  cleaningUp_ = true;
  link_.CloseAll();
  ThisSocket = 0;
  records_.net.NetRecord = 0;
  view_.HideStatusMsg();
  view_.HideIconPicture();
  g_.netState = 0;
  framer_.Clear();
  for (auto& q : pending_) q.clear();
  lostSeen_ = false;
  // handled_ is kept: a wait still running takes the answers that came before the
  // peer left (a new game starts it afresh).
  InBuf = {};
  LastCode = {};
  LastSocket = -1;
  Connections = {};
  opponentNamed_ = false;
  MessageArrived = false;
  RecoverPending = 0;
  view_.EnableChatSend(false);
  PeerVersion.clear();
  view_.HideNotice();
  Table& table = g_.table();
  table.SetTurnLabel("");
  if (table.DealButtonVisible()) table.ShowDealButton(false);
  HostName = std::string(kProgramTitle);
  g_.state.Turn = 0;
  g_.state.TurnCount = 0;
  g_.GameOver = true;
  g_.ComputerBusy = false;
  table.EnablePiles(false);
  if (records_.match.MatchOn) {
    records_.match.End();
    table.ShowMatchPanels(false);
  }
  table.SetMessage("Select NEW from the Game Menu to start a new game.");
  table.ShowLogo();
  view_.CloseChat();
  cleaningUp_ = false;
  ending_ = false;
}

void NetGame::OfferSaveGame() {
  if (g_.state.Turn == 0 || settling_) return;
  if (g_.platform().AskYesNo("This game has ended. Would you like to save this game?", "Save Game",
                             MessageIcon::Question))
    view_.RunNetSaveDialog();
  g_.ClearBoard();
  ++boardTaken_;
}

// ---------------------------------------------------------------- the game flow

NetSync::Start NetGame::HostGameStart() {
  DeckMsg.clear();
  handled_.clear();
  view_.ShowStatusMsg("Waiting for Opponent..." + Br());
  const Match& match = records_.match;
  SendNetMessage(GameStartLine(match.MatchOn ? match.MatchPoints : 0), 1);
  if (!WaitForCode(net_code::kGS)) return Start::Stop;
  SendNetMessage(DeckLine(g_.state), 1);
  if (!WaitForCode(net_code::kDK)) return Start::Stop;
  DeckMsg.clear();
  view_.HideStatusMsg();
  return Start::Deal;
}

NetSync::Start NetGame::RemoteGameStart() {
  const int started = NetCode;
  handled_.clear();
  if (RecoverPending != 0) {
    SendNetMessage("RC", 0);
    const bool resumed = WaitForCode(net_code::kRS);
    NetReady = true;
    RecoverPending = 0;
    if (!resumed) return Start::Stop;
    // Whatever ran on here while the position waited for the Deal click is undone.
    g_.state = received_;
    g_.state.TurnCount = 1;
    g_.PlayGameSound(1);
    LastCode[0] = net_code::kNothing;
    ShowPosition(g_);
    g_.ShowWhoseTurn();
    if (g_.state.Turn == 1) g_.table().EnablePiles(true);
    return Start::Resume;
  }
  if (started == net_code::kGS) SendNetMessage("GS", 0);
  NetReady = true;
  RecoverPending = 0;
  if (g_.netState == 0) return Start::Stop;
  view_.HideStatusMsg();
  if (!WaitForCode(net_code::kDK)) return Start::Stop;
  if (const std::string refusal = ReadDeckRecord(DeckMsg, g_.state); !refusal.empty()) {
    DeckMsg.clear();
    Refuse(refusal);
    return Start::Stop;
  }
  DeckMsg.clear();
  SendNetMessage("DK", 0);
  return Start::Deal;
}

void NetGame::WhoseTurn() {
  if (Host()) {
    SendNetMessage(FirstTurnLine(g_.state.Turn == 1 ? 2 : 1), 1);
    WaitForCode(net_code::kTR);
  } else if (WaitForCode(net_code::kTR, net_code::kGS)) {
    g_.state.Turn = firstTurn_;
    SendNetMessage("TR", 0);
  }
}

bool NetGame::Move_Transmit_PlayCard() {
  // The peer's own move, on a board that turned to this side's turn under it, is not
  // sent back as this side's.
  if (replaying_) return false;
  view_.EnableChatSend(false);
  view_.ShowNotice(" W A I T ");
  SendNetMessage(MoveLine(g_.NetFrom, g_.NetFromIndex, g_.NetTo, g_.NetToIndex), 1);
  if (!WaitForCode(net_code::kPC, net_code::kGS)) return false;
  // The move that ends the game is the last line of it: nobody would answer a "WT".
  if (GameIsWon(g_.state)) return true;
  SendNetMessage("WT", 1);
  if (!WaitForCode(net_code::kWT, net_code::kGS)) return false;
  view_.EnableChatSend(true);
  g_.table().EnablePiles(true);
  view_.HideNotice();
  return true;
}

void NetGame::Opponent() {
  Table& table = g_.table();
  table.ShowTurnMarker(2, true);
  table.ShowTurnMarker(1, false);
  for (bool turnEnd = false; !turnEnd;) {
    if (!WaitForCode(net_code::kPC, net_code::kGS, true)) return;
    const ReplayResult r = ReplayMove();
    turnEnd = r.turnEnd;
    SendNetMessage("PC", 1);
    if (!WaitForCode(net_code::kWT, net_code::kGS, true)) return;
    SendNetMessage("WT", 1);
    if (r.toLocalPile != 0) table.BringToFront(PileKind::Player, r.toLocalPile);
  }
  if (g_.netState != 0) g_.HandBack();
}

NetGame::ReplayResult NetGame::ReplayMove() {
  GameState& s = g_.state;
  ReplayResult r;
  // Only a board on the peer's turn takes the peer's move: on a position received
  // meanwhile the card would be taken from the other owner's pile.
  if (s.Turn != 2) return r;
  const PileKind fromKind = PileKindFromName(rxFrom_);
  const PileKind toKind = PileKindFromName(rxTo_);
  const int fi = rxFromIndex_, ti = rxToIndex_;
  if (toKind == PileKind::Player && ti == kStock) {
    // The peer turned up its Stock card, or turned its Waste over.
    if (s.StockCnt[1] > 0)
      g_.OpponentStockUp();
    else
      g_.RecycleWaste();
    return r;
  }
  // The source as this side sees it; a move naming a pile that is not there changes nothing.
  PileKind srcKind = PileKind::None;
  Card card = 0;
  if (fromKind == PileKind::Tableau && fi >= 1 && fi <= 8) {
    srcKind = PileKind::Tableau;
    card = s.TableauTop(fi);
  } else if (fromKind == PileKind::Player && (fi == kStock || fi == kReserve)) {
    srcKind = PileKind::Opponent;
    card = fi == kStock ? s.StockTop(1) : s.ReserveTop(1);
  }
  if (card == 0) return r;
  const bool buildPile = (toKind == PileKind::Center || toKind == PileKind::Tableau) && ti >= 1 && ti <= 8;
  const bool ownerPile = (toKind == PileKind::Player || toKind == PileKind::Opponent) && (ti == kReserve || ti == kWaste);
  if (!buildPile && !ownerPile) return r;
  if (toKind == PileKind::Center && s.CenterCnt[ti] >= kBuildPileSize - 1) return r;
  if (toKind == PileKind::Tableau && (s.TableauCnt[ti] >= kBuildPileSize - 1 || (srcKind == PileKind::Tableau && fi == ti)))
    return r;
  const int o = toKind == PileKind::Player ? 0 : 1;
  if (ownerPile && (ti == kWaste ? s.WasteCnt[o] : s.ReserveCnt[o]) >= kPlayerPileSize - 1) return r;

  // The flight and the placement let lines in: a peer that leaves or sends a new
  // position meanwhile takes the board away, and the rest of the move is not made.
  const unsigned boardBefore = boardTaken_;
  g_.SetSelection(srcKind, fi, card);
  g_.FlyCard(srcKind, fi, toKind, ti);
  if (boardTaken_ != boardBefore) return r;
  switch (toKind) {
    case PileKind::Center: g_.PlaceOnCenter(ti); break;
    case PileKind::Tableau: g_.PlaceOnTableau(ti); break;
    case PileKind::Player:
      g_.PlaceOnPlayerPile(ti, 1);
      r.toLocalPile = ti;
      break;
    case PileKind::Opponent:
      g_.PlaceOnPlayerPile(ti, 2);
      r.turnEnd = true;
      break;
    case PileKind::None: break;
  }
  if (boardTaken_ != boardBefore) return {};
  replaying_ = true;
  g_.TakeFromSource(srcKind, fi);
  replaying_ = false;
  return r;
}

// ---------------------------------------------------------------- recovery

void NetGame::NetRecoverGame() {
  if (g_.netState == 0 || g_.netState == 99) {
    g_.platform().MessageBox("You have to connect to another player first!", "Corvalle Not Online",
                             MessageIcon::None);
    return;
  }
  SavedGames& saved = records_.saved;
  RecoverPending = 1;
  if (!NetRestart && !saved.RestoringBackup) {
    bool secure = false;
    if (!view_.RunRestoreDialog(secure)) {
      RecoverPending = 0;
      return;
    }
    SecureSave = secure;
    SendEndGame();
  } else {
    SendEndGame();
    if (g_.netState != 0) saved.RestoreGame(saved.SaveSlot, GameFile::Saved, 0);
  }
  if (g_.netState == 0) return;
  SendRecover();
  RecoverPending = 0;
  saved.RestoringBackup = false;
  if (g_.netState == 0) return;
  g_.GameOver = false;
  g_.ShowWhoseTurn();
  if (g_.state.Turn == 2)
    Opponent();
  else
    g_.table().EnablePiles(true);
}

void NetGame::SendRecover() {
  view_.ShowStatusMsg("Waiting for opponent..." + Br());
  ++ChatSeq;
  std::string notice;
  if (NetRestart) {
    notice = "QZ: Host has restarted this game.";
    NetRestart = false;
  } else {
    if (records_.saved.RestoringBackup)
      notice = "QZ: Host has backed up to the previous turn.";
    else if (SecureSave)
      notice = "QZ: This is a secure saved game, saved as: " + g_.Msg;
    else
      notice = "QZ: This is NOT a secure saved game.";
    SecureSave = false;
  }
  SendNetMessage(ChatLineText(ChatSeq, "$-" + ToLatin1(notice)), 1);
  GameStamp = StampText(g_.ElapsedSeconds());
  SendNetMessage(PositionLine(g_.state, GameStamp), 1);
  if (!WaitForCode(net_code::kRC)) return;
  SendNetMessage("RS", 1);
  view_.HideStatusMsg();
  g_.PlayGameSound(1);
  ShowPosition(g_);
  DeckMsg.clear();
  g_.table().SetTurnLabel("");
}

bool NetGame::GetRecover() {
  const ReceivedPosition p = ReadPositionRecord(DeckMsg);
  DeckMsg.clear();
  if (!p.refusal.empty()) {
    Refuse(p.refusal);
    return false;
  }
  g_.ClearBoard();
  ++boardTaken_;
  if (!g_.prefs.SoundsOff()) g_.platform().PlaySoundFile(g_.AppPath + "/Data/~121.tmp");
  RecoverPending = 1;
  received_ = p.state;
  g_.state = p.state;
  g_.ShowWhoseTurn();
  g_.GameStart = g_.platform().Now() - static_cast<double>(p.elapsedSeconds) / 86400.0;
  g_.table().RunGameClock(true);
  // The piles wait for the Deal click: a move before it would reach a host that waits
  // for "RC", and nobody would answer it.
  return true;
}

// ---------------------------------------------------------------- game end

bool NetGame::SettleLastMove(Game& g, int /*winner*/) {
  view_.EnableChatSend(false);
  // The peer's winning move has already arrived: it is being replayed.
  if (g.state.Turn != 1) return true;
  // Once the peer has taken the move the game is decided, even if the peer leaves
  // right after: it is scored, and not offered for saving.
  settling_ = true;
  const bool taken = Move_Transmit_PlayCard();
  settling_ = false;
  return taken;
}

void NetGame::ShowInChat(const std::string& text) {
  view_.AppendTranscript("QZ: " + text);
  if (g_.netState != 0) view_.EnableChatSend(true);
}

}  // namespace cv
