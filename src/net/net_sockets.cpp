#include "net_sockets.h"

#include "chat_line.h"
#include "engine/game.h"
#include "engine/platform.h"
#include "engine/text.h"
#include "net_game.h"
#include "net_view.h"
#include "protocol.h"
#include "socket_errors.h"

namespace cv {

NetSockets::NetSockets(Game& game, Platform& platform, QtNetLink& link, NetGame& net, NetView& view)
    : g_(game), platform_(platform), link_(link), net_(net), view_(view) {
  connect(&link_, &QtNetLink::connectionRequest, this, &NetSockets::ConnectionRequest);
  connect(&link_, &QtNetLink::dataArrived, this, &NetSockets::DataArrived);
  connect(&link_, &QtNetLink::peerClosed, this, &NetSockets::PeerClosed);
  connect(&link_, &QtNetLink::failed, this, &NetSockets::Failed);
}

int NetSockets::GameElement() const { return g_.netRole == 1 ? 1 : 0; }

void NetSockets::NotOnline() {
  platform_.MessageBox("Nobody to connect to!" + std::string(kCrLf) + "You must be on the Internet first.", "",
                       MessageIcon::None);
  g_.netRole = 9;
}

bool NetSockets::BeginSetup() {
  leaving_ = false;
  ErrText.clear();
  net_.ThisSocket = 0;
  if (QtNetLink::HasNetworkAddress()) return true;
  NotOnline();
  return false;
}

void NetSockets::StartListening() {
  if (!BeginSetup()) return;
  // A failure to listen comes back as a socket error event, like any other.
  if (link_.Listen(listenAddress, static_cast<quint16>(NetPort))) {
    view_.ShowStatusMsg("Give your IP address to the player waiting to connect to your game.");
    platform_.Beep();
  }
}

void NetSockets::ConnectToHost() {
  if (!BeginSetup()) return;
  link_.Connect(QString::fromStdString(HostIP), static_cast<quint16>(NetPort));
  view_.ShowStatusMsg("Waiting for Host confirmation...");
}

void NetSockets::ConnectionRequest() {
  if (g_.netState == 0 || g_.netRole != 1) return;
  // Element 1 is the opponent's; anyone else is turned away on an element of his own.
  const bool opponentThere = link_.State(1) != SocketState::Closed;
  const int element = opponentThere ? std::max(2, link_.SockCnt() + 1) : 1;
  if (!link_.Accept(element)) return;
  if (element > 1) {
    RefuseConnection(element);
    platform_.MessageBox("A new opponent tried to join this game." + std::string(kCrLf) + std::string(kCrLf) +
                             "Corvalle is a 2-player game and you already have an online opponent.",
                         "Connection Request Denied", MessageIcon::Information);
    return;
  }
  net_.ConnectionAccepted(1);
  if (PeerWaitDone == 1) net_.WaitForPeer();
}

void NetSockets::RefuseConnection(int element) {
  if (element > link_.SockCnt()) return;
  link_.Send(element, ChatLineText(1, kBusyNotice) + kLineEnd);
  platform_.Pause(0.05);
  if (link_.State(element) != SocketState::Closed) {
    link_.Send(element, std::string("GO") + kLineEnd);
    platform_.Pause(0.05);
  }
  link_.Destroy(element);
}

void NetSockets::SayGoodbye() {
  if (link_.State(GameElement()) != SocketState::Connected) return;
  leaving_ = true;
  net_.SendChat(g_.PlayerName + " Quit!^");
  net_.SendNetMessage("GO", 1);
  platform_.Pause(0.5);
}

void NetSockets::DataArrived(int element, const QByteArray& bytes) {
  // Only the opponent's connection speaks to the game; one being turned away does not.
  if (element != GameElement() || g_.netState == 0 || leaving_) return;
  // The last lines of a peer already gone are still handled; the online game then
  // ends behind them.
  if (link_.State(element) == SocketState::Closed) platform_.Beep();
  net_.DataArrival(element, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void NetSockets::PeerClosed(int element) {
  if (element != GameElement()) {
    link_.Destroy(element);
    return;
  }
  if (g_.netState == 0 || leaving_) return;
  net_.ConnectionLost();
  platform_.Beep();
}

void NetSockets::Failed(int element, int errorNumber, const QString& description) {
  // A connection being turned away, a game already over, or a peer this side left.
  if (element > 1 || g_.netState == 0 || leaving_) return;
  // Its messages and question leave the events running: a goodbye arriving meanwhile
  // is the same end of the online game.
  if (!net_.BeginEnding()) return;
  const bool host = g_.netRole == 1;
  for (const SocketMessage& m : SocketErrorMessages(errorNumber, description.toStdString(), host, NetPort))
    platform_.MessageBox(m.text, m.title, m.icon);
  const SocketFailure failure = FailureOf(errorNumber);
  // Nothing was ever connected: the setup failed, and the teardown is done now.
  if (failure == SocketFailure::Refused || failure == SocketFailure::PortNotAllowed) {
    net_.NetCleanUp();
    g_.netRole = 9;
  }
  if (failure == SocketFailure::AddressInUse) link_.Close(0);
  view_.HideStatusMsg();
  if (g_.state.Turn != 0 && g_.netState != 0 &&
      platform_.AskYesNo("Do you want to save this game?", "Save Game", MessageIcon::Question))
    view_.RunNetSaveDialog();
  if (g_.netRole != 9) net_.NetCleanUp();
}

}  // namespace cv
