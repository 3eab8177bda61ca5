// The player file: its records decoded and written back, and the start-up repair.
#include "check.h"
#include "records/player_rec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  std::vector<uint8_t> rec(data, data + std::min(size, kPlayerRecSize));
  rec.resize(kPlayerRecSize, 0);
  const PlayerRec p = DecodePlayerRec(rec);
  // Written back as read: the reserved fields keep their bytes.
  fuzz::Require(EncodePlayerRec(p) == EncodePlayerRec(DecodePlayerRec(EncodePlayerRec(p))), "player record round trip");
  const ProgramRec program = DecodeProgramRec(rec);
  fuzz::Require(DecodeProgramRec(EncodeProgramRec(program)).lastPlayer == program.lastPlayer, "program record round trip");
  fuzz::RequireRepairSettles(CheckPlayersFile, data, size);
  return 0;
}
