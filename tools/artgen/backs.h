#pragma once
#include <QImage>

namespace artgen {

constexpr int kBackDesigns = 9;

// Library back design 0..8, each in harmony with its companion colour; designed at
// 71 x 96 and drawn at `size`.
QImage DrawBack(int design, QSize size = QSize(71, 96));
// The game's own back with its logo; its outer ring is left clear so the deck colour
// shows round it.
QImage DrawBuiltinBack(QSize size = QSize(71, 96));

}  // namespace artgen
