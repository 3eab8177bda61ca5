#pragma once
// Temporary folders named PREFIX<pid>-XXXXXX by their process, and removed by a later
// one when that process has ended without removing them (killed, crashed or ended by
// a fast exit that runs no destructors).
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cv::test {

// A fresh folder in `base`, owned by this process; "" when it cannot be made.
inline std::string MakeOwnedFolder(const std::filesystem::path& base, std::string_view prefix) {
  std::string pattern = (base / (std::string(prefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Removes the folders in `base` named with `prefix` whose process no longer runs.
inline void RemoveOrphans(const std::filesystem::path& base, std::string_view prefix) {
  std::error_code ec;
  std::vector<std::filesystem::path> orphans;  // removed after the listing, which removing would disturb
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    pid_t owner = 0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
    if (err != std::errc() || end == rest.data() + rest.size() || *end != '-' || owner <= 0) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    orphans.push_back(entry.path());
  }
  for (const auto& orphan : orphans) std::filesystem::remove_all(orphan, ec);
}

}  // namespace cv::test
