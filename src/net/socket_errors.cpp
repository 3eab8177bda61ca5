/*
 * Turns a socket failure's error value and description into the message boxes the player sees.
 * FailureOf sorts the errno value into a SocketFailure case. SocketErrorMessages then picks the
 * wording for that case: host or remote text for a refused connection, and the asked-for port in
 * the not-allowed text. Any value FailureOf does not name falls back to the single generic box
 * that Problem builds.
 */
#include "socket_errors.h"

#include <cerrno>

#include "engine/text.h"

namespace cv {
namespace {

// Every line break in these messages goes through kCrLf, so all the texts share one line ending.
std::string Br() { return std::string(kCrLf); }

// The generic text is a heading, then "Error" with the number as LeadingSpaceNumber formats it,
// then the description, each on its own line. It serves both unnamed errors and the first box of a
// reset.
std::string Problem(int number, std::string_view description) {
  return "Here's the problem:" + Br() + "Error " + LeadingSpaceNumber(number) + Br() + std::string(description);
}

}  // namespace

SocketFailure FailureOf(int errorNumber) {
  // EACCES and EPERM both become PortNotAllowed; 0 and any value not listed fall to Other.
  switch (errorNumber) {
    case ECONNREFUSED: return SocketFailure::Refused;
    case EADDRINUSE: return SocketFailure::AddressInUse;
    case ECONNRESET: return SocketFailure::Reset;
    case EACCES:
    case EPERM: return SocketFailure::PortNotAllowed;
    default: return SocketFailure::Other;
  }
}

std::vector<SocketMessage> SocketErrorMessages(int number, std::string_view description, bool host, int port) {
  const std::string desc(description);
  const std::string error = "Error " + LeadingSpaceNumber(number);
  switch (FailureOf(number)) {
    // There are two boxes: the first explains the likely cause from the caller's side, and the
    // second carries the error number and description.
    case SocketFailure::Refused: {
      const std::string first =
          host ? "If you are acting as the HOST, your Firewall may be blocking the game." + Br() +
                     "Change your Firewall settings to allow Corvalle to act as a server." + Br()
               : "The HOST is not listening!" + Br() +
                     "HOST must obtain IP ADDRESS first and have started their Connection." + Br() +
                     "Check that you have the correct IP ADDRESS from the HOST." + Br();
      return {{first, "Corvalle", MessageIcon::Critical},
              {"Restart Corvalle to connect correctly." + Br() + error + Br() + desc, "Corvalle",
               MessageIcon::Information}};
    }
    case SocketFailure::AddressInUse:
      return {{"Resetting the Local Port!" + Br() + error + Br() + desc + Br() +
                   "(No problem, just do the Corvalle connection again.)",
               "Corvalle", MessageIcon::Critical}};
    case SocketFailure::Reset:
      // A reset first shows the generic problem box with an empty title, then the explanation
      // under the program title.
      return {{Problem(number, desc), "", MessageIcon::Information},
              {"That means somebody got bumped off line." + Br() + "And VEXOR had absolutely nothing to do with it!",
               "Corvalle", MessageIcon::Critical}};
    case SocketFailure::PortNotAllowed:
      // Ports below 1024 are kept for the system on Linux; the player only needs another number.
      return {{"Corvalle may not use PORT Number" + LeadingSpaceNumber(port) + " on this computer." + Br() +
                   "Ports below 1024 need administrator rights." + Br() + Br() +
                   "Please choose a PORT Number of 1024 or higher (both players must use the same one)." + Br() +
                   error + Br() + desc,
               "Corvalle", MessageIcon::Critical}};
    // Other leaves the switch, so the single generic box below acts as the default for every
    // unnamed value.
    case SocketFailure::Other: break;
  }
  return {{Problem(number, desc), "", MessageIcon::Information}};
}

}  // namespace cv
