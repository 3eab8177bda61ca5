#include "net_game.h"

namespace cv {

NetGame::NetGame(Game& game, Records& records, NetLink& link, NetView& view)
    : g_(game), records_(records), link_(link), view_(view) {
  g_.SetNetSync(this);
  records_.gameEnd.SetOnline(this);
}

NetGame::~NetGame() {
  g_.SetNetSync(nullptr);
  records_.gameEnd.SetOnline(nullptr);
}

}  // namespace cv

namespace cv {
// Seam stubs: the bodies follow.
void NetGame::DataArrival(int, std::string_view) {}
void NetGame::ConnectionLost() {}
void NetGame::ConnectionAccepted(int) {}
void NetGame::NetCleanUp() {}
void NetGame::SendNetMessage(std::string_view, int) {}
int NetGame::GetNetCode(std::string&) { return 0; }
void NetGame::GetMessage(int) {}
void NetGame::WaitNetMessage(int) {}
void NetGame::WaitForPeer() {}
void NetGame::SendEndGame() {}
void NetGame::ConnectionHandShake(int) {}
void NetGame::ChatReceive(std::string_view, int) {}
void NetGame::SendChat(std::string_view) {}
NetSync::Start NetGame::HostGameStart() { return Start::Stop; }
NetSync::Start NetGame::RemoteGameStart() { return Start::Stop; }
void NetGame::WhoseTurn() {}
bool NetGame::Move_Transmit_PlayCard() { return false; }
void NetGame::Opponent() {}
void NetGame::NetRecoverGame() {}
void NetGame::SendRecover() {}
void NetGame::GetRecover() {}
void NetGame::OfferSaveGame() {}
bool NetGame::SettleLastMove(Game&, int) { return false; }
void NetGame::ShowInChat(const std::string&) {}
}  // namespace cv
