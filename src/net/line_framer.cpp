/*
 * Splits each connection's incoming bytes into complete lines, keeping one partial line per
 * connection between calls so a line split across reads is joined before it is returned; Clear
 * forgets all held data.
 */
#include "line_framer.h"

#include "protocol.h"

namespace cv {

std::vector<std::string> LineFramer::Feed(int connection, std::string_view bytes) {
  std::vector<std::string> lines;
  if (connection < 0 || connection >= static_cast<int>(kConnections)) return lines;
  Holder& h = held_[connection];
  while (!bytes.empty()) {
    const size_t end = bytes.find(kLineEnd);
    const std::string_view piece = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
    bytes.remove_prefix(piece.size());
    if (!h.dropping) {
      // The +1 counts the line end, so kMaxLine characters plus their end still fit; anything
      // longer is discarded up to its end.
      if (h.partial.size() + piece.size() > kMaxLine + 1) {
        h.partial.clear();
        h.dropping = true;
      } else {
        h.partial += piece;
      }
    }
    // No line end yet: the piece stays held for the next Feed.
    if (end == std::string_view::npos) break;
    if (!h.dropping) lines.push_back(std::move(h.partial));
    h.partial.clear();
    // After an end, even of a dropped line, the next line starts fresh.
    h.dropping = false;
  }
  return lines;
}

bool LineFramer::Holding(int connection) const {
  return connection >= 0 && connection < static_cast<int>(kConnections) &&
         (!held_[connection].partial.empty() || held_[connection].dropping);
}

void LineFramer::Clear() { held_ = {}; }

}  // namespace cv
