#include "avatar_picture.h"

#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace cv {

std::optional<AvatarPicture> LoadAvatarPicture(const QString& path, TwipSize box) {
  QImageReader reader(path);
  QSize natural = reader.size();
  QImage whole;
  if (!natural.isValid()) {
    // Some formats tell their size only once read.
    whole = reader.read();
    natural = whole.size();
  }
  const std::optional<TwipSize> size = AvatarSize(box, natural.width(), natural.height());
  if (!size) return std::nullopt;
  const QSize shown(std::max(1, TwipsToPixels(size->width)), std::max(1, TwipsToPixels(size->height)));
  if (whole.isNull()) {
    // Decoded straight at the shown size: a huge picture never needs its full memory.
    reader.setScaledSize(shown);
    whole = reader.read();
    if (whole.isNull()) return std::nullopt;
  }
  if (whole.size() != shown) whole = whole.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return AvatarPicture{QPixmap::fromImage(whole), *size};
}

}  // namespace cv
