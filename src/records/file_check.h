#pragma once
// The record files checked at start: a file cut short, grown with garbage or
// overwritten with random bytes is repaired so that the game starts with what is
// still sound in it, and never writes the garbage back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "score_entry.h"

namespace cv {

// What a check found: the repaired bytes, and one line per thing wrong and done.
struct CheckedFile {
  std::vector<uint8_t> bytes;
  std::vector<std::string> repairs;
};

// Text of a record field that a person could have typed: no control characters.
bool IsPrintableText(std::string_view utf8);
// Counts that the game itself could have written.
bool IsSoundEntry(const ScoreEntry& e);

// Players 1..10 keep their place (the records are numbered elsewhere): a damaged
// player is set back (name, preferences, scores) and only dropped when no player
// follows him; the computer's record gets the defaults; bytes past record 12 go.
CheckedFile CheckPlayersFile(std::vector<uint8_t> bytes);
// The sound opponents in their order; damaged ones and the bytes after the list go.
CheckedFile CheckNetScoresFile(std::vector<uint8_t> bytes);
// The sound lines in their order, the table filled up with empty lines.
CheckedFile CheckHighScoresFile(std::vector<uint8_t> bytes);
// A stored position that cannot go on the board is emptied; a torn last record goes.
CheckedFile CheckSavedGamesFile(std::vector<uint8_t> bytes);

using FileCheck = CheckedFile (*)(std::vector<uint8_t>);
// Checks the file at `path`; when it needed repair, keeps it as it was under the
// name with ".bad" added and puts the repaired file in its place (a new file renamed,
// so a kill never leaves half of it). "" when the file is sound or missing; otherwise
// a paragraph for the start-up message naming the file, what was wrong and what was done.
std::string RepairRecordFile(const std::string& path, const std::string& shownName, FileCheck check);

// The one message that tells the user about every repair made.
std::string RepairMessage(const std::vector<std::string>& paragraphs);

}  // namespace cv
