#include "cli.h"

#include "text.h"

namespace pelmira {

Mode parseArgs(const std::vector<std::string>& args) {
    for (const auto& a : args) {
        auto b = a.find_first_not_of("-/");
        std::string word = asciiLower(b == std::string::npos ? std::string() : a.substr(b));
        if (word == "sunucu") return Mode::server;
        if (word == "guncelle") return Mode::update;
        if (word == "test") return Mode::selftest;
    }
    return Mode::start;
}

}  // namespace pelmira
