#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// Cuts the bytes of each connection into complete lines, holding a partial line
// until its end arrives. A line longer than kMaxLine is dropped; the connection goes on.
class LineFramer {
 public:
  static constexpr size_t kConnections = 5;
  static constexpr size_t kMaxLine = 64 * 1024;

  // The complete lines of this read, in order, each with its line end.
  std::vector<std::string> Feed(int connection, std::string_view bytes);
  bool Holding(int connection) const;
  void Clear();

 private:
  struct Holder {
    std::string partial;
    bool dropping = false;  // inside an over-long line: skip to its end
  };
  std::array<Holder, kConnections> held_{};
};

}  // namespace cv
