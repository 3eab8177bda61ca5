// A network score file: its records decoded, and the repair on opening.
#include "check.h"
#include "records/net_rec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  std::vector<uint8_t> rec(data, data + std::min(size, kNetRecSize));
  rec.resize(kNetRecSize, 0);
  const NetScoreRec r = DecodeNetScoreRec(rec);
  const NetScoreRec again = DecodeNetScoreRec(EncodeNetScoreRec(r));
  fuzz::Require(again.name == r.name && again.avatar == r.avatar && again.entries == r.entries, "net record round trip");
  fuzz::RequireRepairSettles(CheckNetScoresFile, data, size);
  return 0;
}
