/*
 * Carries NetLink over Qt's TCP classes: element 0 is a listening QTcpServer or the client socket,
 * and accepted connections take elements 1 and up in sockets_. Each Qt event becomes one of this
 * object's signals through a queued call, so handlers run later from the event loop. Each such
 * call looks its socket up again when it is delivered. Releasing an element empties its slot at
 * once, so events still queued for that socket drop out, while the socket finishes sending and
 * deletes itself.
 */
#include "qt_net_link.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>

namespace cv {
namespace {

// Qt's socket errors as the Linux error values behind them.
int ErrorNumber(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return ECONNREFUSED;
    case QAbstractSocket::AddressInUseError: return EADDRINUSE;
    case QAbstractSocket::RemoteHostClosedError: return ECONNRESET;
    case QAbstractSocket::SocketAccessError: return EACCES;
    case QAbstractSocket::HostNotFoundError: return EHOSTUNREACH;
    case QAbstractSocket::NetworkError: return ENETUNREACH;
    case QAbstractSocket::SocketTimeoutError: return ETIMEDOUT;
    case QAbstractSocket::SocketAddressNotAvailableError: return EADDRNOTAVAIL;
    case QAbstractSocket::SocketResourceError: return EMFILE;
    default: return EIO;
  }
}

}  // namespace

// sockets_ starts with one entry, so element 0 always has a slot.
QtNetLink::QtNetLink(QObject* parent) : QObject(parent), sockets_(1) {}

QtNetLink::~QtNetLink() {
  for (Element& e : sockets_) Release(e);
}

SocketState QtNetLink::State(int element) const {
  // The server has no entry in sockets_, so element 0 reports Listening before its slot is looked
  // at.
  if (element == 0 && server_ && server_->isListening()) return SocketState::Listening;
  if (element < 0 || element >= static_cast<int>(sockets_.size())) return SocketState::Closed;
  const Element& e = sockets_[element];
  if (!e.socket) return SocketState::Closed;
  // Once the peer's close has been seen the element reads Closing, whatever Qt's socket state
  // says.
  if (e.peerClosed) return SocketState::Closing;
  switch (e.socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState: return SocketState::Connecting;
    case QAbstractSocket::ConnectedState: return SocketState::Connected;
    case QAbstractSocket::ClosingState: return SocketState::Closing;
    default: return SocketState::Closed;
  }
}

void QtNetLink::Send(int element, std::string_view bytes) {
  // State is also Closed for elements out of range. Element 0 while listening passes that test but
  // has no socket, and it stops at the null check.
  if (State(element) == SocketState::Closed || element >= static_cast<int>(sockets_.size())) return;
  QTcpSocket* s = sockets_[element].socket;
  if (!s) return;
  s->write(bytes.data(), static_cast<qint64>(bytes.size()));
  s->flush();  // out now: the peer is waiting for it
}

void QtNetLink::Close(int element) {
  if (element == 0 && server_) {
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
  }
  if (element >= 0 && element < static_cast<int>(sockets_.size())) Release(sockets_[element]);
}

void QtNetLink::Release(Element& e) {
  // The slot is emptied first, so ElementOf no longer finds the socket and its queued events are
  // dropped.
  e.peerClosed = false;
  e.established = false;
  QTcpSocket* s = e.socket;
  e.socket = nullptr;
  if (!s) return;
  s->disconnect(this);
  // What was sent last ("GO") still goes out; the socket deletes itself once it has.
  s->setParent(nullptr);
  s->close();
  if (s->state() == QAbstractSocket::UnconnectedState) {
    s->deleteLater();
  } else {
    connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QAbstractSocket::errorOccurred, s, &QObject::deleteLater);
  }
}

bool QtNetLink::Listen(const QHostAddress& address, quint16 port) {
  Close(0);
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    QMetaObject::invokeMethod(this, &QtNetLink::connectionRequest, Qt::QueuedConnection);
  });
  if (server_->listen(address, port)) return true;
  const int number = ErrorNumber(server_->serverError());
  const QString text = server_->errorString();
  server_->deleteLater();
  server_ = nullptr;
  // The failure still comes back as failed(0, ...) after this returns false, like any socket
  // error.
  QMetaObject::invokeMethod(this, [this, number, text] { emit failed(0, number, text); }, Qt::QueuedConnection);
  return false;
}

void QtNetLink::Connect(const QString& host, quint16 port) {
  Close(0);
  auto* s = new QTcpSocket(this);
  // The socket is attached before connectToHost, so the attempt's signals are already wired.
  Attach(0, s);
  s->connectToHost(host, port);
}

quint16 QtNetLink::LocalPort() const {
  if (server_) return server_->serverPort();
  return sockets_[0].socket ? sockets_[0].socket->localPort() : 0;
}

bool QtNetLink::Accept(int element) {
  if (!server_ || element < 1) return false;
  QTcpSocket* s = server_->nextPendingConnection();
  if (!s) return false;
  if (element >= static_cast<int>(sockets_.size())) sockets_.resize(element + 1);
  // A socket already on the element is released first.
  Release(sockets_[element]);
  Attach(element, s);
  return true;
}

void QtNetLink::Destroy(int element) {
  if (element < 0 || element >= static_cast<int>(sockets_.size())) return;
  Close(element);
  // Only the highest element leaves the vector; a lower one stays as an empty slot, so the
  // elements above it keep their numbers.
  if (element > 0 && element == SockCnt()) sockets_.pop_back();
}

void QtNetLink::CloseAll() {
  Close(0);
  while (SockCnt() > 0) Destroy(SockCnt());
}

int QtNetLink::ElementOf(const QTcpSocket* socket) const {
  for (size_t i = 0; i < sockets_.size(); ++i)
    if (sockets_[i].socket == socket) return static_cast<int>(i);
  return -1;
}

void QtNetLink::Attach(int element, QTcpSocket* s) {
  s->setParent(this);
  s->setSocketOption(QAbstractSocket::LowDelayOption, 1);  // one short line each way per step
  sockets_[element].socket = s;
  sockets_[element].peerClosed = false;
  // Each event is looked up by its socket when it is delivered: the element may have
  // been released or reused meanwhile.
  sockets_[element].established = s->state() == QAbstractSocket::ConnectedState;
  connect(s, &QTcpSocket::connected, this, [this, s] {
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (const int e = ElementOf(s); e >= 0) sockets_[e].established = true;
    QMetaObject::invokeMethod(this, [this, s] {
      if (const int e = ElementOf(s); e >= 0) emit connected(e);
    }, Qt::QueuedConnection);
  });
  connect(s, &QTcpSocket::readyRead, this, [this, s] {
    const QByteArray bytes = s->readAll();
    if (bytes.isEmpty()) return;
    QMetaObject::invokeMethod(this, [this, s, bytes] {
      if (const int e = ElementOf(s); e >= 0) emit dataArrived(e, bytes);
    }, Qt::QueuedConnection);
  });
  auto closedByPeer = [this, s] {
    const int e = ElementOf(s);
    // Both the disconnected signal and a RemoteHostClosedError can come for the same departure,
    // and peerClosed lets only the first one emit peerClosed.
    if (e < 0 || sockets_[e].peerClosed) return;
    sockets_[e].peerClosed = true;
    QMetaObject::invokeMethod(this, [this, s] {
      if (const int at = ElementOf(s); at >= 0) emit peerClosed(at);
    }, Qt::QueuedConnection);
  };
  connect(s, &QTcpSocket::disconnected, this, closedByPeer);
  connect(s, &QTcpSocket::errorOccurred, this, [this, s, closedByPeer](QAbstractSocket::SocketError error) {
    // The end of a working connection from the other side is the peer's departure, not a
    // fault here; a connection cut before it was made is reported.
    const int at = ElementOf(s);
    // A client attempt cut before it connected is not established, so it falls through and is
    // reported as failed.
    if (error == QAbstractSocket::RemoteHostClosedError && at >= 0 && sockets_[at].established) {
      closedByPeer();
      return;
    }
    const int number = ErrorNumber(error);
    const QString text = s->errorString();
    QMetaObject::invokeMethod(this, [this, s, number, text] {
      if (const int e = ElementOf(s); e >= 0) emit failed(e, number, text);
    }, Qt::QueuedConnection);
  });
}

bool QtNetLink::HasNetworkAddress() { return !QNetworkInterface::allAddresses().isEmpty(); }

}  // namespace cv
