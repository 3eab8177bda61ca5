/*
 * Decides, before the window toolkit starts, whether a display can be reached: a -platform
 * argument or any of three environment variables is enough, otherwise it returns the message to
 * print.
 */
#include "display_check.h"

namespace cv {

std::optional<std::string> MissingDisplayMessage(const EnvLookup& env, bool platformArgument) {
  if (platformArgument || env("QT_QPA_PLATFORM") || env("DISPLAY") || env("WAYLAND_DISPLAY")) return std::nullopt;
  return "corvalle: the game needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set).\n"
         "Start it from your desktop, or run without a window: corvalle --selfplay N plays games\n"
         "of the computer against a bot and prints the results.\n";
}

}  // namespace cv
