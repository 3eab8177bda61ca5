// An online game fed whatever a hostile peer may send, through the entry the sockets
// use, with the person at the board played by the bot. The first byte picks the side
// (host or remote) and the moment (waiting for the peer, mid game on the own turn or
// on the peer's); the rest are the peer's lines, one arriving at every wait.
// Whatever arrives, the position stays one the game can be in, every line sent is one
// line, nothing hangs, and the files stay in a temporary folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "check.h"
#include "records/fresh_players.h"
#include "support/orphan_folders.h"
#include "support/scripted_peer.h"

namespace {

using namespace cv;
namespace fs = std::filesystem;

// One program folder for the run, laid anew for every input, and the user's folders
// pointed at it. In memory where the system has such a folder: the files are written
// at every input. The fuzzer ends a run without destructors, so the next run removes
// the folders of runs that have ended.
class Home {
 public:
  static constexpr std::string_view kPrefix = "corvalle-fuzz-";

  Home() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    test::RemoveOrphans(base, kPrefix);
    path = test::MakeOwnedFolder(base, kPrefix);
    fuzz::Require(!path.empty(), "no temporary folder");
    setenv("HOME", path.c_str(), 1);
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  ~Home() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  void Lay() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path, ec))
      if (entry.path().filename() != "Data" && entry.path().filename() != "user") fs::remove_all(entry.path(), ec);
    for (const char* folder : {"/Data", "/user"}) {
      fs::create_directories(path + folder, ec);
      for (const auto& entry : fs::directory_iterator(path + folder, ec)) fs::remove_all(entry.path(), ec);
    }
    fuzz::Require(WriteFreshPlayersFile(path + "/Data/players.sav").empty(), "no player file");
  }
  std::string path;
};

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> out;
  while (!bytes.empty() && out.size() < 400) {
    const size_t end = bytes.find(kLineEnd);
    const size_t n = end == std::string_view::npos ? bytes.size() : end + 1;
    out.emplace_back(bytes.substr(0, n));
    bytes.remove_prefix(n);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Home home;
  if (size == 0) return 0;
  const bool host = (data[0] & 1) != 0;
  const int moment = (data[0] >> 1) % 3;
  home.Lay();
  test::ScriptedBoard b(home.path, host, Lines(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)));
  fuzz::Require(b.opened, "the records do not open");
  b.betweenMoves = [&b] {
    const std::string fault = test::PositionFault(b.game.state);
    if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
    fuzz::Require(fault.empty(), "the position is not one the game can be in");
  };
  if (moment == 0)
    b.Connecting();
  else
    b.MidGame(moment == 1 ? 1 : 2);
  b.Drive();
  fuzz::Require(!b.hung, "a wait goes on after the peer has gone");
  for (const std::string& line : b.link.sent)
    fuzz::Require(!line.empty() && line.find(kLineEnd) == line.size() - 1, "a message sent as other than one line");
  return 0;
}
