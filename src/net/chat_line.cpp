/*
 * Builds outgoing "SY" chat lines and splits a received one into sequence number, sender prefix,
 * kind, icon and body. Only ordinary lines are then searched for an icon command and the quit
 * mark.
 */
#include "chat_line.h"

#include <algorithm>
#include <cctype>

#include "engine/text.h"
#include "protocol.h"

namespace cv {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::string ChatLineText(int seq, std::string_view text) {
  return "SY " + LeadingSpaceNumber(seq) + "#" + std::string(text);
}

ChatLine RecognizeChatLine(std::string_view line) {
  ChatLine c;
  line = line.substr(0, line.find(kLineEnd));
  std::string_view text = line.size() > 3 ? line.substr(3) : std::string_view{};
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
    // The number stands between the third character and the '#'; one that cannot be read gives 0.
    c.seq = ReadSpacedNumber(line.substr(std::min<size_t>(3, hash), hash - std::min<size_t>(3, hash))).value_or(0);
    text = line.substr(hash + 1);
  }
  text = Trim(text);
  c.busy = text == kBusyNotice;
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    // The prefix takes the colon and the character after it, so "Ann: hi" gives "Ann: " and "hi".
    const size_t end = std::min(colon + 2, text.size());
    c.prefix = text.substr(0, end);
    if (c.prefix.starts_with("$-QZ:")) c.prefix = "QZ: ";
    text = text.substr(end);
  }
  // The first test that matches wins; "<SLAP>" counts only as the whole body, while "<SMACK>"
  // counts as any start.
  if (StartsWithNoCase(text, "HTTP"))
    c.kind = ChatLine::Kind::WebAddress;
  else if (StartsWithNoCase(text, "KUMVO"))
    c.kind = ChatLine::Kind::Dropped;
  else if (StartsWithNoCase(text, "WAV "))
    c.kind = ChatLine::Kind::Sound;
  else if (StartsWithNoCase(text, "<SMACK>") || (text.size() == 6 && StartsWithNoCase(text, "<SLAP>")))
    c.kind = ChatLine::Kind::Slap;
  if (c.kind != ChatLine::Kind::Shown) {
    c.text = text;
    return c;
  }
  if (StartsWithNoCase(text, "ICO ")) {
    const size_t bang = text.find('!');
    // Without a '!' the whole rest is the icon name and the body is empty.
    c.icon = text.substr(4, bang == std::string_view::npos ? std::string_view::npos : bang - 4);
    text = bang == std::string_view::npos ? std::string_view{} : text.substr(bang + 1);
  }
  if (text.ends_with("Quit!^")) {
    text.remove_suffix(1);
    c.quit = true;
  }
  c.text = text;
  return c;
}

}  // namespace cv
