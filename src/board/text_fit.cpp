#include "board/text_fit.h"

#include <algorithm>

namespace cv {
namespace {

// The largest size in [lo, hi] that fits, 0 when none is found. Bisection assumes that
// smaller type fits at least as well; whatever it returns has been seen to fit.
int LargestFitting(int lo, int hi, const std::function<bool(int)>& fits) {
  if (fits(hi)) return hi;
  if (lo == hi || !fits(lo)) return 0;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace

TextFit FitText(int wanted, int smallest, const FitsAt& fits) {
  smallest = std::max(1, smallest);
  wanted = std::max(wanted, smallest);
  for (const bool breakWords : {false, true})
    if (const int size = LargestFitting(smallest, wanted, [&](int s) { return fits(s, breakWords); }))
      return {size, breakWords};
  return {smallest, true};
}

}  // namespace cv
