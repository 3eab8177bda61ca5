#pragma once
// A program folder of its own for each test: Data/ with a fresh player file, user/.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/fresh_players.h"

namespace cv::test {

class TempHome {
 public:
  static constexpr std::string_view kPrefix = "corvalle-records-";

  TempHome() {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    RemoveOrphans(temp);
    // The owner's process number in the name lets a later run remove what a test
    // killed or crashed before its teardown left behind.
    std::string pattern = (temp / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    path = mkdtemp(pattern.data());
    std::filesystem::create_directories(path + "/Data");
    std::filesystem::create_directories(path + "/user");
    EXPECT_EQ(WriteFreshPlayersFile(path + "/Data/players.sav"), "");
  }
  ~TempHome() {
    std::error_code ec;
    std::filesystem::permissions(path + "/Data", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path, ec);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  std::string Data(const std::string& file) const { return path + "/Data/" + file; }

  // Removes the homes in `temp` whose test process no longer runs.
  static void RemoveOrphans(const std::filesystem::path& temp) {
    std::error_code ec;
    std::vector<std::filesystem::path> orphans;  // removed after the listing, which removing would disturb
    for (const auto& entry : std::filesystem::directory_iterator(temp, ec)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(kPrefix)) continue;
      const std::string_view rest = std::string_view(name).substr(kPrefix.size());
      pid_t owner = 0;
      const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
      if (err != std::errc() || end == rest.data() || *end != '-' || owner <= 0) continue;
      if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
      orphans.push_back(entry.path());
    }
    for (const auto& orphan : orphans) std::filesystem::remove_all(orphan, ec);
  }

  std::string path;
};

inline std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void SetFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Hand-built little-endian fields for golden bytes.
inline void Le16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
inline void Le32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Text(std::vector<uint8_t>& b, size_t at, size_t size, const std::string& s) {
  for (size_t i = 0; i < size; ++i) b[at + i] = static_cast<uint8_t>(i < s.size() ? s[i] : ' ');
}

}  // namespace cv::test
