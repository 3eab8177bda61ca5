#pragma once
#include <QColor>
#include <QImage>
#include <QSize>

namespace artgen {

// The building fronts drawn round the piles, 1001..1004: a column (44 x 426, stands
// with its top at y 56, so the captions under it clear the last Tableau row), the stairs (820 x 118, top at y 486) and the entablature with
// its pediment (830 x 140, top at y -80, so its lowest 60 rows show). Designed at those
// sizes and drawn at `size` (the design size when it is empty).
enum class StructurePart { Column, Stairs, Top };
QSize StructureSize(StructurePart part);
QImage DrawStructure(int number, StructurePart part, QSize size = QSize());

// What a structure is built of: its surface, and the tone of its light and shadow.
// Making it takes most of a drawing's time, so who draws often keeps it.
struct StructureMaterial {
  QImage surface;
  QColor edge;
};
StructureMaterial MaterialOf(int number);
QImage DrawStructure(const StructureMaterial& material, int number, StructurePart part, QSize size);

}  // namespace artgen
