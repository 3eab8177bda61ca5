#pragma once
#include <string>
#include <string_view>

namespace cv {

// The transcript grows to 4000 characters; past that only its last 3700 are kept.
inline constexpr size_t kTranscriptLimit = 4000;
inline constexpr size_t kTranscriptKeep = 3700;
// A received text longer than this is shortened for display.
inline constexpr size_t kShownTextLimit = 300;

// Adds a line to the transcript (after a CR LF) and applies the cut. Texts are UTF-8;
// lengths count characters.
std::string AppendToTranscript(std::string_view transcript, std::string_view line);

// A received Latin-1 text made fit to show: UTF-8, every control character a blank,
// cut to kShownTextLimit characters with "..." after it.
std::string ReceivedForDisplay(std::string_view latin1);

// The address a received text may be offered as a link to: the trimmed text when it is a
// plain http or https address with a host (no blanks, quotes, angle brackets, control
// characters or user name before the host); "" otherwise.
std::string WebLinkTarget(std::string_view text);

}  // namespace cv
