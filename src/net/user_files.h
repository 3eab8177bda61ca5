#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// The folders of the program folder that hold what the players exchange.
enum class UserFolder { User, Icons, Sounds };

// AppPath + "/user/", "/user/Icons/" or "/user/Sounds/".
std::string UserFolderPath(const std::string& appPath, UserFolder folder);

// A file name that came from the other side or from a record file may only name a file
// of its own folder: no path separator, no "..", no leading dot, no control character,
// not empty and not over 255 bytes.
bool IsSafeFileName(std::string_view name);

// The file of that name in the folder, when the name is safe and such a regular file is
// there (its name matched ignoring case, as a player naming it would expect) and it does
// not lead out of the folder by a link.
std::optional<std::string> FindUserFile(const std::string& appPath, UserFolder folder, std::string_view name);

// The names of the regular files of a folder with safe names; none when it is missing.
std::vector<std::string> FolderFileNames(const std::string& folderPath);

}  // namespace cv
