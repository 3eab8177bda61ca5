/*
 * Builds the list of generated pictures with their relative output paths, and writes an image in
 * the format its extension names. FolderPictures creates every image at once, in a fixed order:
 * twelve structure parts, six seeded backgrounds, the avatar, then one icon per emoticon name and
 * per extra icon name.
 */
#include "folder.h"

#include <QFile>

#include "gif.h"
#include "icons.h"
#include "structures.h"
#include "textures.h"

namespace artgen {

std::vector<NamedImage> FolderPictures() {
  std::vector<NamedImage> out;
  const struct {
    char letter;
    StructurePart part;
  } parts[] = {{'c', StructurePart::Column}, {'s', StructurePart::Stairs}, {'t', StructurePart::Top}};
  // Each number gives three entries, such as Data/1001c.dat, Data/1001s.dat and Data/1001t.dat.
  for (int n = 1001; n <= 1004; ++n)
    for (const auto& [letter, part] : parts) out.push_back({QString("Data/%1%2.dat").arg(n).arg(letter), DrawStructure(n, part)});
  out.push_back({"backgrounds/MarbleGrey.gif", Marble(384, 384, QColor(176, 178, 180), QColor(128, 130, 136), 11)});
  out.push_back({"backgrounds/MarbleTan.gif", Marble(384, 384, QColor(206, 180, 140), QColor(160, 124, 86), 12)});
  out.push_back({"backgrounds/Wood.gif", WoodGrain(384, 384, QColor(160, 104, 56), QColor(112, 66, 30), 13)});
  out.push_back({"backgrounds/Felt.gif", Felt(128, 128, QColor(30, 100, 56), 14)});
  out.push_back({"backgrounds/Slate.jpg", Slate(256, 256, 15)});
  out.push_back({"backgrounds/Parquet.bmp", Parquet(256, 256, 16)});
  out.push_back({"user/QZ.jpg", DrawAvatar()});
  for (const QString& name : EmoticonNames()) out.push_back({"user/Icons/" + name + ".gif", DrawEmoticon(name)});
  for (const QString& name : ExtraIconNames()) out.push_back({"user/Icons/" + name + ".gif", DrawExtraIcon(name)});
  return out;
}

// Matches the extension ignoring case. GIF output fails if the file will not open or nothing is
// written. JPEG (quality 92) and BMP are flattened to RGB32 first. Any other name, including the
// .dat parts, is written as PNG data.
bool SaveImage(const QImage& image, const QString& path) {
  const QString lower = path.toLower();
  if (lower.endsWith(".gif")) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(EncodeGif(image)) > 0;
  }
  if (lower.endsWith(".jpg")) return image.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92);
  if (lower.endsWith(".bmp")) return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
  return image.save(path, "PNG");
}

}  // namespace artgen
