/*
 * Tests the rule functions behind the connection dialog: the host address check, port parsing, the
 * host address text, and SocketErrorMessages, which turns an errno value into an ordered list of
 * title and text messages. The messages differ for host and remote and carry the system's own
 * error text.
 */
#include "net/connect_rules.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "net/socket_errors.h"

namespace cv {
namespace {

TEST(ConnectRules, HostAddressNeedsThreeDotsAfterItsFirstCharacter) {
  struct Case {
    const char* address;
    AddressCheck expected;
  };
  for (const Case& c : {Case{"10.0.0.1", AddressCheck::Ok}, Case{"192.168.100.200", AddressCheck::Ok},
                        Case{"a.b.c.d", AddressCheck::Ok},          // not judged further
                        Case{"999.1.1.1", AddressCheck::Ok},
                        Case{"10.0.0", AddressCheck::Format}, Case{".1.2", AddressCheck::Format},
                        Case{"", AddressCheck::Invalid},
                        Case{"1234567890123456", AddressCheck::Invalid},  // 16 characters, whatever they are
                        Case{"192.168.100.2001", AddressCheck::Invalid}})
    EXPECT_EQ(CheckHostAddress(c.address), c.expected) << c.address;
}

TEST(ConnectRules, PortIsTheLeadingNumeral) {
  struct Case {
    const char* text;
    int port;
  };
  // Leading blanks are skipped and trailing text ignored; a negative value, one above 65535 or one
  // that overflows all give 0.
  for (const Case& c : {Case{"1001", 1001}, Case{"  2500", 2500}, Case{"4000abc", 4000}, Case{"abc", 0},
                        Case{"", 0}, Case{"-5", 0}, Case{"65535", 65535}, Case{"65536", 0}, Case{"99999999999", 0}})
    EXPECT_EQ(PortFromText(c.text), c.port) << c.text;
}

TEST(ConnectRules, EveryAddressOnItsOwnLineUnderTheHeading) {
  const std::string text = HostAddressText({"127.0.0.1", "192.168.0.5", "::1"});
  EXPECT_NE(text.find("IP Address Check\r\n\r\nHOST IP ADDRESS:\r\n127.0.0.1\r\n192.168.0.5\r\n::1"),
            std::string::npos)
      << text;
  // The last address has no CRLF after it.
  EXPECT_EQ(text.substr(text.size() - 3), "::1");
}

TEST(SocketErrors, LinuxErrorValuesMeetTheirMessages) {
  struct Case {
    int number;
    bool host;
    std::vector<std::string> titles;
    std::string firstWords;
  };
  // Each case gives the expected title of every message in order, so the size of titles is also
  // the message count.
  const std::vector<Case> cases = {
      {ECONNREFUSED, true, {"Corvalle", "Corvalle"}, "If you are acting as the HOST, your Firewall"},
      {ECONNREFUSED, false, {"Corvalle", "Corvalle"}, "The HOST is not listening!"},
      {EADDRINUSE, true, {"Corvalle"}, "Resetting the Local Port!"},
      {ECONNRESET, false, {"", "Corvalle"}, "Here's the problem:"},
      {EACCES, true, {"Corvalle"}, "Corvalle may not use PORT Number 80"},
      {ETIMEDOUT, false, {""}, "Here's the problem:"},
  };
  for (const Case& c : cases) {
    // Port 80 is passed so the EACCES text can name it.
    const std::vector<SocketMessage> m = SocketErrorMessages(c.number, "what the system said", c.host, 80);
    ASSERT_EQ(m.size(), c.titles.size()) << c.number;
    for (size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i].title, c.titles[i]) << c.number;
    EXPECT_EQ(m[0].text.rfind(c.firstWords, 0), 0u) << m[0].text;
    // The system's text must appear in either the first or the last message.
    EXPECT_NE((m.back().text + m[0].text).find("what the system said"), std::string::npos) << c.number;
  }
  // The refused case says how to go on and names the error.
  const auto refused = SocketErrorMessages(ECONNREFUSED, "Connection refused", false, 1001);
  // 111 is ECONNREFUSED's value on Linux, so this expectation holds only there.
  EXPECT_EQ(refused[1].text, "Restart Corvalle to connect correctly.\r\nError  111\r\nConnection refused");
  // A port the player may not open points him to one that works.
  EXPECT_NE(SocketErrorMessages(EACCES, "", true, 80)[0].text.find("1024 or higher"), std::string::npos);
  EXPECT_EQ(SocketErrorMessages(ECONNRESET, "", true, 1)[1].text,
            "That means somebody got bumped off line.\r\nAnd VEXOR had absolutely nothing to do with it!");
}

}  // namespace
}  // namespace cv
