// UTF-8 std::string <-> std::filesystem::path. On Windows a plain std::string would be read in
// the ANSI code page, which breaks Turkish letters in user folder names.
#pragma once

#include <filesystem>
#include <string>

namespace pelmira {

inline std::filesystem::path u8path(const std::string& s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

inline std::string pathText(const std::filesystem::path& p) {
    auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

}  // namespace pelmira
