#pragma once
#include <string_view>

namespace cv {

// Socket states as the online game reads them.
enum class SocketState { Closed = 0, Listening = 2, Connecting = 6, Connected = 7, Closing = 8 };

// The sockets of an online game, addressed by element: 0 listens (host) or connects
// (remote), 1 is the host's opponent, 2.. are connections being turned away.
class NetLink {
 public:
  virtual ~NetLink() = default;
  virtual SocketState State(int element) const = 0;
  // Sends bytes as they are (Latin-1, line end included); nothing on a closed element.
  virtual void Send(int element, std::string_view bytes) = 0;
  virtual void Close(int element) = 0;
  // The socket half of ending an online game: every element closed, those above 0
  // destroyed, SockCnt back to 0.
  virtual void CloseAll() = 0;
  // The highest element created so far (0 = only the first).
  virtual int SockCnt() const = 0;
};

}  // namespace cv
