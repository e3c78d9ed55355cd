// The service's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "servis.h"
#include "sunucu.h"

namespace pelmira::servis {

struct Options {
    std::string db = "sqlite:pelmira-servis.db";
    Config cfg;
    ServerOptions server;
    std::string modelKeyFile;  // read by main; the key itself never passes through here
    bool help = false;
};

extern const char* const kUsage;

// The options, or the reason they are wrong (in Turkish) in *err.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* err);

}  // namespace pelmira::servis
