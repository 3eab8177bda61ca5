#pragma once
// Choosing the type size at which a label's text stands whole inside its box.
#include <functional>

namespace cv {

// How a text is drawn in its box.
struct TextFit {
  int pixelSize = 0;
  bool breakWords = false;  // lines may break inside a word that is wider than the box
  friend bool operator==(const TextFit&, const TextFit&) = default;
};

// Whether the text, drawn at that pixel size, fits its box.
using FitsAt = std::function<bool(int pixelSize, bool breakWords)>;

// The largest size from `wanted` down to `smallest` at which the text fits with lines
// broken between words; failing that, the largest at which it fits with lines broken
// anywhere; failing that too, `smallest` with lines broken anywhere. A `wanted` below
// `smallest` is raised to it: smaller type would not be read.
TextFit FitText(int wanted, int smallest, const FitsAt& fits);

}  // namespace cv
