// Building a Windows command line from an argument vector.
//
// Windows hands a new process one string, and the program splits it again
// (CommandLineToArgvW, or the C runtime before main). A profile path with blanks or a URL
// with a quote must come back as the same single argument, so every argument is quoted by
// the rules those splitters share: inside quotes, backslashes are literal except in a run
// that ends at a quote, where each pair stands for one backslash and an odd one escapes the
// quote. Header only, written for any character type, so the rules are tested on every
// platform while only the Windows build uses them.
#pragma once

#include <string>
#include <vector>

namespace plat {

template <class Ch>
std::basic_string<Ch> quoteArg(const std::basic_string<Ch>& a) {
    const Ch special[] = {Ch(' '), Ch('\t'), Ch('\n'), Ch('\v'), Ch('"'), Ch(0)};
    if (!a.empty() && a.find_first_of(special) == std::basic_string<Ch>::npos) return a;
    std::basic_string<Ch> out(1, Ch('"'));
    std::size_t slashes = 0;
    for (Ch c : a) {
        if (c == Ch('\\')) {
            ++slashes;
            continue;
        }
        if (c == Ch('"')) {
            out.append(slashes * 2 + 1, Ch('\\'));
        } else {
            out.append(slashes, Ch('\\'));
        }
        out.push_back(c);
        slashes = 0;
    }
    // Backslashes before the closing quote are doubled, or they would escape it.
    out.append(slashes * 2, Ch('\\'));
    out.push_back(Ch('"'));
    return out;
}

// The program name is split by a simpler rule (no escapes: a quote only opens or closes),
// and a Windows file name cannot hold a quote, so it is always enclosed in quotes as it is.
// Returns an empty string when the name holds a quote, which no valid path does.
template <class Ch>
std::basic_string<Ch> commandLine(const std::basic_string<Ch>& exe,
                                  const std::vector<std::basic_string<Ch>>& args) {
    if (exe.find(Ch('"')) != std::basic_string<Ch>::npos) return {};
    std::basic_string<Ch> line(1, Ch('"'));
    line += exe;
    line.push_back(Ch('"'));
    for (const auto& a : args) {
        line.push_back(Ch(' '));
        line += quoteArg(a);
    }
    return line;
}

}  // namespace plat
