#pragma once
#include <QImage>

namespace artgen {

enum class FaceStyle { Standard, Steel, Tile };

// One card face, designed at 71 x 96 and drawn at `size`; suit 1..4 (clubs, diamonds,
// hearts, spades), value 1..13.
QImage DrawFace(FaceStyle style, int suit, int value, QSize size = QSize(71, 96));
// The 927 x 394 sheet: 13 columns (Ace..King) by 4 rows (clubs..spades), from x = 1.
QImage DrawFaceSheet(FaceStyle style);

}  // namespace artgen
