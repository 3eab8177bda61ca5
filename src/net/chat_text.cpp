/*
 * Text helpers for the chat: appending to the transcript with a length cut counted in UTF-8
 * characters, making received Latin-1 text displayable, and checking whether a text is a plain web
 * address fit to offer as a link.
 */
#include "chat_text.h"

#include <algorithm>

#include "chat_case.h"
#include "engine/text.h"

namespace cv {
namespace {

// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharCount(std::string_view utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The last n characters of a UTF-8 text.
std::string_view LastChars(std::string_view utf8, size_t n) {
  size_t at = utf8.size();
  // Stopping on a start byte means the cut never splits a character.
  for (size_t seen = 0; at > 0 && seen < n;) {
    --at;
    if (!IsContinuationByte(utf8[at])) ++seen;
  }
  return utf8.substr(at);
}

bool IsAddressChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

}  // namespace

std::string AppendToTranscript(std::string_view transcript, std::string_view line) {
  std::string out;
  out.reserve(transcript.size() + kCrLf.size() + line.size());
  out.append(transcript).append(kCrLf).append(line);
  // A transcript reaching 4010 characters keeps its last 3700.
  if (CharCount(out) > kTranscriptLimit) return std::string(LastChars(out, kTranscriptKeep));
  return out;
}

std::string ReceivedForDisplay(std::string_view latin1) {
  // Latin-1 has one byte per character, so this byte cut is a character cut.
  std::string shown(latin1.substr(0, kShownTextLimit));
  for (char& c : shown) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) c = ' ';
  }
  if (latin1.size() > kShownTextLimit) shown += "...";
  return FromLatin1(shown);
}

std::string WebLinkTarget(std::string_view text) {
  text = Trim(text);
  size_t hostAt = 0;
  if (HasPrefixNoCase(text, "http://"))
    hostAt = 7;
  else if (HasPrefixNoCase(text, "https://"))
    hostAt = 8;
  else
    return "";
  if (text.size() > 2000 || !std::all_of(text.begin(), text.end(), IsAddressChar)) return "";
  // The host runs from after the scheme to the first '/', '?' or '#', or to the end.
  const std::string_view host = text.substr(hostAt, text.find_first_of("/?#", hostAt) - hostAt);
  if (host.empty() || host.find('@') != std::string_view::npos || host.front() == ':') return "";
  return std::string(text);
}

}  // namespace cv
