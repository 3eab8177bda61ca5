// Saved games and undo records (GameRec), the kept game, and the start-up repair.
#include "check.h"
#include "engine/game_rec.h"
#include "engine/invariants.h"
#include "records/resume_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  GameRecBytes image{};
  std::copy(data, data + std::min(size, image.size()), image.begin());
  const GameRec rec = DecodeGameRec(image);
  // What a restore does before it lets a position on the board.
  GameState probe;
  LoadGameRec(rec, probe);
  CheckPosition(probe);
  fuzz::Require(DecodeGameRec(EncodeGameRec(rec)).position.Turn == rec.position.Turn, "game record round trip");
  (void)DecodeResumeRec(std::vector<uint8_t>(data, data + size));
  fuzz::RequireRepairSettles(CheckSavedGamesFile, data, size);
  return 0;
}
