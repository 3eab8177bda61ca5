// Builds the tutorial's deal into the shipped saved-game file and checks the tutorial
// script against it, so the two cannot drift apart:
//   corvalle_tutorial deal SEED SCRIPT BACKUP_SAV   writes record 15, fails on a mismatch
//   corvalle_tutorial show SEED SCRIPT              prints the play of the script, step by step
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/record_file.h"
#include "records/saved_games.h"
#include "replay.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path, bool& ok) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int Usage() {
  std::fprintf(stderr, "usage: corvalle_tutorial deal SEED SCRIPT BACKUP_SAV | show SEED SCRIPT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string mode = argv[1];
  uint64_t seed = 0;
  try { seed = std::stoull(argv[2]); } catch (...) { return Usage(); }
  bool ok = false;
  const std::vector<std::string> lines = ReadLines(argv[3], ok);
  if (!ok) {
    std::fprintf(stderr, "corvalle_tutorial: cannot read %s\n", argv[3]);
    return 1;
  }
  const cv::GameRec deal = cv::tutorial::TutorialDeal(seed);
  const auto scratch = std::filesystem::temp_directory_path() /
                       ("corvalle-tutorial-" + std::to_string(::getpid()));
  const cv::tutorial::ReplayResult result = cv::tutorial::ReplayScript(deal, lines, scratch.string());
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);

  if (mode == "show") {
    std::fputs(result.log.c_str(), stdout);
  } else if (mode == "deal" && argc == 5) {
    cv::RecordFile file(cv::kGameRecSize);
    if (!file.OpenFresh(argv[4]) || !file.Write(cv::kTutorialRecord, cv::EncodeGameRec(deal))) {
      std::fprintf(stderr, "corvalle_tutorial: cannot write %s\n", argv[4]);
      return 1;
    }
  } else {
    return Usage();
  }
  for (const std::string& p : result.problems) std::fprintf(stderr, "%s: %s\n", argv[3], p.c_str());
  return result.problems.empty() ? 0 : 1;
}
