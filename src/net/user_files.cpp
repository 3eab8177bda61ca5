/*
 * Finds files in the user folders under the program folder from names that came from outside.
 * Every name passes IsSafeFileName before it is joined to a folder. FindUserFile tries the exact
 * name first and then scans FolderFileNames for a match that ignores case. Each candidate must
 * pass StaysInside, which resolves links and requires a regular file whose real parent is the
 * folder itself.
 */
#include "user_files.h"

#include <algorithm>
#include <filesystem>

#include "chat_case.h"

namespace cv {
namespace fs = std::filesystem;
namespace {

// True when the file, links followed, lies directly inside the folder.
bool StaysInside(const fs::path& file, const fs::path& folder) {
  // canonical fails on a path that does not exist, so a missing file gives false here rather than
  // an exception.
  std::error_code ec;
  const fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  const fs::path home = fs::canonical(folder, ec);
  // Comparing the resolved parent with the resolved folder rejects a link pointing elsewhere as
  // well as a file in a subfolder.
  return !ec && real.parent_path() == home && fs::is_regular_file(real, ec);
}

}  // namespace

std::string UserFolderPath(const std::string& appPath, UserFolder folder) {
  switch (folder) {
    case UserFolder::Icons:
      return appPath + "/user/Icons/";
    case UserFolder::Sounds:
      return appPath + "/user/Sounds/";
    case UserFolder::User:
      break;
  }
  // User gets the base folder.
  return appPath + "/user/";
}

bool IsSafeFileName(std::string_view name) {
  // The leading-dot test also refuses "." and "..".
  if (name.empty() || name.size() > 255 || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos || name.find_first_of("/\\:") != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

std::optional<std::string> FindUserFile(const std::string& appPath, UserFolder folder, std::string_view name) {
  if (!IsSafeFileName(name)) return std::nullopt;
  const std::string dir = UserFolderPath(appPath, folder);
  const fs::path exact = fs::path(dir) / std::string(name);
  // The exact spelling is tried first, so a file whose case matches wins over one that only
  // matches ignoring case.
  if (StaysInside(exact, dir)) return exact.string();
  // FolderFileNames returns sorted names, so when several names differ only in case, the first in
  // byte order is returned.
  for (const std::string& file : FolderFileNames(dir))
    if (EqualsNoCase(file, name) && StaysInside(fs::path(dir) / file, dir)) return (fs::path(dir) / file).string();
  return std::nullopt;
}

std::vector<std::string> FolderFileNames(const std::string& folderPath) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overloads end the loop on the first failure instead of throwing; a missing
  // folder yields an empty list.
  for (fs::directory_iterator it(folderPath, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Names are filtered by the same check FindUserFile applies, so every listed name can be
    // looked up again.
    if (IsSafeFileName(name) && it->is_regular_file(ec)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace cv
