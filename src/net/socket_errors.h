#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace cv {

// The socket failures the player is told about in their own words.
enum class SocketFailure { Refused, AddressInUse, Reset, PortNotAllowed, Other };

// Linux error values (errno) onto those cases.
SocketFailure FailureOf(int errorNumber);

struct SocketMessage {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
};

// The message boxes for a socket error, in the order they are shown. `host` picks the
// host's or the remote's wording; `port` is the port that was asked for.
std::vector<SocketMessage> SocketErrorMessages(int errorNumber, std::string_view description, bool host, int port);

}  // namespace cv
