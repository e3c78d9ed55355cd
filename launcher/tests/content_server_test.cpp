// The content server's request -> answer rules, driven as plain calls.
#include "content_server.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "fixture.h"
#include "http_util.h"
#include "text.h"
#include "version.h"

using namespace pelmira;
using testing_support::TempDir;

namespace {

// Marks a header that must be missing. check compares such a header with the empty string, so a
// header sent with an empty value would pass as absent too.
const char* const kAbsent = "(absent)";

// One request and what its reply must look like. Rows are filled by position, so a row that sets
// only the method still has to write out bodyHas and request before it, and a new field in the
// middle would shift the existing rows.
struct Case {
    const char* what;
    std::string target;
    unsigned status;
    // Only the headers named here are compared; others in the reply go unnoticed.
    std::map<std::string, std::string> headers;  // value kAbsent: must not be there
    // nullopt leaves the body unchecked, while an empty string demands an empty body. The two are
    // easy to mix up in a row.
    std::optional<std::string> body;             // exact body
    // An empty string here means no search at all. body and bodyHas are tested independently, so a
    // row may use either, both or neither.
    std::string bodyHas;                         // or a part of it
    // Sent ahead of the Host header that asked appends.
    Headers request = {};
    std::string method = "GET";
};

// A request as the browser sends it to our port.
Request asked(std::string target, Headers headers = {}) {
    Request req;
    req.target = std::move(target);
    req.port = 47441;
    req.headers = std::move(headers);
    // The port in Host is the same 47441 as in req.port; change both together, along with the
    // absolute-form row of BuiltInTree, which also spells it out.
    req.headers.emplace_back("Host", "127.0.0.1:47441");
    return req;
}

// Calls route directly, with no socket in between, so a reply depends only on the request, the
// context and the data folder on disk.
Reply ask(const ServerContext& ctx, const Case& c) {
    Request req = asked(c.target, c.request);
    req.method = c.method;
    return route(req, ctx);
}

// Uses EXPECT throughout, so one wrong header or status does not hide the remaining checks of that
// row or the rows after it.
void check(const ServerContext& ctx, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // The trace lasts for one turn of the loop and adds the row's description and target to
        // its failures, which otherwise would all point at the same few lines.
        SCOPED_TRACE(std::string(c.what) + " " + c.target);
        Reply r = ask(ctx, c);
        EXPECT_EQ(r.status, c.status);
        for (auto& [k, v] : c.headers) {
            // v is a std::string, so this compares the text and not the pointer; the marker still
            // works after being copied into the map.
            if (v == kAbsent)
                EXPECT_EQ(r.header(k), "") << k;
            else
                EXPECT_EQ(r.header(k), v) << k;
        }
        std::string body = r.bodyText();
        if (c.body) EXPECT_EQ(body, *c.body);
        if (!c.bodyHas.empty()) EXPECT_NE(body.find(c.bodyHas), std::string::npos) << body;
    }
}

// The headers expected on content replies, including redirects and errors such as 301, 404, 412
// and 416. The probe answer is outside this set: its row demands that Cache-Control and
// X-Content-Type-Options be absent.
const std::map<std::string, std::string> kContent = {
    {"Cache-Control", "no-store"},
    {"X-Content-Type-Options", "nosniff"},
    {"X-Frame-Options", "DENY"},
    {"Content-Security-Policy", "frame-ancestors 'none'"}};

// map::insert leaves existing keys alone, so a value given by the row wins over the one in
// kContent. The map is taken by value and handed back, which lets rows build it in place.
std::map<std::string, std::string> content(std::map<std::string, std::string> more) {
    more.insert(kContent.begin(), kContent.end());
    return more;
}

class ContentServer : public ::testing::Test {
  protected:
    // Must stay above ctx: members are initialised in order of declaration and ctx is built from
    // this folder's path. GoogleTest makes a new fixture object for each test, so each test starts
    // with an empty folder.
    TempDir data;
    ServerContext ctx{data.str(), &testing_support::fixtureTree()};
};

}  // namespace

// The data folder is empty here, so content comes from fixtureTree. Redirects take two forms:
// index.html and slash corrections are relative (/paket.js/ gives ../paket.js), while a path that
// had to be cleaned gets an absolute one (/lib/../paket.js gives /paket.js). The query survives
// both, as in ./?a=1 and /lib/yerel.json?x.
TEST_F(ContentServer, BuiltInTree) {
    const std::string html = "text/html; charset=utf-8";
    const std::string js = "text/javascript; charset=utf-8";
    const std::string plain = "text/plain; charset=utf-8";
    // Escapes are decoded before the path is cleaned, so /lib/%2e%2e/paket.js redirects just like
    // its plain spelling. A malformed escape or a NUL byte gives 400, whereas bytes that are not
    // UTF-8 are merely a name that is not found, 404. Any path whose last part is sw.js gets the
    // worker, even in a folder that does not exist; sw.jsx does not.
    check(
        ctx,
        {
            {"probe",
             "/__ok_ping",
             200,
             {{"Content-Type", plain},
              {"Cache-Control", kAbsent},
              {"X-Content-Type-Options", kAbsent}},
             kProbeAnswer},
            {"probe, any method", "/__ok_ping", 200, {}, kProbeAnswer, "", {}, "POST"},
            {"probe with a slash is content", "/__ok_ping/", 404,
             content({{"Content-Type", plain}}), "404 page not found\n"},
            {"worker at the top", "/sw.js", 200, content({{"Content-Type", js}}), std::nullopt,
             "caches.delete"},
            {"worker in a missing folder, with a query", "/yok/hic/sw.js?v=2", 200,
             content({{"Content-Type", js}}), std::string(kCleanerWorker)},
            {"sw.jsx is an ordinary file", "/sw.jsx", 200, content({{"Content-Type", plain}}),
             "Merhaba öğretmenim"},
            {"top folder serves index.html", "/", 200,
             content({{"Content-Type", html}, {"Last-Modified", kAbsent}}), std::nullopt,
             "<title>Pelmira</title>"},
            {"index.html redirects to its folder", "/index.html", 301,
             content({{"Location", "./"}}), ""},
            {"index.html redirect keeps the query", "/index.html?a=1", 301,
             content({{"Location", "./?a=1"}})},
            {"folder without slash", "/lib", 301, content({{"Location", "lib/"}})},
            {"folder listing", "/lib/", 200, content({{"Content-Type", html}}), std::nullopt,
             "<a href=\"pdfjs/\">pdfjs/</a>\n<a href=\"yerel.json\">yerel.json</a>"},
            {"file with a slash", "/paket.js/", 301, content({{"Location", "../paket.js"}})},
            {"module script type", "/lib/pdfjs/pdf.min.mjs", 200, content({{"Content-Type", js}}),
             "export const x = 1;"},
            {"json type", "/lib/yerel.json", 200, content({{"Content-Type", "application/json"}})},
            {"png type", "/logo.png", 200, content({{"Content-Type", "image/png"}})},
            {"sniffed html", "/belge", 200, content({{"Content-Type", html}})},
            {"sniffed gzip", "/kitap.gz", 200, content({{"Content-Type", "application/x-gzip"}})},
            {"sniffed text", "/oku", 200, content({{"Content-Type", plain}})},
            {"missing file", "/yok.js", 404, content({{"Content-Type", plain}}),
             "404 page not found\n"},
            {"missing folder", "/yok/", 404, content({})},
            {"dot-dot is cleaned", "/lib/../paket.js", 301, content({{"Location", "/paket.js"}})},
            {"dot-dot above the top", "/../../etc/passwd", 301,
             content({{"Location", "/etc/passwd"}})},
            {"doubled slash", "//lib//yerel.json?x", 301,
             content({{"Location", "/lib/yerel.json?x"}})},
            {"dot segment keeps the slash", "/lib/./", 301, content({{"Location", "/lib/"}})},
            {"encoded dot-dot is cleaned too", "/lib/%2e%2e/paket.js", 301,
             content({{"Location", "/paket.js"}})},
            {"encoded slash is a slash", "/lib%2Fyerel.json", 200, content({})},
            {"encoded name", "/a%20b%26%3Cc%3E.txt", 200, content({})},
            {"bad escape", "/a%zz", 400, content({})},
            {"bytes that are not UTF-8", "/%ff%fe.js", 404, content({})},
            {"NUL byte", "/paket.js%00.png", 400, content({})},
            {"backslash never leaves the folder", "/..%5c..%5cetc%5cpasswd", 404, content({})},
            {"drive-like name", "/C:/Windows/win.ini", 404, content({})},
            {"not a path", "paket.js", 400, content({})},
            {"absolute form", "http://127.0.0.1:47441/paket.js", 200, content({}), std::nullopt,
             "QX_PAKET"},
            {"HEAD has the same headers",
             "/paket.js",
             200,
             content({{"Content-Type", js}}),
             std::nullopt,
             "",
             {},
             "HEAD"},
        });
}

// A name is escaped twice for the link and once for the text: a b&<c>.txt becomes
// a%20b&amp;%3Cc%3E.txt in href, where & is left to the HTML step, and a b&amp;&lt;c&gt;.txt on
// screen. k:l gets a leading ./ because a browser would otherwise read k: as a URL scheme.
TEST_F(ContentServer, ListingEscapesNames) {
    Request req = asked("/");
    // The fixture's top has an index.html; list a folder made of odd names instead.
    static const unsigned char x[] = "x";
    // Kept in byte order, as the fixture table is. The last entry, d/z/y, has no row of its own
    // for z: the listing must derive the folder z/ from the longer name.
    static const www::EmbeddedFile files[] = {
        {"d/\"q\".txt", x, 1}, {"d/a b&<c>.txt", x, 1}, {"d/k:l", x, 1}, {"d/z/y", x, 1}};
    // The count is written by hand and must follow the table, which has no closing null row here.
    TableTree tree(files, 4);
    // Holds the address of the local tree, so it may not outlive this test.
    ServerContext c{data.str(), &tree};
    req.target = "/d/";
    Reply r = route(req, c);
    // Stops here on another status, since comparing an error page with the listing would only add
    // noise.
    ASSERT_EQ(r.status, 200u);
    EXPECT_EQ(r.bodyText(),
              "<!doctype html>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" "
              "content=\"width=device-width\">\n<pre>\n"
              "<a href=\"%22q%22.txt\">&#34;q&#34;.txt</a>\n"
              "<a href=\"a%20b&amp;%3Cc%3E.txt\">a b&amp;&lt;c&gt;.txt</a>\n"
              "<a href=\"./k:l\">k:l</a>\n"
              "<a href=\"z/\">z/</a>\n</pre>\n");
}

// rakam.txt holds ten bytes, each digit equal to its offset, so a body shows directly which bytes
// were sent. Both ends are inclusive: 0-3 is four bytes, and -2 means the last two, 8-9. The
// ranges 0-9,0-9 add up to 20 bytes, more than the 10 in the file, so the whole file is sent with
// 200; 0-1,6-7 adds up to 4 and is sent in parts.
TEST_F(ContentServer, ByteRanges) {
    auto h = [](std::string v) { return Headers{{"Range", std::move(v)}}; };
    check(ctx, {
                   {"first bytes", "/rakam.txt", 206, content({{"Content-Range", "bytes 0-3/10"}}),
                    "0123", "", h("bytes=0-3")},
                   {"open end", "/rakam.txt", 206, content({{"Content-Range", "bytes 7-9/10"}}),
                    "789", "", h("bytes=7-")},
                   {"suffix", "/rakam.txt", 206, content({{"Content-Range", "bytes 8-9/10"}}), "89",
                    "", h("bytes=-2")},
                   {"end past the size is cut", "/rakam.txt", 206,
                    content({{"Content-Range", "bytes 5-9/10"}}), "56789", "", h("bytes=5-100")},
                   {"start past the size", "/rakam.txt", 416,
                    content({{"Content-Range", "bytes */10"}}), std::nullopt, "", h("bytes=10-")},
                   {"not bytes", "/rakam.txt", 416, content({}), std::nullopt, "", h("lines=1-2")},
                   {"reversed", "/rakam.txt", 416, content({}), std::nullopt, "", h("bytes=5-2")},
                   {"more than the file: whole file", "/rakam.txt", 200, content({}), "0123456789",
                    "", h("bytes=0-9,0-9")},
                   {"two ranges", "/rakam.txt", 206, content({}), std::nullopt,
                    "Content-Range: bytes 6-7/10\r\n\r\n67", h("bytes=0-1,6-7")},
                   {"If-Range with a date never matches a built-in file",
                    "/rakam.txt",
                    200,
                    content({}),
                    "0123456789",
                    "",
                    {{"Range", "bytes=0-1"}, {"If-Range", "Tue, 15 Dec 2026 07:00:00 GMT"}}},
               });
    // Asked again outside the table because check compares whole header values, and this one ends
    // in a boundary the test does not fix. Only its beginning can be compared.
    Request req = asked("/rakam.txt", h("bytes=0-1,6-7"));
    Reply r = route(req, ctx);
    EXPECT_TRUE(startsWith(r.header("Content-Type"), "multipart/byteranges; boundary="));
}

// The version in surum.txt is surrounded by spaces and a newline, which must not keep the override
// from being used. Both index.html and paket.js are written because the folder is not served
// without paket.js.
TEST_F(ContentServer, OverrideFolderHasDatesAndConditionals) {
    data.write("surum.txt", "  1.1.8\n");
    data.write("www/index.html", "<title>Yeni</title>");
    data.write("www/paket.js", "var QX_PAKET = {};");
    data.write("www/alt/bilgi.txt", "abc");
    std::filesystem::last_write_time(data.path() / "www/alt/bilgi.txt",
                                     std::filesystem::file_time_type::clock::now());
    Request req = asked("/alt/bilgi.txt");
    // The conditional rows reuse the date from this first reply, just as a browser would. Taking
    // it from the server avoids differences from file times finer than the whole seconds an HTTP
    // date can hold.
    Reply first = route(req, ctx);
    ASSERT_EQ(first.status, 200u);
    std::string date = first.header("Last-Modified");
    ASSERT_FALSE(date.empty());
    auto t = parseHttpDate(date);
    // Has to be ASSERT: *t is read in the rows below, and reading an empty optional is undefined.
    ASSERT_TRUE(t);
    auto h = [](std::string k, std::string v) { return Headers{{std::move(k), std::move(v)}}; };
    // The file's own date gives 304 and honours If-Range; a date ten seconds older means the file
    // changed since, so If-Modified-Since sends it whole, If-Unmodified-Since fails with 412 and
    // If-Range drops the range. The last two rows show that the trees are not merged, yet sw.js is
    // answered even though the override has none.
    check(ctx, {
                   {"override index", "/", 200, content({}), "<title>Yeni</title>"},
                   {"same date: not modified", "/alt/bilgi.txt", 304,
                    content({{"Content-Type", kAbsent}}), "", "", h("If-Modified-Since", date)},
                   {"older date: modified", "/alt/bilgi.txt", 200, content({}), "abc", "",
                    h("If-Modified-Since", httpDate(*t - 10))},
                   {"If-Unmodified-Since in the past fails", "/alt/bilgi.txt", 412, content({}),
                    std::nullopt, "", h("If-Unmodified-Since", httpDate(*t - 10))},
                   {"If-None-Match *", "/alt/bilgi.txt", 304, content({}), "", "",
                    h("If-None-Match", "*")},
                   {"If-Match with a tag never matches", "/alt/bilgi.txt", 412, content({}),
                    std::nullopt, "", h("If-Match", "\"abc\"")},
                   {"If-Range with the file's date honours the range",
                    "/alt/bilgi.txt",
                    206,
                    content({}),
                    "bc",
                    "",
                    {{"Range", "bytes=1-"}, {"If-Range", date}}},
                   {"If-Range with another date sends it whole",
                    "/alt/bilgi.txt",
                    200,
                    content({}),
                    "abc",
                    "",
                    {{"Range", "bytes=1-"}, {"If-Range", httpDate(*t - 10)}}},
                   {"a built-in file missing from the override is not mixed in", "/logo.png", 404,
                    content({})},
                   {"worker is never read from the override", "/alt/sw.js", 200, content({}),
                    std::string(kCleanerWorker)},
               });
}

// Nothing kept between requests may hide a change: the data folder is made again when it goes,
// and a surum.txt written, rewritten (also to the same size) or removed, or an installed copy
// losing a file, takes effect at the very next request.
TEST_F(ContentServer, EveryRequestSeesTheDataFolderAsItIsNow) {
    // The same ctx serves every call in this test, so anything remembered in it from an earlier
    // request would show up as a stale page.
    auto top = [&] { return route(asked("/"), ctx).bodyText(); };
    // Returns the searched word when it is found and the whole page otherwise, so a failing
    // EXPECT_EQ prints what was actually served.
    auto from = [&](const char* what) {
        std::string body = top();
        return body.find(what) != std::string::npos ? std::string(what) : body;
    };
    // The request itself must bring the folder back, which the is_directory check then confirms.
    std::filesystem::remove_all(data.path());
    EXPECT_EQ(from("Pelmira"), "Pelmira");
    EXPECT_TRUE(std::filesystem::is_directory(data.path()));

    data.write("www/index.html", "<title>Yeni</title>");
    data.write("www/paket.js", "x");
    const auto surum = data.path() / "surum.txt";
    data.write("surum.txt", "9.0.0");
    EXPECT_EQ(from("Yeni"), "Yeni");
    // With the same files in place, the lower version alone switches back to the built-in page.
    data.write("surum.txt", "1.0");
    EXPECT_EQ(from("Pelmira"), "Pelmira");
    // Same size, written within the same clock tick: only the time's last digits differ.
    auto t = std::filesystem::last_write_time(surum);
    // 9.9 is three bytes like the 1.0 before it, so the size cannot reveal the change. The old
    // time was read before this write and is put back plus one nanosecond, leaving only that
    // difference to notice.
    data.write("surum.txt", "9.9");
    std::filesystem::last_write_time(surum, t + std::chrono::nanoseconds(1));
    EXPECT_EQ(from("Yeni"), "Yeni");
    // index.html and a high surum.txt are still there; the lost paket.js alone must rule the
    // folder out, and writing it again must bring it back without touching surum.txt.
    std::filesystem::remove(data.path() / "www" / "paket.js");
    EXPECT_EQ(from("Pelmira"), "Pelmira");
    data.write("www/paket.js", "x");
    EXPECT_EQ(from("Yeni"), "Yeni");
    // Complete files without a version do not count as an installed copy.
    std::filesystem::remove(surum);
    EXPECT_EQ(from("Pelmira"), "Pelmira");
}
