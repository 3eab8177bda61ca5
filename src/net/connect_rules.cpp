#include "connect_rules.h"

#include "engine/text.h"

namespace cv {

AddressCheck CheckHostAddress(std::string_view a) {
  if (a.empty() || a.size() > 15) return AddressCheck::Invalid;
  // Three dots after the first character; the numbers themselves are not judged, so a
  // host name with three dots passes as well.
  size_t from = 1;
  for (int dot = 0; dot < 3; ++dot) {
    const size_t at = a.find('.', from);
    if (at == std::string_view::npos) return AddressCheck::Format;
    from = at + 1;
  }
  return AddressCheck::Ok;
}

int PortFromText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + (text[i] - '0');
    if (n > 65535) return 0;
  }
  return static_cast<int>(n);
}

std::string AddressListText(const std::vector<std::string>& addresses) {
  std::string text = "HOST IP ADDRESS:";
  for (const std::string& a : addresses) text += std::string(kCrLf) + a;
  return text;
}

std::string HostAddressText(const std::vector<std::string>& addresses) {
  return "You can verify the IP Address by going to the Help Menu, Visit the Internet Site, IP Address Check" +
         std::string(kCrLf) + std::string(kCrLf) + AddressListText(addresses);
}

}  // namespace cv
