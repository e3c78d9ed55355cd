#include "content_server.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "http_util.h"
#include "paths.h"
#include "platform.h"
#include "text.h"
#include "version.h"

namespace fs = std::filesystem;

namespace pelmira {

const char* const kCleanerWorker =
    "self.addEventListener('install', function () { self.skipWaiting(); });\n"
    "self.addEventListener('activate', function (e) { e.waitUntil(caches.keys().then(function "
    "(names) { return Promise.all(names.map(function (n) { return caches.delete(n); })); })"
    ".then(function () { return self.clients.claim(); })); });\n";

static const char* const kTextPlain = "text/plain; charset=utf-8";

std::string Request::header(std::string_view name) const {
    for (auto& [k, v] : headers)
        if (sameNoCase(k, name)) return v;
    return {};
}

std::string Reply::header(std::string_view name) const {
    for (auto& [k, v] : headers)
        if (sameNoCase(k, name)) return v;
    return {};
}

void Reply::set(std::string_view name, std::string value) {
    for (auto& [k, v] : headers)
        if (sameNoCase(k, name)) {
            v = std::move(value);
            return;
        }
    headers.emplace_back(std::string(name), std::move(value));
}

void Reply::remove(std::string_view name) {
    std::erase_if(headers, [&](auto& h) { return sameNoCase(h.first, name); });
}

void Reply::text(std::string s) {
    auto owned = std::make_shared<const std::string>(std::move(s));
    body.bytes = *owned;
    body.owner = std::move(owned);
    source.reset();
    parts.clear();
}

std::uint64_t Reply::bodySize() const {
    if (!source) return body.bytes.size();
    std::uint64_t n = 0;
    for (auto& p : parts) n += p.head.size() + p.length;
    return n;
}

std::string Reply::bodyText() const {
    if (!source) return std::string(body.bytes);
    std::string out;
    for (auto& p : parts) {
        out += p.head;
        std::size_t at = out.size();
        out.resize(at + p.length);
        std::uint64_t got = 0;
        while (got < p.length) {
            auto n = source->readAt(p.offset + got, out.data() + at + got, p.length - got);
            if (n <= 0) break;
            got += static_cast<std::uint64_t>(n);
        }
        out.resize(at + got);
    }
    return out;
}

// ---- versions and the override folder ------------------------------------------------------

// A signed decimal integer, or 0 when the text is not one (also on overflow).
static std::int64_t component(std::string_view s) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) return 0;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        int d = s[i] - '0';
        if (v > (INT64_MAX - d) / 10) return 0;
        v = v * 10 + d;
    }
    return neg ? -v : v;
}

static std::vector<std::string_view> splitDots(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (true) {
        auto j = s.find('.', i);
        out.push_back(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    return out;
}

bool yeniMi(std::string_view a, std::string_view b) {
    auto pa = splitDots(a), pb = splitDots(b);
    for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        std::int64_t x = i < pa.size() ? component(pa[i]) : 0;
        std::int64_t y = i < pb.size() ? component(pb[i]) : 0;
        if (x != y) return x > y;
    }
    return false;
}

// Asked on every request, so surum.txt is read again only when its size or modification time
// (to the nanosecond) differs from the last look: otherwise the answer costs one status call.
// With ensureFolder the data folder is made when missing; a status of surum.txt that succeeds
// shows the folder is there, so the folder itself is looked at only when that fails.
std::string kuruluSurum(const std::string& dataDir, bool ensureFolder) {
    if (dataDir.empty()) return kVersion;
    std::string path = joinPath(dataDir, "surum.txt");
    plat::FileInfo info;
    if (plat::FsError e = plat::fileInfo(path, true, info); e != plat::FsError::none) {
        if (ensureFolder && e == plat::FsError::missing &&
            plat::fileInfo(dataDir, true, info) == plat::FsError::missing) {
            std::error_code ec;
            fs::create_directories(u8path(dataDir), ec);
        }
        return kVersion;
    }
    if (info.type != plat::FileInfo::Type::regular) return kVersion;
    static std::mutex lock;
    static struct {
        std::string path;
        std::uint64_t size = 0;
        std::int64_t mtimeNs = 0;
        std::string version;
    } last;
    {
        std::lock_guard<std::mutex> g(lock);
        if (last.path == path && last.size == info.size && last.mtimeNs == info.mtimeNs)
            return last.version;
    }
    std::string text;
    // A version file is a few bytes; anything large is not one.
    if (!readSmallFile(path, text, 4096)) return kVersion;
    std::string version = trim(text);
    std::lock_guard<std::mutex> g(lock);
    last = {path, info.size, info.mtimeNs, version};
    return version;
}

static bool present(const std::string& p) {
    plat::FileInfo info;
    return plat::fileInfo(p, true, info) == plat::FsError::none;
}

std::string diskWWW(const std::string& dataDir, bool ensureFolder) {
    if (!yeniMi(kuruluSurum(dataDir, ensureFolder), kVersion)) return {};
    std::string dir = joinPath(dataDir, "www");
    if (present(joinPath(dir, "index.html")) && present(joinPath(dir, "paket.js"))) return dir;
    return {};
}

std::optional<std::string> rehberlikPaketiMi(const std::string& folder) {
    if (!present(joinPath(folder, "index.html"))) return std::string("Pakette www/index.html yok");
    std::string paket;
    if (!readSmallFile(joinPath(folder, "paket.js"), paket))
        return std::string("Pakette www/paket.js yok");
    if (paket.find("\"tur\": \"sinif\"") == std::string::npos)
        return std::string("Paket ") + kProduct + " için değil (paket.js tur ≠ sinif)";
    return std::nullopt;
}

// ---- content types -------------------------------------------------------------------------

std::string typeByExtension(std::string_view name) {
    auto slash = name.rfind('/');
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext = asciiLower(name.substr(dot));
    static const std::pair<const char*, const char*> table[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".avif", "image/avif"},
        {".ico", "image/x-icon"},
        {".wasm", "application/wasm"},
        {".pdf", "application/pdf"},
        {".xml", "text/xml; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".woff", "font/woff"},
        {".woff2", "font/woff2"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
    };
    for (auto& [e, t] : table)
        if (ext == e) return t;
    return {};
}

static bool startsNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && sameNoCase(s.substr(0, prefix.size()), prefix);
}

std::string sniffType(std::string_view data) {
    data = data.substr(0, 512);
    auto sig = [&](std::string_view magic) { return startsWith(data, magic); };
    if (sig("\xFE\xFF")) return "text/plain; charset=utf-16be";
    if (sig("\xFF\xFE")) return "text/plain; charset=utf-16le";
    if (sig("\xEF\xBB\xBF")) return "text/plain; charset=utf-8";

    std::string_view t = data;
    while (!t.empty() && std::strchr("\t\n\x0c\r ", t.front()) && t.front() != 0)
        t.remove_prefix(1);
    static const char* html[] = {"<!DOCTYPE HTML",
                                 "<HTML",
                                 "<HEAD",
                                 "<SCRIPT",
                                 "<IFRAME",
                                 "<H1",
                                 "<DIV",
                                 "<FONT",
                                 "<TABLE",
                                 "<A",
                                 "<STYLE",
                                 "<TITLE",
                                 "<B",
                                 "<BODY",
                                 "<BR",
                                 "<P",
                                 "<!--"};
    for (const char* tag : html) {
        std::size_t n = std::strlen(tag);
        if (startsNoCase(t, tag) && t.size() > n && (t[n] == ' ' || t[n] == '>'))
            return "text/html; charset=utf-8";
    }
    if (startsWith(t, "<?xml")) return "text/xml; charset=utf-8";

    static const std::pair<std::string_view, const char*> magic[] = {
        {"%PDF-", "application/pdf"},
        {"%!PS-Adobe-", "application/postscript"},
        {"GIF87a", "image/gif"},
        {"GIF89a", "image/gif"},
        {"\x89PNG\r\n\x1a\n", "image/png"},
        {"\xFF\xD8\xFF", "image/jpeg"},
        {"BM", "image/bmp"},
        {std::string_view("\0\0\1\0", 4), "image/x-icon"},
        {std::string_view("\0\0\2\0", 4), "image/x-icon"},
        {"\x1F\x8B\x08", "application/x-gzip"},
        {"PK\x03\x04", "application/zip"},
        {"Rar!\x1A\x07", "application/x-rar-compressed"},
        {std::string_view("\0asm", 4), "application/wasm"},
        {"wOFF", "font/woff"},
        {"wOF2", "font/woff2"},
        {"OTTO", "font/otf"},
        {"OggS", "application/ogg"},
        {"ID3", "audio/mpeg"},
        {"\x1A\x45\xDF\xA3", "video/webm"},
    };
    for (auto& [m, type] : magic)
        if (sig(m)) return type;
    if (data.size() >= 16 && sig("RIFF") && data.substr(8, 6) == "WEBPVP") return "image/webp";

    for (unsigned char c : data)
        if (c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1A) || (c >= 0x1C && c <= 0x1F))
            return "application/octet-stream";
    return kTextPlain;
}

// ---- answers -------------------------------------------------------------------------------

// Every answer but the probe's: never stored, never sniffed, never shown inside another page
// (a page elsewhere could frame the program over the teacher's real data).
static void contentHeaders(Reply& r) {
    r.set("Cache-Control", "no-store");
    r.set("X-Content-Type-Options", "nosniff");
    r.set("Content-Security-Policy", "frame-ancestors 'none'");
    r.set("X-Frame-Options", "DENY");
}

void plainError(Reply& r, unsigned status, std::string_view text) {
    r.status = status;
    r.set("Content-Type", kTextPlain);
    contentHeaders(r);
    r.remove("Last-Modified");
    r.remove("Accept-Ranges");
    r.remove("Content-Range");
    r.text(std::string(text) + "\n");
}

static void fromKind(Reply& r, Kind k) {
    if (k == Kind::denied)
        plainError(r, 403, "403 Forbidden");
    else if (k == Kind::error)
        plainError(r, 500, "500 Internal Server Error");
    else
        plainError(r, 404, "404 page not found");
}

static void redirect(Reply& r, const std::string& location, const std::string& rawQuery) {
    r.status = 301;
    r.set("Location", escapePath(location) + (rawQuery.empty() ? "" : "?" + rawQuery));
}

static std::string baseName(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

enum class Cond { none, yes, no };

static bool isGetOrHead(const Request& req) { return req.method == "GET" || req.method == "HEAD"; }

// Whole seconds compare: dates on the wire have no sub-second part.
static Cond ifModifiedSince(const Request& req, const std::optional<std::int64_t>& mtime) {
    if (!isGetOrHead(req) || !mtime) return Cond::none;
    auto h = req.header("If-Modified-Since");
    if (h.empty()) return Cond::none;
    auto t = parseHttpDate(h);
    if (!t) return Cond::none;
    return *mtime <= *t ? Cond::no : Cond::yes;
}

static void notModified(Reply& r) {
    r.status = 304;
    r.remove("Content-Type");
    r.remove("Content-Length");
    r.body = {};
    r.source.reset();
    r.parts.clear();
}

struct Range {
    std::uint64_t start, length;
};

// More ranges than this in one request are answered with the whole file, as are overlapping
// sets and sets larger than the file: a reader needs a few, and many small or overlapping
// ones only make the answer larger than the file.
constexpr std::size_t kMaxRanges = 16;

enum class RangeResult { parts, whole, bad, beyond };

// A run of digits; a number too large for 64 bits counts as the largest one (so an end far
// beyond the file means the file's end).
static bool digits(std::string_view s, std::uint64_t& v) {
    if (s.empty()) return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        unsigned d = static_cast<unsigned>(c - '0');
        v = v > (UINT64_MAX - d) / 10 ? UINT64_MAX : v * 10 + d;
    }
    return true;
}

// Parses a "bytes=" header against a file of size bytes.
static RangeResult parseRanges(std::string_view h, std::uint64_t size, std::vector<Range>& out) {
    if (!startsWith(h, "bytes=")) return RangeResult::bad;
    h.remove_prefix(6);
    bool sawBeyond = false;
    std::size_t i = 0;
    while (i <= h.size()) {
        auto j = h.find(',', i);
        if (j == std::string_view::npos) j = h.size();
        std::string part = trim(h.substr(i, j - i));
        i = j + 1;
        if (part.empty()) continue;
        auto dash = part.find('-');
        if (dash == std::string::npos) return RangeResult::bad;
        std::string a = trim(std::string_view(part).substr(0, dash));
        std::string b = trim(std::string_view(part).substr(dash + 1));
        Range r{};
        if (a.empty()) {
            // suffix: the last b bytes
            std::uint64_t n;
            if (!digits(b, n)) return RangeResult::bad;
            if (n == 0) {
                sawBeyond = true;
                continue;
            }
            if (n > size) n = size;
            r.start = size - n;
            r.length = n;
        } else {
            std::uint64_t s, e;
            if (!digits(a, s)) return RangeResult::bad;
            if (!b.empty() && (!digits(b, e) || s > e)) return RangeResult::bad;
            if (s >= size) {
                sawBeyond = true;
                continue;
            }
            if (b.empty() || e >= size) e = size - 1;
            r.start = s;
            r.length = e - s + 1;
        }
        if (out.size() == kMaxRanges) return RangeResult::whole;
        out.push_back(r);
    }
    if (out.empty()) return sawBeyond ? RangeResult::beyond : RangeResult::whole;
    std::vector<Range> sorted = out;
    std::sort(sorted.begin(), sorted.end(), [](auto& x, auto& y) { return x.start < y.start; });
    // Without overlaps the parts can never add up to more than the file.
    for (std::size_t k = 1; k < sorted.size(); ++k)
        if (sorted[k].start < sorted[k - 1].start + sorted[k - 1].length) return RangeResult::whole;
    return RangeResult::parts;
}

static std::string contentRange(const Range& r, std::uint64_t size) {
    return "bytes " + std::to_string(r.start) + "-" + std::to_string(r.start + r.length - 1) + "/" +
           std::to_string(size);
}

// The conditional request headers. No entity tags are issued, so only "*" can match If-Match
// and If-None-Match; dates compare with an override file's modification time. True when they
// decide the answer (304 or 412), which is then in r.
static bool preconditionsDecide(const Request& req, Reply& r, const Stat& st) {
    auto ifMatch = trim(req.header("If-Match"));
    Cond c = Cond::none;
    if (!ifMatch.empty()) {
        c = ifMatch == "*" ? Cond::yes : Cond::no;
    } else if (auto ius = req.header("If-Unmodified-Since"); !ius.empty() && st.mtime) {
        if (auto t = parseHttpDate(ius)) c = *st.mtime <= *t ? Cond::yes : Cond::no;
    }
    if (c == Cond::no) {
        plainError(r, 412, "412 Precondition Failed");
        return true;
    }
    auto inm = trim(req.header("If-None-Match"));
    if (!inm.empty()) {
        if (inm != "*") return false;
        if (isGetOrHead(req))
            notModified(r);
        else
            plainError(r, 412, "412 Precondition Failed");
        return true;
    }
    if (ifModifiedSince(req, st.mtime) == Cond::no) {
        notModified(r);
        return true;
    }
    return false;
}

// The Range header of a GET or HEAD, unless If-Range rules it out: only a date can match, and
// only an override file's exact date.
static std::string wantedRanges(const Request& req, const Stat& st) {
    if (!isGetOrHead(req)) return {};
    std::string h = req.header("Range");
    auto ir = trim(req.header("If-Range"));
    if (!h.empty() && !ir.empty()) {
        auto t = parseHttpDate(ir);
        if (!t || !st.mtime || *t != *st.mtime) return {};
    }
    return h;
}

// Cuts the whole-file answer in r down to the requested ranges: 206 with one part or a
// multipart body, 416 when none can be served, unchanged when the whole file is the answer.
static void applyRanges(Reply& r, const std::string& header) {
    std::uint64_t size = r.source->size();
    std::vector<Range> ranges;
    switch (parseRanges(header, size, ranges)) {
        case RangeResult::whole:
            return;
        case RangeResult::bad:
            return plainError(r, 416, "invalid range");
        case RangeResult::beyond:
            plainError(r, 416, "invalid range: failed to overlap");
            r.set("Content-Range", "bytes */" + std::to_string(size));
            return;
        case RangeResult::parts:
            break;
    }
    r.status = 206;
    r.parts.clear();
    if (ranges.size() == 1) {
        r.set("Content-Range", contentRange(ranges[0], size));
        r.parts.push_back({"", ranges[0].start, ranges[0].length});
        return;
    }
    static std::atomic<unsigned> counter{0};
    std::string boundary =
        "pelmira" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
        "x" + std::to_string(counter++);
    for (auto& rg : ranges)
        r.parts.push_back({"\r\n--" + boundary + "\r\nContent-Type: " + r.header("Content-Type") +
                               "\r\nContent-Range: " + contentRange(rg, size) + "\r\n\r\n",
                           rg.start, rg.length});
    r.parts.push_back({"\r\n--" + boundary + "--\r\n", 0, 0});
    r.set("Content-Type", "multipart/byteranges; boundary=" + boundary);
}

// The first bytes of a file, for guessing its type.
static std::string firstBytes(Source& src) {
    if (auto m = src.memory()) return std::string(m->substr(0, 512));
    char buf[512];
    auto n = src.readAt(0, buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

static void serveContent(const Request& req, Reply& r, const std::string& name, const Stat& st,
                         std::shared_ptr<Source> src) {
    std::string type = typeByExtension(name);
    r.set("Content-Type", type.empty() ? sniffType(firstBytes(*src)) : type);
    if (st.mtime) r.set("Last-Modified", httpDate(*st.mtime));
    if (preconditionsDecide(req, r, st)) return;

    r.set("Accept-Ranges", "bytes");
    r.parts = {{"", 0, src->size()}};
    r.source = std::move(src);
    if (std::string ranges = wantedRanges(req, st); !ranges.empty()) applyRanges(r, ranges);
}

static void dirListing(const Request& req, Reply& r, const Stat& st, const Tree& tree,
                       const std::string& rel) {
    if (ifModifiedSince(req, st.mtime) == Cond::no) return notModified(r);
    if (st.mtime) r.set("Last-Modified", httpDate(*st.mtime));
    std::string html =
        "<!doctype html>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" "
        "content=\"width=device-width\">\n<pre>\n";
    for (auto& e : tree.list(rel)) {
        std::string shown = e.name + (e.isDir ? "/" : "");
        // "./" keeps a name with a colon from reading as a URL scheme.
        std::string href = escapePath(shown);
        if (shown.find(':') != std::string::npos) href = "./" + href;
        html += "<a href=\"" + escapeHtml(href) + "\">" + escapeHtml(shown) + "</a>\n";
    }
    html += "</pre>\n";
    r.set("Content-Type", "text/html; charset=utf-8");
    r.text(std::move(html));
}

static void serveFile(const Request& req, Reply& r, const std::string& path,
                      const std::string& rawQuery, const Tree& tree) {
    if (endsWith(path, "/index.html")) return redirect(r, "./", rawQuery);
    std::string rel = path.substr(1);
    while (!rel.empty() && rel.back() == '/') rel.pop_back();
    std::shared_ptr<Source> src;
    Kind opened = Kind::missing;
    Stat st = tree.openFile(rel, src, opened);
    if (st.kind != Kind::file && st.kind != Kind::dir) return fromKind(r, st.kind);
    if (st.kind == Kind::dir) {
        if (path.back() != '/') return redirect(r, baseName(path) + "/", rawQuery);
        std::string index = rel.empty() ? "index.html" : rel + "/index.html";
        Stat ist = tree.openFile(index, src, opened);
        if (ist.kind == Kind::file) {
            if (opened != Kind::file) return fromKind(r, opened);
            return serveContent(req, r, index, ist, std::move(src));
        }
        return dirListing(req, r, st, tree, rel);
    }
    if (path.back() == '/') return redirect(r, "../" + baseName(path), rawQuery);
    if (opened != Kind::file) return fromKind(r, opened);
    serveContent(req, r, rel, st, std::move(src));
}

// Only this machine's own names for this server: a page on another site whose name was made
// to point at 127.0.0.1 (DNS rebinding) sends its own name and is refused.
static bool hostAllowed(std::string_view host, unsigned short port) {
    std::string h = asciiLower(trim(host));
    std::string p = std::to_string(port);
    auto is = [&](std::string_view name) {
        return h.size() == name.size() + 1 + p.size() && startsWith(h, name) &&
               h[name.size()] == ':' && endsWith(h, p);
    };
    return is("127.0.0.1") || is("localhost");
}

Reply route(const Request& req, const ServerContext& ctx) {
    Reply r;
    std::string_view target = req.target;
    std::string host = req.header("Host");
    // Absolute-form targets (proxies) carry scheme and host first; that host is the one that
    // counts.
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsNoCase(target, scheme)) {
            auto slash = target.find('/', scheme.size());
            host = std::string(target.substr(scheme.size(), slash == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : slash - scheme.size()));
            target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
        }
    }
    if (!hostAllowed(host, req.port)) {
        plainError(r, 403, "403 Forbidden");
        return r;
    }
    auto q = target.find('?');
    std::string rawQuery(q == std::string_view::npos ? "" : target.substr(q + 1));
    std::string_view rawPath = target.substr(0, q);
    auto decoded =
        rawPath.empty() || rawPath.front() != '/' ? std::nullopt : percentDecode(rawPath);
    if (!decoded || decoded->find('\0') != std::string::npos) {
        plainError(r, 400, "400 Bad Request");
        return r;
    }
    const std::string& path = *decoded;

    if (path == kProbePath) {
        r.set("Content-Type", kTextPlain);
        r.text(kProbeAnswer);
        return r;
    }

    contentHeaders(r);
    if (std::string clean = cleanPath(path); clean != path) {
        redirect(r, clean, rawQuery);
        return r;
    }
    if (endsWith(path, "/sw.js")) {
        r.set("Content-Type", "text/javascript; charset=utf-8");
        r.body.bytes = kCleanerWorker;
        return r;
    }
    std::string over = ctx.dataDir.empty() ? std::string() : diskWWW(ctx.dataDir, true);
    if (!over.empty()) {
        DiskTree disk(over);
        serveFile(req, r, path, rawQuery, disk);
    } else {
        serveFile(req, r, path, rawQuery, *ctx.builtin);
    }
    return r;
}

}  // namespace pelmira
