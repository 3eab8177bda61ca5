#pragma once
#include <optional>
#include <string>
#include <vector>

namespace cv {

// Where the game keeps its files: --home DIR, else CORVALLE_HOME, else the program's own
// folder when it holds Data/players.sav, else the per-user data folder.
struct AppPathInputs {
  std::optional<std::string> homeArg;
  std::optional<std::string> homeEnv;
  std::string exeDir;
  std::optional<std::string> xdgDataHome;
  std::string userHome;
};
std::string ChooseAppPath(const AppPathInputs& in);

// Copies every file of the template that the program folder lacks; files already there
// (the player's scores, saved games) are never overwritten. "" on success, otherwise
// what went wrong.
std::string InstallMissingFromTemplate(const std::string& templateDir, const std::string& appPath);

// The first folder of `candidates` that holds `file` (a path relative to it); the first
// candidate when none does, so that a message can name where it was looked for.
std::string FirstFolderWith(const std::vector<std::string>& candidates, const std::string& file);

// Dotted version numbers compared part by part as numbers ("1.10" is newer than "1.9").
bool IsNewerVersion(const std::string& version, const std::string& than);

// A program folder last refreshed by an older version (or by none: Data/version.txt
// names it) gets the shipped tutorial from the template: tutorial.txt whole, and the
// tutorial deal, record 15 of Data/backup.sav, in place, so the player's saved games
// stay. Nothing else of the player's is touched. "" on success, otherwise what went wrong.
std::string RefreshShippedFiles(const std::string& templateDir, const std::string& appPath,
                                const std::string& version);

}  // namespace cv
