#pragma once
// The game against the computer that was in play when the window closed, kept in a
// file of its own for each player ("Data/resume3.sav" for the third) so that his next
// start can offer it back. The record files of the game are not touched by it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace cv {

class Records;

// What brings a game back exactly as it was left.
struct ResumeRec {
  GameRec position;          // piles, Turn and ReserveDown (its elapsed field unused)
  bool StockUp = false;      // the player on turn had turned his Stock card up
  int16_t TurnCount = 0;
  int32_t ElapsedSeconds = 0;
  int16_t PlayerRecord = 0;  // whose game it is
  bool MatchOn = false;
  int16_t MatchPoints = 0;
};

std::vector<uint8_t> EncodeResumeRec(const ResumeRec& rec);
// nullopt for anything that is not a whole, unchanged record of a game in play.
std::optional<ResumeRec> DecodeResumeRec(const std::vector<uint8_t>& bytes);

// A game that may be kept: in play against the computer, not a sample game.
bool GameWorthKeeping(const Game& g);

class ResumeFile {
 public:
  ResumeFile(const std::string& appPath, int playerRecord)
      : path_(appPath + "/Data/resume" + std::to_string(playerRecord) + ".sav") {}
  const std::string& Path() const { return path_; }

  // Written as a new file and renamed over the old one; false when that failed.
  bool Write(const ResumeRec& rec) const;
  enum class State { Missing, Damaged, Ready };
  struct Loaded {
    State state = State::Missing;
    ResumeRec rec;
  };
  Loaded Read() const;
  void Remove() const;
  // A damaged file is moved aside (to "resume3.bad"), not lost.
  void SetAside() const;

 private:
  std::string path_;
};

// The game in play, with the clock, the turn and the match, ready to be kept.
ResumeRec CaptureGame(Game& g, const Records& records);
// Puts a kept game back on the board; when the computer was on turn it plays on.
// False (nothing changed) when the position cannot go on the board.
bool ResumeGame(Game& g, Records& records, const ResumeRec& rec);

// At close: the game in play is kept when it is worth keeping (a tutorial that was
// running when the close was asked for is not), otherwise an older kept game goes.
void KeepGameOnClose(Game& g, const Records& records, bool tutorialWasOn);
// At start, once the player is known: offers his kept game back. Either answer uses
// the file up; a damaged file is set aside with a note in the message label.
void OfferKeptGame(Game& g, Records& records);

}  // namespace cv
