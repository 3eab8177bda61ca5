#pragma once
// An online game whose peer is a script of lines: every wait of the game (a pause, a
// card's flight, a wait for the peer) lets the next line arrive through the entry the
// sockets use; once the lines are spent the connection closes. The person at the board
// is the bot. Shared by the tests of a hostile peer and the fuzz target of the game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/local_bot.h"
#include "engine/invariants.h"
#include "net/net_game.h"
#include "records/records.h"
#include "support/fakes.h"
#include "support/positions.h"

namespace cv::test {

// "" when the position is one the game can be in: with a game in play two full decks,
// with none maybe a cleared board, and never a count outside its table.
inline std::string PositionFault(const GameState& s) {
  const auto outside = [](const char* pile, int index, int count, int size) {
    return count >= 0 && count < size ? std::string()
                                      : std::string(pile) + "(" + std::to_string(index) + ") count " +
                                            std::to_string(count) + " outside its table";
  };
  for (int o : {0, 1})
    for (const std::string& fault : {outside("Reserve", o, s.ReserveCnt[o], kPlayerPileSize),
                                     outside("Stock", o, s.StockCnt[o], kPlayerPileSize),
                                     outside("Waste", o, s.WasteCnt[o], kPlayerPileSize)})
      if (!fault.empty()) return fault;
  for (int p = 1; p <= 8; ++p)
    for (const std::string& fault : {outside("Tableau", p, s.TableauCnt[p], kBuildPileSize),
                                     outside("Center", p, s.CenterCnt[p], kBuildPileSize)})
      if (!fault.empty()) return fault;
  if (s.Turn != 0) return CheckPosition(s);
  return {};
}

class ScriptedPeerLink : public NetLink {
 public:
  SocketState State(int) const override {
    if (closed) return SocketState::Closed;
    return gone ? SocketState::Closing : SocketState::Connected;
  }
  void Send(int, std::string_view bytes) override { sent.emplace_back(bytes); }
  void Close(int) override { closed = true; }
  void CloseAll() override { closed = true; }
  int SockCnt() const override { return host ? 1 : 0; }
  bool host = false, closed = false, gone = false;
  std::vector<std::string> sent;
};

class QuietNetView : public NetView {
 public:
  void ShowStatusMsg(std::string_view) override {}
  void HideStatusMsg() override {}
  void ShowNotice(std::string_view) override {}
  void HideNotice() override {}
  void EnableChatSend(bool) override {}
  void ReplaceTranscript(std::string_view) override {}
  void AppendTranscript(std::string_view) override {}
  void ChatReceive(const ChatLine&) override {}
  void ShowAvatar(const std::string&) override {}
  void HideIconPicture() override {}
  void CloseChat() override {}
  void RunNetSaveDialog() override {}
  bool RunRestoreDialog(bool&) override { return false; }
};

class ScriptedBoard;

class FlyingTable : public RecordingTable {
 public:
  explicit FlyingTable(ScriptedBoard& b) : board_(b) {}
  void FlyCard(PileKind, int, PileKind, int, UnderCard) override;

 private:
  ScriptedBoard& board_;
};

class ScriptedPlatform : public RecordingPlatform {
 public:
  explicit ScriptedPlatform(ScriptedBoard& b) : board_(b) {}
  void Pause(double seconds) override;
  void ProcessEvents() override;
  void WaitForEvents() override;

 private:
  ScriptedBoard& board_;
};

class ScriptedBoard {
 public:
  // `home` holds a fresh player file; the local player is "Ann".
  ScriptedBoard(const std::string& home, bool host, std::vector<std::string> peerLines)
      : table(*this), platform(*this), game(table, platform), records(game), net(game, records, link, view), bot(game),
        lines_(std::move(peerLines)) {
    game.AppPath = home;
    opened = records.Open() == Records::OpenResult::Ready;
    records.players.ChoosePlayer("Ann");
    game.SpeedDelay = 0;
    game.SetHooks(&records);
    game.netRole = host ? 1 : 0;
    link.host = host;
    net.MyVersion = VersionText(1, 0, 0);
  }
  ~ScriptedBoard() { records.Close(); }
  ScriptedBoard(const ScriptedBoard&) = delete;
  ScriptedBoard& operator=(const ScriptedBoard&) = delete;

  bool Host() const { return game.netRole == 1; }

  // Waiting for the peer: the host has accepted it and sent its "IP".
  void Connecting() {
    game.netState = 99;
    if (Host()) net.ConnectionAccepted(1);
  }
  // As in the middle of a game against "Bob": the handshake and the deal behind,
  // `turn` to move (on 2 the peer's turn is being replayed).
  void MidGame(int16_t turn) {
    game.netState = 1;
    game.OpponentName = "Bob";
    net.PeerVersion = "10";
    net.LastSocket = Host() ? 1 : 0;
    net.LastCode[net.LastSocket] = net_code::kWT;
    game.state = DealtPosition(turn);
    game.state.TurnCount = 1;
    game.GameOver = false;
    if (turn == 2) net.Opponent();
  }

  // The person at the board starts games (host), clicks Deal (remote) and plays the
  // own turns until the online game ends. `betweenMoves` runs at every step and every
  // wait for the peer (not inside a move, where a card is on two piles for a moment).
  void Drive() {
    int deals = 0;
    for (int step = 0; step < 4000 && game.netState != 0 && !game.Closing; ++step) {
      if (betweenMoves) betweenMoves();
      if (Host() && game.GameOver && game.netState == 1 && !game.OpponentName.empty() && deals < 2) {
        ++deals;
        game.NewGame();
      } else if (!Host() && table.DealButtonVisible() && deals < 2) {
        ++deals;
        table.ShowDealButton(false);
        game.NewGame();
      } else if (game.state.Turn == 1 && !game.GameOver) {
        bot.PlayTurn();
        game.HandOver();
      } else {
        platform.WaitForEvents();
      }
    }
    if (betweenMoves) betweenMoves();
  }

  // The next line of the peer; once they are spent the connection closes, and a wait
  // that goes on long after that is a hang.
  void Deliver() {
    if (next_ < lines_.size()) {
      net.DataArrival(Host() ? 1 : 0, lines_[next_++]);
    } else if (!link.gone) {
      link.gone = true;
      net.ConnectionLost();
    } else if (++waitsAfterEnd_ > 1000) {
      hung = true;
      game.Closing = true;
    }
  }

  FlyingTable table;
  ScriptedPlatform platform;
  ScriptedPeerLink link;
  QuietNetView view;
  Game game;
  Records records;
  NetGame net;
  LocalBot bot;
  bool opened = false;
  bool hung = false;
  std::function<void()> betweenMoves;

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  int waitsAfterEnd_ = 0;
};

inline void FlyingTable::FlyCard(PileKind fk, int fi, PileKind tk, int ti, UnderCard under) {
  RecordingTable::FlyCard(fk, fi, tk, ti, under);
  board_.Deliver();
}
inline void ScriptedPlatform::Pause(double seconds) {
  RecordingPlatform::Pause(seconds);
  board_.Deliver();
}
inline void ScriptedPlatform::ProcessEvents() { board_.Deliver(); }
inline void ScriptedPlatform::WaitForEvents() {
  if (board_.betweenMoves) board_.betweenMoves();
  board_.Deliver();
}

}  // namespace cv::test
