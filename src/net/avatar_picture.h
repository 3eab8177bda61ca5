#pragma once
#include <QPixmap>
#include <QString>
#include <optional>

#include "avatar.h"

namespace cv {

// An avatar picture read at the size it is shown, and that size in twips.
struct AvatarPicture {
  QPixmap pixmap;
  TwipSize size;
};

// The picture file fitted to the avatar box. None when the file is missing, damaged or
// no picture: the caller keeps what it shows.
std::optional<AvatarPicture> LoadAvatarPicture(const QString& path, TwipSize box);

}  // namespace cv
