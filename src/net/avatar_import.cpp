/*
 * Brings a picture the player chose into the user folder under its bare name. It first checks that
 * the name fits the network record's picture field and carries a picture extension.
 */
#include "avatar_import.h"

#include <filesystem>

#include "chat_case.h"
#include "engine/text.h"
#include "user_files.h"

namespace cv {
namespace fs = std::filesystem;

namespace {
constexpr size_t kRecordPictureSize = 50;  // the picture field of the network record

// The user folder also holds the network score files and the stored chat texts: only a
// picture's name may replace a file there.
bool HasPictureExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = name.substr(dot);
  return EqualsNoCase(ext, ".jpg") || EqualsNoCase(ext, ".gif") || EqualsNoCase(ext, ".bmp");
}

}  // namespace

AvatarImport ImportAvatar(const std::string& chosenPath, const std::string& appPath) {
  const fs::path chosen(chosenPath);
  const std::string bare = chosen.filename().string();
  // The length is measured after conversion to Latin-1, one byte per character, as the record
  // holds it.
  if (!IsSafeFileName(bare) || !IsLatin1Text(bare) || ToLatin1(bare).size() > kRecordPictureSize)
    return {"", "The picture's file name cannot be kept for your opponent: use a name of at most " +
                    std::to_string(kRecordPictureSize) + " plain characters, not beginning with a dot."};
  if (!HasPictureExtension(bare)) return {"", "Only a JPG, GIF or BMP picture can stand for your opponent."};
  const fs::path folder = UserFolderPath(appPath, UserFolder::User);
  std::error_code ec;
  // If the comparison fails, ec is set and the result counts as a different folder, so the file is
  // copied.
  if (fs::equivalent(chosen.parent_path(), folder, ec)) {
    if (!fs::is_regular_file(chosen, ec)) return {"", "The picture " + chosenPath + " cannot be found."};
    return {bare, ""};
  }
  const fs::path target = folder / bare;
  const fs::path fresh = folder / ("~" + bare + ".new");
  // The copy goes first to "~name.new", and only a successful copy is renamed over the target. On
  // any failure the partial file is removed and the system's message is returned.
  fs::copy_file(chosen, fresh, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(fresh, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(fresh, ignored);
    return {"", ec.message()};
  }
  return {bare, ""};
}

}  // namespace cv
