#pragma once
#include <string>

namespace cv {

// The result of bringing a chosen picture into the user folder for Add_Avatars.
struct AvatarImport {
  std::string file;   // the bare file name now in the user folder; "" on failure
  std::string error;  // why it failed, for the player; "" on success
};

// A picture already in the user folder is taken as it is; one from elsewhere is copied
// there under its own name, replacing a file of that name (written beside it first and
// then renamed, so a failed copy leaves the old picture whole). The name must fit the
// network record's 50 Latin-1 characters and be a name the avatar may later be read by.
AvatarImport ImportAvatar(const std::string& chosenPath, const std::string& appPath);

}  // namespace cv
