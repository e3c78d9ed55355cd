// A small HTTP GET client for the loopback probe and the self-test.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace pelmira {

struct HttpResult {
    bool ok = false;  // false: no answer at all (refused, timed out, broken)
    unsigned status = 0;
    std::string body;
    std::string error;
};

// GET http://127.0.0.1:port + path. timeout covers the whole exchange (zero: none).
// maxBody > 0 reads the body once, at most that many bytes; 0 reads it to the end.
HttpResult httpGet(unsigned short port, const std::string& path, std::chrono::milliseconds timeout,
                   std::size_t maxBody = 0);

}  // namespace pelmira
