#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "net_link.h"

class QTcpServer;
class QTcpSocket;

namespace cv {

// Winsock1: the sockets of an online game over Qt. Element 0 listens (host) or
// connects (remote); accepted connections take elements 1, 2, ...
// Events are handed on through the signals, each queued behind the socket's own
// signal, so a handler that waits in the event loop never holds up the next read.
class QtNetLink : public QObject, public NetLink {
  Q_OBJECT
 public:
  explicit QtNetLink(QObject* parent = nullptr);
  ~QtNetLink() override;

  SocketState State(int element) const override;
  void Send(int element, std::string_view bytes) override;
  void Close(int element) override;
  void CloseAll() override;
  int SockCnt() const override { return static_cast<int>(sockets_.size()) - 1; }

  // Element 0 listens on the port (0: any free port). False when it cannot; the
  // reason follows through `failed`, as any socket error does.
  bool Listen(const QHostAddress& address, quint16 port);
  // Element 0 starts connecting; the result comes as `connected` or `failed`.
  void Connect(const QString& host, quint16 port);
  // The port element 0 listens on or is bound to.
  quint16 LocalPort() const;
  // Takes the next waiting connection onto element `element` (created when needed);
  // false when none is waiting.
  bool Accept(int element);
  // Closes the element and forgets it; the highest one shrinks the array.
  void Destroy(int element);

  // Whether this machine has any network address at all.
  static bool HasNetworkAddress();

 signals:
  // A connection waits on the listening element to be accepted.
  void connectionRequest();
  void connected(int element);
  void dataArrived(int element, const QByteArray& bytes);
  // The peer has shut its side: the element reads as Closing from now on.
  void peerClosed(int element);
  // errorNumber is the Linux error value (errno) for the failure.
  void failed(int element, int errorNumber, const QString& description);

 private:
  struct Element {
    QPointer<QTcpSocket> socket;
    bool peerClosed = false;
    bool established = false;  // connected once: its end is the peer leaving
  };
  void Attach(int element, QTcpSocket* socket);
  void Release(Element& e);
  int ElementOf(const QTcpSocket* socket) const;

  QTcpServer* server_ = nullptr;
  std::vector<Element> sockets_;
};

}  // namespace cv
