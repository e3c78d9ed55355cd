// Command-line words of the launcher.
#pragma once

#include <string>
#include <vector>

namespace pelmira {

enum class Mode { start, server, update, selftest };

// The first argument that, stripped of leading "-" and "/" and lower-cased, is "sunucu",
// "guncelle" or "test" decides; anything else leaves the ordinary start.
Mode parseArgs(const std::vector<std::string>& args);

}  // namespace pelmira
