#pragma once
// How the board fills the window: the whole of it, as large as the window allows.
#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

#include "board/layout.h"

namespace cv {

// The part of the scene the window shows at least: the board surface as far right as
// its elements reach (the logo's overhang aside) and, above its top edge, the
// structure's top picture (the building's roof), which would otherwise be cut.
// `pictures` are where the pictures drawn on the board reach, which may be beyond their
// places (the structure's stairs below the board's bottom edge): they show whole from
// top to bottom, and across as far as the board surface goes.
QRect ShownBoard(const BoardLayout& layout, const std::vector<QRect>& pictures = {});

// The largest scale at which `shown` fits whole into `room`; 0 when either is empty.
double FitScale(QSize room, QSize shown);

// Whether the narrow board's layout suits a window with `room` for the board better than
// the wide one: its board comes out larger there (at the same size the wide one keeps
// its room beside the piles).
bool NarrowSuits(QSize room, QSize narrowShown, QSize wideShown);

// The large logo at its place shows whole in the `visible` part of the board; else the
// small one stands there.
bool LargeLogoShows(const QRectF& visible, const QRect& largeLogo);

}  // namespace cv
