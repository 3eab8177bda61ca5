/*
 * Keeps an unfinished local game across a program close in a per-player resume file and offers it
 * back at the next start. The record has a fixed layout of magic, version, game record, flags,
 * counters and match state, closed by a checksum over all the bytes before it. It is written whole
 * through ReplaceFileWith. Decoding rejects a wrong size, magic, version or checksum, then any
 * value a resumed game could not use, checking the position on a scratch GameState.
 * KeepGameOnClose writes or removes the file; OfferKeptGame reads it and, when the player agrees,
 * replays it through the undo file.
 */
#include "resume_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bytes.h"
#include "engine/invariants.h"
#include "record_file.h"
#include "records.h"
#include "show_position.h"

namespace cv {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[] = "CVRESUME";
constexpr int16_t kVersion = 1;
// Each offset follows the field before it: 16-bit fields take 2 bytes, the elapsed seconds and the
// checksum take 4, so kResumeSize is kSumAt plus 4.
constexpr size_t kMagicSize = 8, kVersionAt = 8, kGameAt = 10, kStockUpAt = kGameAt + kGameRecSize,
                 kTurnCountAt = kStockUpAt + 2, kElapsedAt = kTurnCountAt + 2, kPlayerAt = kElapsedAt + 4,
                 kMatchOnAt = kPlayerAt + 2, kMatchPointsAt = kMatchOnAt + 2, kSumAt = kMatchPointsAt + 2,
                 kResumeSize = kSumAt + 4;
// Booleans are stored as -1 for true and 0 for false; decoding rejects any other value.
constexpr int16_t kTrue = -1;

// FNV-1a: enough to tell a damaged or cut file from a whole one.
uint32_t Checksum(std::span<const uint8_t> b) {
  uint32_t h = 2166136261u;
  for (uint8_t c : b) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

std::vector<uint8_t> EncodeResumeRec(const ResumeRec& rec) {
  std::vector<uint8_t> b(kResumeSize, 0);
  // Only the eight letters are written, not the string's terminating zero.
  std::copy_n(kMagic, kMagicSize, b.begin());
  Put16(b, kVersionAt, kVersion);
  const GameRecBytes game = EncodeGameRec(rec.position);
  std::copy(game.begin(), game.end(), b.begin() + kGameAt);
  Put16(b, kStockUpAt, rec.StockUp ? kTrue : 0);
  Put16(b, kTurnCountAt, rec.TurnCount);
  Put32(b, kElapsedAt, static_cast<uint32_t>(rec.ElapsedSeconds));
  Put16(b, kPlayerAt, rec.PlayerRecord);
  Put16(b, kMatchOnAt, rec.MatchOn ? kTrue : 0);
  Put16(b, kMatchPointsAt, rec.MatchPoints);
  // The checksum covers every byte before kSumAt and fills the record's last four bytes.
  Put32(b, kSumAt, Checksum(std::span(b).first(kSumAt)));
  return b;
}

std::optional<ResumeRec> DecodeResumeRec(const std::vector<uint8_t>& b) {
  if (b.size() != kResumeSize || !std::equal(kMagic, kMagic + kMagicSize, b.begin()) ||
      Get16(b, kVersionAt) != kVersion || Get32(b, kSumAt) != Checksum(std::span(b).first(kSumAt)))
    return std::nullopt;
  ResumeRec rec;
  GameRecBytes game{};
  std::copy_n(b.begin() + kGameAt, kGameRecSize, game.begin());
  rec.position = DecodeGameRec(game);
  const int16_t stockUp = Get16(b, kStockUpAt), matchOn = Get16(b, kMatchOnAt);
  rec.StockUp = stockUp == kTrue;
  rec.TurnCount = Get16(b, kTurnCountAt);
  rec.ElapsedSeconds = static_cast<int32_t>(Get32(b, kElapsedAt));
  rec.PlayerRecord = Get16(b, kPlayerAt);
  rec.MatchOn = matchOn == kTrue;
  rec.MatchPoints = Get16(b, kMatchPointsAt);

  // The position is loaded into a throwaway state only to read its Turn and to run CheckPosition
  // on it.
  GameState probe;
  LoadGameRec(rec.position, probe);
  const bool flagsSound = (stockUp == 0 || stockUp == kTrue) && (matchOn == 0 || matchOn == kTrue);
  // A match needs at least kMinMatchPoints; without a match the points must be 0.
  const bool matchSound = rec.MatchOn ? rec.MatchPoints >= kMinMatchPoints : rec.MatchPoints == 0;
  if (!flagsSound || !matchSound || (probe.Turn != 1 && probe.Turn != 2) || rec.TurnCount < 1 ||
      rec.ElapsedSeconds < 0 || rec.PlayerRecord < kFirstPlayer || rec.PlayerRecord > kLastPlayer ||
      !CheckPosition(probe).empty())
    return std::nullopt;
  return rec;
}

bool GameWorthKeeping(const Game& g) {
  // Only a game still in progress with player 1 or 2 to move, played locally and not a sample or
  // tutorial, is kept.
  return !g.GameOver && (g.state.Turn == 1 || g.state.Turn == 2) && !g.NetworkGame() && !g.SampleGame &&
         !g.TutorialOn;
}

bool ResumeFile::Write(const ResumeRec& rec) const { return ReplaceFileWith(path_, EncodeResumeRec(rec)); }

ResumeFile::Loaded ResumeFile::Read() const {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return {};
  std::ifstream in(path_, std::ios::binary);
  // Anything longer than a record is damaged; reading stops right after the limit.
  std::vector<uint8_t> bytes;
  char c;
  while (bytes.size() <= kResumeSize && in.get(c)) bytes.push_back(static_cast<uint8_t>(c));
  const auto rec = DecodeResumeRec(bytes);
  if (!rec) return {State::Damaged, {}};
  return {State::Ready, *rec};
}

void ResumeFile::Remove() const {
  std::error_code ec;
  fs::remove(path_, ec);
}

void ResumeFile::SetAside() const {
  std::error_code ec;
  fs::path bad(path_);
  bad.replace_extension(".bad");
  fs::rename(path_, bad, ec);
  // When the rename fails, the damaged file is deleted instead, so it is not offered again.
  if (ec) Remove();
}

ResumeRec CaptureGame(Game& g, const Records& records) {
  ResumeRec rec;
  SaveGameRec(rec.position, g.state, g.ElapsedText());
  rec.StockUp = g.state.StockUp;
  rec.TurnCount = g.state.TurnCount;
  // A negative elapsed time is clamped to 0, because decoding refuses negative values.
  rec.ElapsedSeconds = static_cast<int32_t>(std::max(0L, g.ElapsedSeconds()));
  rec.PlayerRecord = records.players.PlayerRecord;
  rec.MatchOn = records.match.MatchOn;
  rec.MatchPoints = records.match.MatchPoints;
  return rec;
}

bool ResumeGame(Game& g, Records& records, const ResumeRec& rec) {
  Match& match = records.match;
  // Any running match ends first; a match held in the record is restored, and its panels show the
  // current player's entries 1 and 2.
  match.End();
  if (rec.MatchOn) {
    match.MatchOn = true;
    match.MatchPoints = rec.MatchPoints;
    const PlayerRec player = records.players.Read(records.players.PlayerRecord);
    g.table().SetStatusPanel(4, MatchGoalText(rec.MatchPoints));
    Match::ShowProgress(g.table(), player.entries[1], player.entries[2]);
  }
  g.table().ShowMatchPanels(match.MatchOn);

  // Through the scratch undo file, whose first record is this turn's start anyway: the
  // restore then leaves the saved-game file's records as they are.
  GameRec position = rec.position;
  // The game record keeps elapsed time in days: 43200 seconds become 0.5.
  position.elapsed = rec.ElapsedSeconds / 86400.0;
  records.saved.WriteUndoRecord(1, position);
  g.state.TurnCount = rec.TurnCount;
  if (!records.saved.RestoreGame(1, GameFile::Undo, 0)) return false;
  // StockUp is set again only when player 1 is to move, and the position is then redrawn to show
  // it.
  if (rec.StockUp && position.position.Turn == 1) {
    // The local player's turned-up Stock card shows again.
    g.state.StockUp = true;
    ShowPosition(g);
  }
  return true;
}

void KeepGameOnClose(Game& g, const Records& records, bool tutorialWasOn) {
  const int16_t player = records.players.PlayerRecord;
  // With no player, or a record number outside the player range, nothing is kept or removed.
  if (player < kFirstPlayer || player > kLastPlayer) return;
  const ResumeFile file(g.AppPath, player);
  // A game not worth keeping removes any older file, so a stale game is not offered later.
  if (tutorialWasOn || !GameWorthKeeping(g)) {
    file.Remove();
    return;
  }
  if (!file.Write(CaptureGame(g, records)))
    g.platform().MessageBox("The game you left could not be kept in " + file.Path() + ".", "",
                            MessageIcon::Exclamation);
}

void OfferKeptGame(Game& g, Records& records) {
  const int16_t player = records.players.PlayerRecord;
  if (player < kFirstPlayer || player > kLastPlayer) return;
  const ResumeFile file(g.AppPath, player);
  const ResumeFile::Loaded kept = file.Read();
  if (kept.state == ResumeFile::State::Missing) return;
  // A file whose record names another player is treated like a damaged one and set aside.
  if (kept.state == ResumeFile::State::Damaged || kept.rec.PlayerRecord != player) {
    file.SetAside();
    g.table().SetMessage("The game you left could not be read.");
    return;
  }
  const bool resume = g.platform().AskYesNo("Resume the game you left?", "", MessageIcon::Question);
  // The file is removed whatever the answer, so a declined game is not offered again; ResumeGame's
  // result is not checked.
  file.Remove();
  if (resume) ResumeGame(g, records, kept.rec);
}

}  // namespace cv
