// UTF-8 std::string <-> std::filesystem::path. On Windows a plain std::string would be read in
// the ANSI code page, which breaks Turkish letters in user folder names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelmira {

inline std::filesystem::path u8path(const std::string& s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

// dir and a name below it, joined with the system's separator: the same text as
// pathText(u8path(dir) / u8path(name)) without building paths on the way.
inline std::string joinPath(std::string_view dir, std::string_view name) {
#if defined(_WIN32)
    constexpr char sep = '\\';
    bool ends = !dir.empty() && (dir.back() == '\\' || dir.back() == '/');
#else
    constexpr char sep = '/';
    bool ends = !dir.empty() && dir.back() == '/';
#endif
    std::string out;
    out.reserve(dir.size() + 1 + name.size());
    out.append(dir);
    if (!dir.empty() && !ends) out += sep;
    out.append(name);
    return out;
}

inline std::string pathText(const std::filesystem::path& p) {
    auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

}  // namespace pelmira
