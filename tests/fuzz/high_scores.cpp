// The high-score table: lines decoded, a score entered, and the start-up repair.
#include "check.h"
#include "records/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  std::vector<HighScoreRec> table;
  // At most kHighScoreCount whole records are decoded, and a trailing partial record is ignored.
  for (size_t at = 0; at + kHighScoreRecSize <= size && table.size() < kHighScoreCount; at += kHighScoreRecSize)
    table.push_back(DecodeHighScoreRec(std::span(data + at, kHighScoreRecSize)));
  if (!table.empty()) {
    // The last record is copied before the insert because the insert reorders the table.
    const HighScoreRec entry = table.back();
    const int place = InsertHighScore(table, entry);
    fuzz::Require(table.size() == kHighScoreCount, "the table keeps its length");
    // A place of zero passes unchecked. Otherwise it counts from one, so the entry must sit at
    // index place - 1.
    fuzz::Require(place == 0 || table[place - 1] == entry, "the entry stands at its place");
  }
  fuzz::RequireRepairSettles(CheckHighScoresFile, data, size);
  return 0;
}
