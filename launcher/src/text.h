// Plain text helpers shared by the command line, the probe and the content server.
#pragma once

#include <string>
#include <string_view>

namespace pelmira {

std::string trim(std::string_view s);
// Lower-cases A-Z only; other bytes (UTF-8 letters among them) are kept as they are.
std::string asciiLower(std::string_view s);
// Equal when A-Z and a-z are taken as the same letters; compares in place.
bool sameNoCase(std::string_view a, std::string_view b);
bool endsWith(std::string_view s, std::string_view suffix);
bool startsWith(std::string_view s, std::string_view prefix);

}  // namespace pelmira
