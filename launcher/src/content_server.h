// The local content server's request rules: the liveness probe, the cache-cleaning worker and
// the static files of the built-in or the installed www tree. Independent of the socket layer
// (http_server.cpp carries requests here) so the rules can be tested as plain calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tree.h"

namespace pelmira {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method = "GET";
    std::string target = "/";
    Headers headers;
    // The port the request came in on: the only one its Host may name.
    unsigned short port = 0;
    std::string header(std::string_view name) const;  // case-insensitive; "" when absent
};

// One stretch of a body cut from a file: a text written first (a multipart heading; often
// empty), then length bytes of the file from offset.
struct BodyPart {
    std::string head;
    std::uint64_t offset = 0, length = 0;
};

struct Reply {
    unsigned status = 200;
    Headers headers;
    // The body: the bytes of `body`, or, when `source` is set, the parts cut from it in order
    // (a file on disk is read piece by piece while it is sent).
    Blob body;
    std::shared_ptr<Source> source;
    std::vector<BodyPart> parts;

    std::string header(std::string_view name) const;  // case-insensitive; "" when absent
    void set(std::string_view name, std::string value);
    void remove(std::string_view name);
    void text(std::string s);  // owned body
    std::uint64_t bodySize() const;
    // The whole body as text, read from the source if need be (tests, small answers).
    std::string bodyText() const;
};

struct ServerContext {
    // The data folder; every request checks that it is there (making it when missing) and
    // chooses the installed copy in it or the built-in tree anew.
    std::string dataDir;
    const Tree* builtin = nullptr;
};

// Turns r into a plain-text error answer: "<text>\n", never stored, never sniffed. Used for
// every error the server gives, whether from the file rules or from the connection.
void plainError(Reply& r, unsigned status, std::string_view text);

// The router: "/__ok_ping" answers the probe, everything else goes to the content handler.
Reply route(const Request& req, const ServerContext& ctx);

// The worker served for every ".../sw.js" path: it empties the origin's caches.
extern const char* const kCleanerWorker;

// Is version a newer than b, comparing "."-separated numbers.
bool yeniMi(std::string_view a, std::string_view b);
// The installed version named by surum.txt in the data folder; the built-in one when unreadable.
// With ensureFolder a missing data folder is made (the content server asks so on each request).
std::string kuruluSurum(const std::string& dataDir, bool ensureFolder = false);
// The override folder to serve from, or "" for the built-in files.
std::string diskWWW(const std::string& dataDir, bool ensureFolder = false);
// Checks that a folder looks like this edition's update; the error text, or nothing when fine.
std::optional<std::string> rehberlikPaketiMi(const std::string& folder);

// Content type by file extension; "" when the extension is not known.
std::string typeByExtension(std::string_view name);
// Content type guessed from the first bytes of a file.
std::string sniffType(std::string_view data);

}  // namespace pelmira
