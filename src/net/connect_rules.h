#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// The host's address as the remote player typed it (blanks already trimmed).
enum class AddressCheck { Ok, Invalid, Format };
AddressCheck CheckHostAddress(std::string_view address);

// The port box: its leading numeral (after blanks); 0 when there is none or it is no
// TCP port (above 65535).
int PortFromText(std::string_view text);

// "HOST IP ADDRESS:" and the addresses under it, one a line.
std::string AddressListText(const std::vector<std::string>& addresses);
// The chat transcript that tells the host which addresses to give the other player.
std::string HostAddressText(const std::vector<std::string>& addresses);

}  // namespace cv
