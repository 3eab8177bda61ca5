#pragma once
// Plays the tutorial script on its deal without a window, as a careful newcomer would:
// each step's move is made on the piles the step switched on, Next is clicked whenever
// it is offered, and every card a step names is looked for where the step says it is.
#include <string>
#include <vector>

#include "engine/game_rec.h"

namespace cv::tutorial {

struct ReplayResult {
  std::vector<std::string> problems;  // empty when the script and the deal agree
  std::string log;                    // what each step showed and what was played
  bool finished = false;              // the last step was reached and clicked past
  GameState final;
};

// workDir is a scratch folder for the program's record files.
ReplayResult ReplayScript(const GameRec& deal, const std::vector<std::string>& lines, const std::string& workDir);

// The prepared deal: both decks shuffled from the seed and dealt, the computer to move.
GameRec TutorialDeal(uint64_t seed);

// Every pile's top card and count, one line.
std::string DescribePosition(const GameState& s);

}  // namespace cv::tutorial
