#pragma once
#include <functional>
#include <optional>
#include <string>

namespace cv {

// Looks up an environment variable; empty values count as unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The game's window needs a graphical session. When none can be reached, the message
// to print instead of the window toolkit's own abort; nothing when one is there.
std::optional<std::string> MissingDisplayMessage(const EnvLookup& env, bool platformArgument);

}  // namespace cv
