// The bytes of a connection, cut anywhere, come out as the lines they hold: in order,
// each whole and once, none longer than the limit, and each connection on its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string>
#include <string_view>

#include "check.h"
#include "net/line_framer.h"
#include "net/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  FuzzedDataProvider in(data, size);
  LineFramer framer;
  // What each connection has received since its last line end, as the lines should be cut.
  std::array<std::string, LineFramer::kConnections> open{};
  int longRuns = 0;  // runs of bytes near the line limit are few, to keep each input quick
  for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
    const int connection = in.ConsumeIntegralInRange<int>(-1, LineFramer::kConnections);
    std::string bytes = in.ConsumeIntegralInRange<int>(0, 15) == 0 && ++longRuns <= 2
                            ? std::string(in.ConsumeIntegralInRange<size_t>(60, 70) * 1024, 'x')
                            : in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, 64));
    if (in.ConsumeBool()) bytes += kLineEnd;
    if (in.ConsumeBool()) {
      framer.Clear();
      open = {};
    }
    const std::vector<std::string> lines = framer.Feed(connection, bytes);
    if (connection < 0 || connection >= static_cast<int>(LineFramer::kConnections)) {
      fuzz::Require(lines.empty(), "lines from a connection that does not exist");
      continue;
    }
    // The model keeps every byte since the last line end, and at the line end lets the
    // line through when it is not longer than the limit.
    std::vector<std::string> expected;
    std::string& held = open[connection];
    for (std::string_view rest = bytes; !rest.empty();) {
      const size_t end = rest.find(kLineEnd);
      held += rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (end == std::string_view::npos) break;
      if (held.size() <= LineFramer::kMaxLine + 1) expected.push_back(held);
      held.clear();
    }
    fuzz::Require(lines == expected, "lines cut other than at their line ends");
    for (const std::string& line : lines)
      fuzz::Require(line.size() <= LineFramer::kMaxLine + 1 && line.find(kLineEnd) == line.size() - 1,
                    "a line too long or not ending at its one line end");
    fuzz::Require(framer.Holding(connection) == !held.empty(), "a partial line lost or invented");
  }
  return 0;
}
