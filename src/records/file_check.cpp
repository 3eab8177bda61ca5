/*
 * Checks the record files read at start-up and repairs what the game could not have written. Each
 * Check function takes a file's bytes by value and trims or pads them to whole records. It then
 * decodes each record and keeps, rebuilds, zeroes or drops it, adding one line to
 * CheckedFile::repairs for each change. RepairRecordFile runs one such check on a file and writes
 * only when repairs were listed, and RepairMessage joins the paragraphs it returns into one text.
 */
#include "file_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/game_rec.h"
#include "engine/invariants.h"
#include "engine/text.h"
#include "fresh_players.h"
#include "high_scores.h"
#include "net_rec.h"
#include "player_names.h"
#include "player_rec.h"
#include "record_file.h"

namespace cv {
namespace {

// The players file runs up to and including the computer's record, so that record number is also
// the file's record count.
constexpr int kPlayerFileRecords = kComputerRecord;
constexpr double kLastDate = 2958465.0;  // 31 December 9999

std::span<uint8_t> Record(std::vector<uint8_t>& b, size_t length, int record) {
  // Records are numbered from 1: record 3 of length 100 starts at byte 200. The span views b
  // itself, so writing through it changes the file image.
  return std::span(b).subspan((record - 1) * length, length);
}

bool AllZero(std::span<const uint8_t> b) {
  return std::all_of(b.begin(), b.end(), [](uint8_t x) { return x == 0; });
}

void Put(std::span<uint8_t> to, const std::vector<uint8_t>& from) { std::copy(from.begin(), from.end(), to.begin()); }

// A time field is a fraction of a day: 0.5 is noon, and 1.0 or more is refused.
bool IsTimeOfDay(double t) { return t >= 0.0 && t < 1.0; }

// A file of fixed-length records: anything past `records` whole records is cut off, a
// shorter file filled up with empty records when `records` is given.
void FitLength(std::vector<uint8_t>& b, size_t length, size_t records, CheckedFile& out) {
  const size_t want = records * length;
  // With 12 records of 100 bytes, a 1250-byte file loses its last 50 bytes and a 900-byte file is
  // padded with 300 zero bytes.
  if (b.size() > want) {
    out.repairs.push_back(std::to_string(b.size() - want) + " bytes after its last record were cut off.");
    b.resize(want);
  } else if (b.size() < want) {
    out.repairs.push_back("It was cut short; the missing records were left empty.");
    b.resize(want, 0);
  }
}

// A file whose length is not a whole number of records ends in a torn one: cut off.
void CutTornRecord(std::vector<uint8_t>& b, size_t length, CheckedFile& out) {
  if (b.size() % length == 0) return;
  // For example, 1050 bytes with records of 100 lose their last 50 bytes.
  out.repairs.push_back("Its last " + std::to_string(b.size() % length) + " bytes were not a whole record and were cut off.");
  b.resize(b.size() - b.size() % length);
}

bool EntriesSound(std::span<const ScoreEntry> entries) { return std::all_of(entries.begin(), entries.end(), IsSoundEntry); }

}  // namespace

// The text is converted to Latin-1 first so each character is one byte. C0 controls, DEL and 0x80
// to 0x9F are refused, while Latin-1 letters from 0xA0 up pass.
bool IsPrintableText(std::string_view utf8) {
  const std::string latin1 = ToLatin1(utf8);
  return std::none_of(latin1.begin(), latin1.end(), [](char c) {
    const auto b = static_cast<uint8_t>(c);
    return b < 0x20 || (b >= 0x7F && b < 0xA0);
  });
}

bool IsSoundEntry(const ScoreEntry& e) {
  // Counts must not be negative, Won may not exceed Played, and Stamp must be a time of day.
  return e.Played >= 0 && e.Won >= 0 && e.Won <= e.Played && e.Points >= 0 && e.MatchGoal >= 0 && IsTimeOfDay(e.Stamp);
}

CheckedFile CheckPlayersFile(std::vector<uint8_t> b) {
  CheckedFile out;
  // After this the file is exactly kPlayerFileRecords records long, so every Record call below
  // stays inside it.
  FitLength(b, kPlayerRecSize, kPlayerFileRecords, out);
  // From the last player back: a damaged record before a sound player keeps its place.
  bool playerFollows = false;
  // Walking backwards lets playerFollows tell, at each record, whether any later record holds a
  // player.
  for (int r = kLastPlayer; r >= kFirstPlayer; --r) {
    const auto bytes = Record(b, kPlayerRecSize, r);
    const PlayerRec p = DecodePlayerRec(bytes);
    // An empty name marks an unused slot, which is left as it is.
    if (p.name.empty()) continue;
    const bool nameSound = IsPrintableText(p.name) && IsFileNameSafe(p.name);
    if (nameSound && EntriesSound(p.entries)) {
      playerFollows = true;
      continue;
    }
    const std::string who = "Player record " + std::to_string(r) + (nameSound ? " (" + p.name + ")" : "");
    // A record with an unreadable name and no player after it is zeroed, so it reads as an unused
    // slot.
    if (!nameSound && !playerFollows) {
      std::fill(bytes.begin(), bytes.end(), 0);
      out.repairs.push_back(who + " could not be read and was emptied.");
      continue;
    }
    // Otherwise the record is rebuilt. A bad name becomes "Player 4" for record 4, preferences go
    // through Sanitized, and unsound scores are cleared.
    PlayerRec fixed;
    fixed.name = nameSound ? p.name : "Player " + std::to_string(r);
    fixed.prefs = Sanitized(p.prefs);
    fixed.entries = EntriesSound(p.entries) ? p.entries : decltype(fixed.entries){};
    Put(bytes, EncodePlayerRec(fixed));
    out.repairs.push_back(who + " was damaged: " + (nameSound ? "" : "named \"" + fixed.name + "\", ") +
                          "preferences checked" + (EntriesSound(p.entries) ? "." : ", scores set back to nothing."));
    // A rebuilt record counts as a player, so damaged records before it are rebuilt too rather
    // than emptied.
    playerFollows = true;
  }
  const auto program = Record(b, kPlayerRecSize, kProgramRecord);
  ProgramRec pr = DecodeProgramRec(program);
  // Zero is also the value this repair writes when no player is chosen.
  if (pr.lastPlayer < 0 || pr.lastPlayer > kLastPlayer) {
    pr.lastPlayer = 0;
    Put(program, EncodeProgramRec(pr));
    out.repairs.push_back("The number of the player who played last was not valid; no player is chosen.");
  }
  const auto computer = Record(b, kPlayerRecSize, kComputerRecord);
  const PlayerRec c = DecodePlayerRec(computer);
  // The defaults replace a computer record whose name is empty or unprintable or whose scores are
  // unsound. Its scores survive only when the name is present and the scores are sound.
  if (c.name.empty() || !IsPrintableText(c.name) || !EntriesSound(c.entries)) {
    PlayerRec fixed = DefaultComputerRec();
    if (!c.name.empty() && EntriesSound(c.entries)) fixed.entries = c.entries;
    Put(computer, EncodePlayerRec(fixed));
    out.repairs.push_back("The computer's record was damaged; it holds the default preferences again.");
  }
  out.bytes = std::move(b);
  return out;
}

CheckedFile CheckNetScoresFile(std::vector<uint8_t> b) {
  CheckedFile out;
  // No record count is fixed for this file, so only a torn tail is cut, and the list is as long as
  // the file.
  CutTornRecord(b, kNetRecSize, out);
  std::vector<uint8_t> kept;
  const int count = static_cast<int>(b.size() / kNetRecSize);
  for (int r = 1; r <= count; ++r) {
    const auto bytes = Record(b, kNetRecSize, r);
    const NetScoreRec rec = DecodeNetScoreRec(bytes);
    // An empty name ends the list. The bytes after it are never copied to kept, and they are
    // reported only when one of them is not zero.
    if (rec.name.empty()) {
      // The list ends here; what follows is never read.
      if (!AllZero(b.size() > static_cast<size_t>(r) * kNetRecSize
                       ? std::span<const uint8_t>(b).subspan(static_cast<size_t>(r) * kNetRecSize)
                       : std::span<const uint8_t>()))
        out.repairs.push_back("Unreadable records after the last opponent were cut off.");
      break;
    }
    // An avatar may be absent; when present it must be printable and a plain file name.
    const bool avatarSound = rec.avatar.empty() || (IsPrintableText(rec.avatar) && IsPlainFileName(rec.avatar));
    if (IsPrintableText(rec.name) && avatarSound && EntriesSound(rec.entries)) {
      // Sound records are appended in order, so each dropped record moves the later ones up by
      // one.
      kept.insert(kept.end(), bytes.begin(), bytes.end());
      continue;
    }
    out.repairs.push_back("The record of opponent " + std::to_string(r) +
                          (IsPrintableText(rec.name) ? " (" + rec.name + ")" : "") + " could not be read and was dropped.");
  }
  out.bytes = std::move(kept);
  return out;
}

CheckedFile CheckHighScoresFile(std::vector<uint8_t> b) {
  CheckedFile out;
  FitLength(b, kHighScoreRecSize, kHighScoreCount, out);
  std::vector<uint8_t> kept;
  int dropped = 0;
  for (int r = 1; r <= kHighScoreCount; ++r) {
    const auto bytes = Record(b, kHighScoreRecSize, r);
    const HighScoreRec h = DecodeHighScoreRec(bytes);
    // An all-empty line is skipped without being counted, and the padding below recreates it.
    const bool empty = h.name.empty() && h.score == 0 && h.date == 0.0 && h.time == 0.0;
    if (empty) continue;
    // Dates must run from 0 to kLastDate, and the time must be a fraction of a day.
    if (IsPrintableText(h.name) && h.score >= 0 && h.date >= 0.0 && h.date <= kLastDate && IsTimeOfDay(h.time))
      kept.insert(kept.end(), bytes.begin(), bytes.end());
    else
      ++dropped;
  }
  if (dropped > 0)
    out.repairs.push_back(std::to_string(dropped) + (dropped == 1 ? " line" : " lines") +
                          " of the table could not be read and " + (dropped == 1 ? "was" : "were") + " dropped.");
  // Kept lines come first, then encoded empty lines until the table holds kHighScoreCount lines
  // again.
  while (kept.size() < kHighScoreCount * kHighScoreRecSize) {
    const std::vector<uint8_t> line = EncodeHighScoreRec({});
    kept.insert(kept.end(), line.begin(), line.end());
  }
  // Without damage the file stays byte for byte as it was.
  out.bytes = out.repairs.empty() ? std::move(b) : std::move(kept);
  return out;
}

CheckedFile CheckSavedGamesFile(std::vector<uint8_t> b) {
  CheckedFile out;
  CutTornRecord(b, kGameRecSize, out);
  std::vector<int> emptied;
  const int count = static_cast<int>(b.size() / kGameRecSize);
  for (int r = 1; r <= count; ++r) {
    const auto bytes = Record(b, kGameRecSize, r);
    // All-zero records are unused slots and are left alone.
    if (AllZero(bytes)) continue;
    // The record is copied into the fixed-size image that DecodeGameRec takes.
    GameRecBytes image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    const GameRec rec = DecodeGameRec(image);
    const int16_t turn = rec.position.Turn;
    // A Turn of 0 passes without a position check, and 1 or 2 passes only when CheckPosition
    // returns nothing. Any other Turn fails. The label is cut at its first zero byte and trimmed
    // before the printable check.
    const bool sound = (turn == 0 || ((turn == 1 || turn == 2) && CheckPosition(rec.position).empty())) &&
                       IsPrintableText(Trim(rec.label.substr(0, rec.label.find('\0')))) && IsTimeOfDay(rec.elapsed);
    if (sound) continue;
    // Unsound records are zeroed in place, so the other records keep their numbers.
    std::fill(bytes.begin(), bytes.end(), 0);
    emptied.push_back(r);
  }
  if (!emptied.empty()) {
    std::string list;
    // Records 2 and 5 emptied give the list "2, 5".
    for (int r : emptied) list += (list.empty() ? "" : ", ") + std::to_string(r);
    out.repairs.push_back("The positions in record" + std::string(emptied.size() == 1 ? " " : "s ") + list +
                          " could not be put on the board and were emptied.");
  }
  out.bytes = std::move(b);
  return out;
}

std::string RepairRecordFile(const std::string& path, const std::string& shownName, FileCheck check) {
  std::error_code ec;
  // A missing path or a non-regular file is not checked, and the empty result means nothing to
  // report.
  if (!std::filesystem::is_regular_file(path, ec)) return "";
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> original{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  // The check works on a copy, so original stays as read for the .bad file.
  CheckedFile c = check(original);
  if (c.repairs.empty()) return "";
  const std::string br(kCrLf);
  std::string text = shownName + ":";
  for (const std::string& r : c.repairs) text += br + "- " + r;
  // The original is saved first. Because || stops at the first failure, the repaired bytes are
  // written only when that save succeeded.
  if (!ReplaceFileWith(path + ".bad", original) || !ReplaceFileWith(path, c.bytes))
    text += br + "The repaired file could not be written; the game goes on without what it holds.";
  return text;
}

std::string RepairMessage(const std::vector<std::string>& paragraphs) {
  const std::string br(kCrLf);
  std::string text = "Some of Corvalle's files were damaged. The game has repaired them and kept everything that could "
                     "still be read:";
  // Empty paragraphs, from files that needed no repair, are skipped.
  for (const std::string& p : paragraphs)
    if (!p.empty()) text += br + br + p;
  return text + br + br + "Each damaged file was kept as it was, with \".bad\" added to its name.";
}

}  // namespace cv
