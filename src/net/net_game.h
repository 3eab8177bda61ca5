#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "line_framer.h"
#include "net_link.h"
#include "net_view.h"
#include "protocol.h"
#include "records/records.h"

namespace cv {

// The online game: the protocol state, the exchanges with the peer and the game flow
// around them. netState and netRole stay in Game, where the rest of the program reads
// them. Joins the game as its NetSync and the game end as its OnlineGameEnd.
class NetGame : public NetSync, public OnlineGameEnd {
 public:
  NetGame(Game& game, Records& records, NetLink& link, NetView& view);
  ~NetGame() override;
  NetGame(const NetGame&) = delete;
  NetGame& operator=(const NetGame&) = delete;

  // --- What the socket layer calls ---
  // Bytes read on element i: framed into lines, each dispatched in order.
  void DataArrival(int element, std::string_view bytes);
  // The element was found closed or closing, or the peer went away: the "GO" action.
  void ConnectionLost();
  // The host accepted its opponent on element 1: the slot is taken and "IP" sent.
  void ConnectionAccepted(int element);
  // Ends the online game: sockets, protocol state, board and chat window.
  void NetCleanUp();
  // The end of the online game is being acted on (its messages and save question may
  // still be open): false when it already is, true once this caller owns it.
  bool BeginEnding();

  // --- The protocol ---
  void SendNetMessage(std::string_view text, int index);
  int GetNetCode(std::string& buffer);
  void GetMessage(int index);
  void WaitNetMessage(int index);
  void WaitForPeer();
  void SendEndGame();
  void ConnectionHandShake(int index);
  // Handles one chat line (recognition, then the view shows it).
  void ChatReceive(std::string_view line, int index);
  // Sends a chat line with the next ChatSeq; `text` is UTF-8.
  void SendChat(std::string_view text);

  // --- The game flow ---
  bool BoardPrepared() const override { return RecoverPending != 0; }
  Start HostGameStart() override;
  Start RemoteGameStart() override;
  void WhoseTurn() override;
  bool Move_Transmit_PlayCard() override;
  void Opponent() override;
  // Back-up, restart and sending a saved game (host): set NetRestart or
  // RestoringBackup (with SaveSlot) first for the first two.
  void NetRecoverGame();
  void SendRecover();
  // Rebuilds the received position; false when it was refused.
  bool GetRecover();
  void OfferSaveGame();

  // OnlineGameEnd
  bool SettleLastMove(Game& g, int winner) override;
  void ShowInChat(const std::string& text) override;

  // --- Protocol state ---
  int NetCode = 0;
  std::string NetArg;
  int16_t NetNum = 0;
  std::array<int, 5> LastCode{};
  int LastSocket = -1;
  std::array<std::string, 5> InBuf{};
  bool NetReady = false;
  bool MessageArrived = false;
  std::string DeckMsg;
  int ChatSeq = 0;
  int LastChatSeq = 0;
  std::string MyVersion;
  std::string PeerVersion;
  std::string HostName = "Corvalle";
  std::string GameStamp;
  int ThisSocket = 0;
  int16_t RecoverPending = 0;
  bool NetRestart = false;
  bool SecureSave = false;
  // The host's connection slots 0 and 1.
  struct Connection {
    std::string name;
    int element = 0;
    int state = 0;  // 7 connected, 0 free
  };
  std::array<Connection, 2> Connections{};

 private:
  struct ReplayResult {
    bool turnEnd = false;  // the card went onto the peer's own Waste
    int toLocalPile = 0;   // the local pile the card was loaded onto
  };
  bool Host() const { return g_.netRole == 1; }
  int PeerIndex() const { return Host() ? 1 : 0; }
  // Waits until NetCode is `code`; false when it left on a lost connection, a stopped
  // game, the end of the online game, `alsoLeaveOn` (0 = none) or, with
  // leaveUnlessTurn2, the opponent's turn being over.
  bool WaitForCode(int code, int alsoLeaveOn = 0, bool leaveUnlessTurn2 = false);
  void HostAction(int index);
  void RemoteAction(int index);
  void HostQuit(int index);
  void RemoteQuit();
  // A peer's line that cannot be taken: told to the player, the online game ended.
  void Refuse(const std::string& message);
  ReplayResult ReplayMove();
  void LookUpOpponent();

  Game& g_;
  Records& records_;
  NetLink& link_;
  NetView& view_;
  LineFramer framer_;
  std::array<std::deque<std::string>, LineFramer::kConnections> pending_{};
  std::array<bool, LineFramer::kConnections> dispatching_{};
  // Codes handled since the waits last took them, oldest first.
  static constexpr size_t kHandledKept = 64;
  std::deque<int> handled_;
  bool numValid_ = true;
  unsigned boardTaken_ = 0;  // counts the times the board was cleared or replaced here
  bool opponentNamed_ = false;  // the peer's "NM" has been taken
  int16_t firstTurn_ = 1;  // the host's last "TR": who moves first in the game being dealt
  GameState received_;          // the host's position, kept until the Deal click resumes it
  std::string rxFrom_, rxTo_;  // the received move note
  int16_t rxFromIndex_ = 0, rxToIndex_ = 0;
  bool cleaningUp_ = false;
  bool settling_ = false;  // the own winning move is being sent
  bool replaying_ = false;  // a received card is being taken from its pile
  bool lostSeen_ = false;  // data came on a closed connection: lost once it is handled
  // A peer's goodbye comes as its quit line, its "GO" and the closed socket: whichever
  // comes first ends the online game, the others arrive while its questions are open.
  bool ending_ = false;
};

}  // namespace cv
