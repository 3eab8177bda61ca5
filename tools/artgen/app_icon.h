#pragma once
#include <QImage>
#include <vector>

#include "outputs.h"

namespace artgen {

// The program's icon for the desktop menus: two fanned cards on a green baize tile.
QImage DrawAppIcon(int size);
// The icon in the sizes of the hicolor theme, named "NxN/apps/corvalle.png".
std::vector<NamedImage> AppIcons();

}  // namespace artgen
