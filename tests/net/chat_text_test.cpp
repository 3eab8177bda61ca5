/*
 * Checks the chat text rules: AppendToTranscript adds each line after a CRLF and trims by
 * characters, ReceivedForDisplay blanks control characters and shortens long text, and
 * WebLinkTarget offers only well-formed plain http and https addresses.
 */
#include "net/chat_text.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

TEST(Transcript, GrowsByLinesUntilOver4000ThenKeepsTheLast3700Characters) {
  EXPECT_EQ(AppendToTranscript("", "Ann: hi"), "\r\nAnn: hi");
  EXPECT_EQ(AppendToTranscript("\r\nAnn: hi", "Bo: yo"), "\r\nAnn: hi\r\nBo: yo");

  // 3990 + 2 for the CRLF + 8 = 4000, which is not over the limit, so nothing is cut.
  const std::string full(3990, 'a');
  EXPECT_EQ(AppendToTranscript(full, "12345678").size(), 4000u);  // exactly at the limit: kept whole
  // 3990 + 2 + 108 = 4100 is over the limit, so the last 3700 are kept: 3590 a's, the CRLF at
  // 3590, then the b's from 3592.
  const std::string cut = AppendToTranscript(full, std::string(108, 'b'));  // 4100
  ASSERT_EQ(cut.size(), 3700u);
  EXPECT_EQ(cut.substr(3592), std::string(108, 'b'));
  EXPECT_EQ(cut.substr(3590, 2), "\r\n");
}

// 3000 é + 2 + 1098 = 4100 characters. The kept 3700 are the 1100 of the line and 2600 é, which is
// 5200 bytes, and each é stays whole.
TEST(Transcript, CountsCharactersNotBytesAndNeverSplitsOne) {
  // "é" is two bytes; 3000 of them plus a line of 1100 is 4100 characters.
  std::string accents;
  for (int i = 0; i < 3000; ++i) accents += "\u00e9";
  const std::string cut = AppendToTranscript(accents, std::string(1098, 'x'));
  EXPECT_EQ(cut.substr(cut.size() - 1098), std::string(1098, 'x'));
  const std::string head = cut.substr(0, cut.size() - 1100);
  ASSERT_EQ(head.size(), 2u * 2600u);
  for (size_t i = 0; i < head.size(); i += 2) ASSERT_EQ(head.substr(i, 2), "\u00e9") << i;
}

// Latin-1 bytes are converted. Carriage return, tab, escape, 0x7f and 0x85 each become one blank,
// and markup stays literal. Text longer than kShownTextLimit is cut to the limit plus "...", while
// text exactly at the limit stays whole.
TEST(ReceivedText, ShownPlainWithControlsBlankedAndLongLinesShortened) {
  EXPECT_EQ(ReceivedForDisplay("J\xfcrgen: <b>hi</b> &amp;"), "J\u00fcrgen: <b>hi</b> &amp;");  // as it came, no markup
  EXPECT_EQ(ReceivedForDisplay("a\rb\tc\x1b[2Jd\x7f\x85"), "a b c [2Jd  ");
  const std::string shown = ReceivedForDisplay(std::string(100000, 'z'));
  EXPECT_EQ(shown, std::string(kShownTextLimit, 'z') + "...");
  EXPECT_EQ(ReceivedForDisplay(std::string(kShownTextLimit, 'z')), std::string(kShownTextLimit, 'z'));
}

// Surrounding blanks are trimmed and the scheme's case is kept. A missing or empty host, user
// information, a space, a quote, an angle bracket, a control byte, a non-ASCII byte or any other
// scheme gives "".
TEST(WebLink, OnlyPlainHttpAndHttpsAddressesAreOffered) {
  const struct {
    const char* text;
    const char* offered;
  } cases[] = {
      {"http://example.org", "http://example.org"},
      {"HTTPS://example.org/a?b=c#d", "HTTPS://example.org/a?b=c#d"},
      {"  http://example.org:8080/x  ", "http://example.org:8080/x"},
      {"HTTP", ""},
      {"http://", ""},
      {"http:///etc/passwd", ""},
      {"httpx://example.org", ""},
      {"HTTPfile:///etc/passwd", ""},
      {"http://bank.example@evil.example/", ""},
      {"http://example.org/a b", ""},
      {"http://example.org/\"onclick", ""},
      {"http://example.org/<script>", ""},
      {"http://example.org/\x01", ""},
      {"http://exa\xe9mple.org", ""},
      {"http://:80/", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WebLinkTarget(c.text), c.offered);
  }
  // A well-formed address of over 3000 characters is still refused by its length.
  EXPECT_EQ(WebLinkTarget("http://example.org/" + std::string(3000, 'a')), "");
}

}  // namespace
}  // namespace cv
