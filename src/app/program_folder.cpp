/*
 * Finds and maintains the program folder on disk. It picks where the folder is, copies in the
 * template files it lacks, and, when the program is a newer version, refreshes the tutorial text,
 * the tutorial deal record and the version stamp. Versions are compared as dotted numbers. The
 * functions that change files return "" on success or a message naming what failed.
 */
#include "program_folder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/game_rec.h"
#include "records/record_file.h"

namespace fs = std::filesystem;

namespace cv {
namespace {

constexpr int kTutorialDealRecord = 15;
constexpr const char* kVersionFile = "Data/version.txt";

// Splits on dots and parses each part's leading digits, so a part with no digits counts as 0:
// "1..2" gives 1, 0, 2.
std::vector<long> VersionParts(const std::string& v) {
  std::vector<long> parts;
  std::istringstream in(v);
  for (std::string part; std::getline(in, part, '.');) {
    long n = 0;
    std::from_chars(part.data(), part.data() + part.size(), n);
    parts.push_back(n);
  }
  return parts;
}

bool ReplaceText(const fs::path& target, const std::string& text) {
  return ReplaceFileWith(target.string(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A missing or unreadable file reads as empty, which RefreshShippedFiles treats as having no
// version stamp.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string FirstFolderWith(const std::vector<std::string>& candidates, const std::string& file) {
  std::error_code ec;
  for (const std::string& dir : candidates)
    if (fs::exists(fs::path(dir) / file, ec)) return dir;
  return candidates.empty() ? "" : candidates.front();
}

bool IsNewerVersion(const std::string& version, const std::string& than) {
  std::vector<long> a = VersionParts(version), b = VersionParts(than);
  const size_t n = std::max(a.size(), b.size());
  // Padding with zeros makes "1.2" equal to "1.2.0", and the vectors then compare
  // lexicographically: "1.10" gives {1,10}, which is greater than {1,9}.
  a.resize(n);
  b.resize(n);
  return a > b;
}

std::string RefreshShippedFiles(const std::string& templateDir, const std::string& appPath,
                                const std::string& version) {
  const fs::path from(templateDir), to(appPath);
  std::error_code ec;
  // Returns without error when the template or the folder's Data directory is absent, so a folder
  // not yet installed is left alone.
  if (!fs::is_directory(from, ec) || !fs::is_directory(to / "Data", ec)) return "";
  std::string stamp = ReadText(to / kVersionFile);
  while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r')) stamp.pop_back();
  // No stamp means refresh, while a stamp equal to or newer than version skips everything.
  if (!stamp.empty() && !IsNewerVersion(version, stamp)) return "";

  if (fs::is_regular_file(from / "tutorial.txt", ec) && !ReplaceText(to / "tutorial.txt", ReadText(from / "tutorial.txt")))
    return "cannot refresh " + (to / "tutorial.txt").string();
  RecordFile shipped(kGameRecSize), own(kGameRecSize);
  if (shipped.Open((from / "Data" / "backup.sav").string(), false)) {
    const std::vector<uint8_t> deal = shipped.Read(kTutorialDealRecord);
    // A template without the tutorial deal leaves the player's record as it is.
    if (std::any_of(deal.begin(), deal.end(), [](uint8_t b) { return b != 0; }) &&
        !(own.Open((to / "Data" / "backup.sav").string(), true) && own.Write(kTutorialDealRecord, deal)))
      return "cannot refresh the tutorial deal in " + (to / "Data" / "backup.sav").string();
  }
  // The stamp is written last, so a failure above keeps the old stamp and the next call tries
  // again.
  if (!ReplaceText(to / kVersionFile, version + "\n")) return "cannot write " + (to / kVersionFile).string();
  return "";
}

std::string ChooseAppPath(const AppPathInputs& in) {
  if (in.homeArg && !in.homeArg->empty()) return *in.homeArg;
  if (in.homeEnv && !in.homeEnv->empty()) return *in.homeEnv;
  std::error_code ec;
  if (!in.exeDir.empty() && fs::is_regular_file(fs::path(in.exeDir) / "Data" / "players.sav", ec)) return in.exeDir;
  const fs::path dataHome = in.xdgDataHome && !in.xdgDataHome->empty() ? fs::path(*in.xdgDataHome)
                                                                       : fs::path(in.userHome) / ".local" / "share";
  return (dataHome / "corvalle").string();
}

std::string InstallMissingFromTemplate(const std::string& templateDir, const std::string& appPath) {
  std::error_code ec;
  const fs::path from(templateDir), to(appPath);
  if (!fs::is_directory(from, ec)) return "the program files are missing: " + templateDir;
  fs::create_directories(to, ec);
  if (ec) return "cannot create " + appPath + ": " + ec.message();
  // Errors from the iterator, relative() or a copy all land in ec. A copy error returns inside the
  // loop, while an iteration or relative() error ends the loop and is reported after it.
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path target = to / fs::relative(it->path(), from, ec);
    if (ec) break;
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
    } else if (!fs::exists(target, ec)) {
      fs::copy_file(it->path(), target, ec);
    }
    if (ec) return "cannot copy " + it->path().string() + " to " + target.string() + ": " + ec.message();
  }
  if (ec) return "cannot read " + templateDir + ": " + ec.message();
  return "";
}

}  // namespace cv
