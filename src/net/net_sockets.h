#pragma once
#include <QHostAddress>
#include <QObject>
#include <string>

#include "qt_net_link.h"

namespace cv {

class Game;
class NetGame;
class NetView;
class Platform;

// The socket events of an online game carried out: who may connect, the bytes read,
// the peer leaving and socket errors, with what the player is told about each.
class NetSockets : public QObject {
 public:
  NetSockets(Game& game, Platform& platform, QtNetLink& link, NetGame& net, NetView& view);

  // Host: element 0 listens on NetPort. Remote: element 0 connects to HostIP:NetPort.
  // Without any network address both say so (NotOnline) and set netRole 9.
  void StartListening();
  void ConnectToHost();
  // The port the host listens on (NetPort, or the one the system chose for port 0).
  int ListeningPort() const { return link_.LocalPort(); }
  // Turns away the connection on that element: busy notice, "GO", close.
  void RefuseConnection(int element);
  // The leaver's part: the quit line and "GO", then half a second for them to go out.
  // Nothing when the opponent is not connected. From then on the opponent's answer,
  // close or error is not news to this side: nothing of it reaches the game.
  void SayGoodbye();

  int NetPort = 1001;
  std::string HostIP;
  std::string ErrText;
  int PeerWaitDone = 0;
  // The host listens here; tests and the practice host narrow it to the loopback.
  QHostAddress listenAddress = QHostAddress::Any;

 private:
  void NotOnline();
  // What listening and connecting start with: false (and told) when offline.
  bool BeginSetup();
  void ConnectionRequest();
  void DataArrived(int element, const QByteArray& bytes);
  void PeerClosed(int element);
  void Failed(int element, int errorNumber, const QString& description);
  // The element that carries the online game.
  int GameElement() const;

  Game& g_;
  Platform& platform_;
  QtNetLink& link_;
  NetGame& net_;
  NetView& view_;
  bool leaving_ = false;  // this side said goodbye; cleared by the next connection
};

}  // namespace cv
