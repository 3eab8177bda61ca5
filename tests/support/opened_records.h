#pragma once
// A program folder's records opened afresh and headless, as at the next start.
#include <string>

#include "records/records.h"
#include "support/fakes.h"

namespace cv::test {

template <class TableT = RecordingTable>
struct OpenedRecords {
  explicit OpenedRecords(const std::string& home) : game(table, platform), records(game) {
    game.AppPath = home;
    opened = records.Open() == Records::OpenResult::Ready;
  }
  TableT table;
  RecordingPlatform platform;
  Game game;
  Records records;
  bool opened = false;
};

}  // namespace cv::test
