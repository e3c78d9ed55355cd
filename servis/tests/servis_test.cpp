// The service's HTTP rules as plain calls (routes, JSON errors, CORS, data files), and one
// real socket for what only a socket shows (body limit, the log).
#include "servis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "canli.h"
#include "gecici.h"
#include "secenekler.h"
#include "sunucu.h"

using namespace pelmira::servis;

namespace {

// A fresh data folder, database and service for each test, called through handle() without a
// socket.
class Api : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cryptoInit());
        std::filesystem::create_directories(dir_ / "data");
        std::ofstream(dir_ / "data" / "meb-guncel.json") << R"({"yil":"2027-2028","versiyon":1})";
        // Lies beside the served folder, not in it. The link below gives it a name inside the
        // folder, so the data test can check that a link does not lead out.
        std::ofstream(dir_ / "gizli.json") << R"({"sir":1})";
        std::filesystem::create_symlink(dir_ / "gizli.json", dir_ / "data" / "link.json");
        std::string url = "sqlite:" + (dir_ / "s.db").string();
        openDb(url)->migrate();
        Config cfg;
        cfg.dataDir = (dir_ / "data").string();
        cfg.origins = {"https://Okul.Example/"};
        // `url` is local to SetUp, so the lambda captures it by value; a reference would dangle
        // when a request opens the database later.
        svc_ = std::make_unique<Service>(
            cfg, [url] { return openDb(url); }, [] { return std::int64_t(1800000000000); });
    }
    void TearDown() override { svc_.reset(); }
    // An empty token or origin leaves its header out entirely, which is not the same as sending it
    // empty.
    ApiReply post(const std::string& path, const std::string& body, const std::string& token = "",
                  const std::string& origin = "") {
        ApiRequest r;
        r.method = "POST";
        r.target = path;
        r.body = body;
        r.remote = "127.0.0.1";
        r.headers = {{"Content-Type", "application/json"}};
        if (!token.empty()) r.headers.emplace_back("Authorization", "Bearer " + token);
        if (!origin.empty()) r.headers.emplace_back("Origin", origin);
        return svc_->handle(r);
    }
    // Leaves the method at ApiRequest's default.
    ApiReply get(const std::string& path, Headers extra = {}) {
        ApiRequest r;
        r.target = path;
        r.headers = std::move(extra);
        return svc_->handle(r);
    }
    // A plain text search, not a JSON parser: for "token" in {"token":"abc"} it finds "token":"
    // and returns abc, up to the next quote. It does not undo escapes, and returns an empty string
    // when the field is missing or is not a string.
    static std::string field(const std::string& body, const std::string& name) {
        auto key = "\"" + name + "\":\"";
        auto p = body.find(key);
        if (p == std::string::npos) return {};
        p += key.size();
        return body.substr(p, body.find('"', p) - p);
    }

    test::TempDir tmp_{"servis-api"};
    const std::filesystem::path dir_ = tmp_.path();
    std::unique_ptr<Service> svc_;
};

TEST_F(Api, EveryFailureIsJsonWithATurkishError) {
    // All six requests run while the array is being filled. The checks after the loop use rows 2
    // and 5 by index, so a new row belongs at the end. The row with "t":1.5 carries a token nobody
    // was given and still expects 400, so the malformed change is reported ahead of the session.
    struct Case {
        ApiReply r;
        unsigned status;
    } cases[] = {
        {post("/api/login", "{bozuk"), 400},
        {post("/api/login", "[1,2]"), 400},
        {post("/api/sync", "{\"app\":\"qx\",\"since\":0,\"changes\":[]}"), 401},
        {post("/api/sync", "{\"app\":\"qx\",\"changes\":[{\"k\":\"a\",\"t\":1.5}]}", "t"), 400},
        {post("/api/bilinmeyen", "{}"), 404},
        {get("/api/login"), 405},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.r.status, c.status) << c.r.body;
        EXPECT_EQ(c.r.header("content-type"), "application/json; charset=utf-8");
        EXPECT_FALSE(field(c.r.body, "error").empty()) << c.r.body;
    }
    EXPECT_NE(cases[2].r.body.find("Oturum"), std::string::npos);
    // A known path with the wrong method names the right one.
    EXPECT_EQ(cases[5].r.header("allow"), "POST");

    // Built by hand, because post() always sends the JSON content type.
    ApiRequest form;
    form.method = "POST";
    form.target = "/api/login";
    form.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    form.body = "email=a&password=b";
    EXPECT_EQ(svc_->handle(form).status, 415u);
}

TEST_F(Api, SignInSyncAndAnotherTokenReadsNothing) {
    auto reg = post("/api/register", R"({"email":"a@okul.example","password":"uzun-sifre"})");
    ASSERT_EQ(reg.status, 200u) << reg.body;
    // The ASSERT above guards this: without a token the later steps would fail for the wrong
    // reason.
    std::string ta = field(reg.body, "token");
    std::string tb =
        field(post("/api/register", R"({"email":"b@okul.example","password":"uzun-sifre"})").body,
              "token");
    // A value keeps what JSON can hold: line breaks, a NUL, an emoji, quotes.
    std::string value = R"("satır\n\u0000 \ud83d\ude00 \"tırnak\"")";
    // `value` is a raw string, so its escapes reach the service as JSON escapes and C++ does not
    // interpret them.
    auto s =
        post("/api/sync",
             R"({"app":"qx","since":0,"changes":[{"k":"qx_f_1","v":)" + value + R"(,"t":7}]})", ta);
    ASSERT_EQ(s.status, 200u) << s.body;
    // The line break, the NUL and the quotes come back escaped, while the surrogate pair comes
    // back as the emoji's own UTF-8 bytes.
    EXPECT_NE(s.body.find(R"("v":"satır\n\u0000 😀 \"tırnak\"")"), std::string::npos) << s.body;
    auto other = post("/api/sync", R"({"app":"qx","since":0,"changes":[]})", tb);
    // `now` is still 0 for the second account, so the first account's change moved neither its
    // data nor its counter.
    EXPECT_EQ(other.body, R"({"changes":[],"now":0})");
    EXPECT_EQ(post("/api/delete-account", "{}", ta).status, 200u);
    // The deleted account's token now gets the same session message as a request with no token.
    EXPECT_NE(post("/api/sync", R"({"app":"qx"})", ta).body.find("Oturum"), std::string::npos);
}

TEST_F(Api, CorsOnlyForGivenAndLauncherOrigins) {
    // Nobody has registered in this test, so these logins fail. The page still needs the CORS
    // header on a failure, or the browser would hide the message from it.
    std::string body = R"({"email":"x@okul.example","password":"yanlis"})";
    auto ok = post("/api/login", body, "", "http://127.0.0.1:47443");
    EXPECT_EQ(ok.header("access-control-allow-origin"), "http://127.0.0.1:47443");
    EXPECT_EQ(
        post("/api/login", body, "", "https://okul.example").header("access-control-allow-origin"),
        "https://okul.example");
    for (std::string bad :
         {"http://127.0.0.1:47446", "https://kotu.example", "null", "http://localhost:47441"}) {
        auto r = post("/api/login", body, "", bad);
        EXPECT_EQ(r.status, 403u) << bad;
        EXPECT_EQ(r.header("access-control-allow-origin"), "") << bad;
    }
    // The question a browser asks before a cross-origin POST with an Authorization header. The
    // real request follows only if the reply allows that header.
    ApiRequest pre;
    pre.method = "OPTIONS";
    pre.target = "/api/sync";
    pre.headers = {{"Origin", "http://127.0.0.1:47441"},
                   {"Access-Control-Request-Method", "POST"},
                   {"Access-Control-Request-Headers", "authorization,content-type"}};
    auto p = svc_->handle(pre);
    EXPECT_EQ(p.status, 204u);
    EXPECT_EQ(p.header("access-control-allow-origin"), "http://127.0.0.1:47441");
    EXPECT_NE(p.header("access-control-allow-headers").find("authorization"), std::string::npos);
    // Index 0 is the Origin entry of the list above; the rest stays the same, so the origin alone
    // causes the 403.
    pre.headers[0].second = "https://kotu.example";
    EXPECT_EQ(svc_->handle(pre).status, 403u);
}

TEST_F(Api, DataFilesAreServedRevalidatedAndConfined) {
    auto r = get("/data/meb-guncel.json");
    ASSERT_EQ(r.status, 200u);
    EXPECT_EQ(r.body, R"({"yil":"2027-2028","versiyon":1})");
    // `no-cache` lets the browser keep a copy but makes it ask again each time, which the ETag
    // then answers cheaply with an empty 304.
    EXPECT_EQ(r.header("cache-control"), "no-cache");
    auto again = get("/data/meb-guncel.json", {{"If-None-Match", r.header("etag")}});
    EXPECT_EQ(again.status, 304u);
    EXPECT_TRUE(again.body.empty());
    // The link out of the folder, the parent folder written plainly and percent-encoded, a missing
    // file, the folder itself, a name with only an extension, and the database's name. All get the
    // same 404, so the reply does not tell them apart.
    for (std::string bad : {"/data/link.json", "/data/../gizli.json", "/data/%2e%2e/gizli.json",
                            "/data/yok.json", "/data/", "/data/.json", "/data/s.db"})
        EXPECT_EQ(get(bad).status, 404u) << bad;
}

TEST(Options, CommandLine) {
    std::string err;
    auto o = parseOptions({"--port", "8799", "--db", "postgresql://u@h/d", "--data", "/srv/d",
                           "--origin", "https://a.example", "--origin", "https://b.example"},
                          &err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->server.port, 8799);
    // A repeated --origin adds to the list and does not replace the earlier one.
    EXPECT_EQ(o->cfg.origins.size(), 2u);
    EXPECT_EQ(dbKind(o->db), "postgresql");
    // In order: a port above 65535, an unsupported database, an origin that is no URL, an option
    // without its value, and an unknown option.
    for (auto bad : std::vector<std::vector<std::string>>{{"--port", "99999"},
                                                          {"--db", "mysql://x"},
                                                          {"--origin", "okul"},
                                                          {"--port"},
                                                          {"--bilinmeyen", "1"}})
        EXPECT_FALSE(parseOptions(bad, &err)) << bad[0];
}

// A real socket: an oversized body is refused before it is read, and the log never holds a
// password or a token.
TEST(Socket, BodyLimitAndQuietLog) {
    ASSERT_TRUE(cryptoInit());
    test::TempDir tmp("servis-sock");
    const auto& dir = tmp.path();
    std::string url = "sqlite:" + (dir / "s.db").string();
    openDb(url)->migrate();
    Service svc(
        Config{}, [url] { return openDb(url); }, [] { return std::int64_t(1); });
    ServerOptions so;
    // Small enough that 5000 spaces exceed it, while the register and sync bodies below fit
    // easily.
    so.maxBody = 4096;
    test::LiveServer server(svc, so);
    std::string err;
    ASSERT_TRUE(server.start(&err)) << err;
    auto ask = [&](const std::string& target, const std::string& body,
                   const std::string& token = "") { return server.post(target, body, token); };
    auto big = ask("/api/sync", std::string(5000, ' '));
    EXPECT_EQ(big.result_int(), 413);
    // The size refusal has to be JSON with an `error` too, like the failures of the plain calls.
    EXPECT_NE(big.body().find("\"error\""), std::string::npos);
    auto reg = ask("/api/register", R"({"email":"g@okul.example","password":"cok-gizli-parola"})");
    ASSERT_EQ(reg.result_int(), 200) << reg.body();
    // 9 is the length of the "token":" that find() matches, and 43 is the number of characters
    // taken as the token. The ASSERT above matters, since a failed find() would give a meaningless
    // offset.
    std::string token = reg.body().substr(reg.body().find("\"token\":\"") + 9, 43);
    auto s = ask("/api/sync", R"({"app":"qx","changes":[{"k":"qx_a","v":"öğrenci-verisi","t":3}]})",
                 token);
    EXPECT_EQ(s.result_int(), 200) << s.body();
    // stop() hands over the log, so it comes after the last request.
    std::string log = server.stop();
    // Shows that requests were logged at all; an empty log would pass the search below.
    EXPECT_NE(log.find("POST /api/sync 200"), std::string::npos) << log;
    // The token cut from the reply is among them, so the list is made of strings and not of
    // literals alone.
    for (std::string secret :
         {std::string("cok-gizli-parola"), token, std::string("öğrenci"), std::string("g@okul")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
