/*
 * Checks that MissingDisplayMessage reports only when no X11, Wayland or chosen Qt platform is
 * present. The report must point to running a graphical session or --selfplay.
 */
#include "app/display_check.h"

#include <gtest/gtest.h>

#include <map>

namespace cv {
namespace {

TEST(DisplayCheck, OnlyAMissingSessionIsReported) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    bool platformArgument;
    bool reported;
  } const cases[] = {
      {"nothing set", {}, false, true},
      {"X11", {{"DISPLAY", ":0"}}, false, false},
      {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, false},
      {"chosen platform", {{"QT_QPA_PLATFORM", "offscreen"}}, false, false},
      {"-platform argument", {}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stands in for the process environment, answering from the case's map.
    const auto env = [&](const char* n) -> std::optional<std::string> {
      const auto it = c.env.find(n);
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const auto message = MissingDisplayMessage(env, c.platformArgument);
    EXPECT_EQ(message.has_value(), c.reported);
    if (message) {
      EXPECT_NE(message->find("graphical session"), std::string::npos);
      EXPECT_NE(message->find("--selfplay"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace cv
