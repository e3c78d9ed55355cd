// The content server under hostile use, over real sockets: links out of the installed copy,
// stalled and idle connections, running out of descriptors, large bodies, many ranges, large
// installed files, framing and foreign Host names. Each attack is scaled down to seconds;
// nothing here measures time (bench/server.js does).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <fstream>
#include <random>

#include "fixture.h"
#include "http_client.h"
#include "http_server.h"
#include "version.h"

using namespace pelmira;
using testing_support::TempDir;
namespace net = boost::asio;
namespace fs = std::filesystem;
using tcp = net::ip::tcp;

namespace {

tcp::endpoint at(unsigned short port) { return {net::ip::make_address_v4("127.0.0.1"), port}; }

// Our server with an installed newer copy in its data folder.
struct Installed {
    TempDir data;
    std::vector<std::string> log;
    LocalServer server;
    unsigned short port = 0;
    explicit Installed(ServerLimits limits = {})
        : server(ServerContext{data.str(), &testing_support::fixtureTree()}, nullptr, limits) {
        data.write("surum.txt", "999\n");
        data.write("www/index.html", "<title>Kurulu</title>");
        data.write("www/paket.js", "var QX_PAKET = {};");
        EXPECT_TRUE(server.listen(0));
        port = server.port();
        server.startInBackground();
    }
    fs::path www() const { return data.path() / "www"; }
};

// Sends raw bytes and reads until the server closes or `until` appears (or the read fails).
std::string talk(unsigned short port, const std::string& request, const std::string& until = "",
                 boost::system::error_code* end = nullptr) {
    net::io_context io;
    tcp::socket s(io);
    s.connect(at(port));
    net::write(s, net::buffer(request));
    std::string got;
    char buf[65536];
    boost::system::error_code ec;
    while (!ec && (until.empty() || got.find(until) == std::string::npos))
        got.append(buf, s.read_some(net::buffer(buf), ec));
    if (end) *end = ec;
    return got;
}

std::string get(unsigned short port, const std::string& path, const std::string& extra = "") {
    return talk(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\nConnection: close\r\n" + extra + "\r\n");
}

unsigned statusOf(const std::string& answer) {
    return answer.size() > 12 ? static_cast<unsigned>(std::stoi(answer.substr(9, 3))) : 0;
}

std::string bodyOf(const std::string& answer) {
    auto i = answer.find("\r\n\r\n");
    return i == std::string::npos ? "" : answer.substr(i + 4);
}

}  // namespace

TEST(Attack, LinksLeadingOutOfTheInstalledCopyAreNotFollowed) {
    Installed s;
    TempDir outside;
    outside.write("gizli.txt", "öğrenci listesi");
    s.data.write("www/alt/bilgi.txt", "içeride");
    fs::create_symlink(outside.path() / "gizli.txt", s.www() / "link");
    fs::create_symlink("..", s.www() / "up");
    fs::create_symlink("/proc/self/environ", s.www() / "env");
    fs::create_symlink(outside.path(), s.www() / "disari");
    fs::create_symlink("dongu", s.www() / "dongu");  // a loop
    fs::create_symlink("alt/bilgi.txt", s.www() / "ic");
    fs::create_symlink("alt", s.www() / "altklasor");
    fs::create_symlink("/dev/zero", s.www() / "sifir");

    struct Case {
        const char* path;
        unsigned status;
        const char* body;
    } cases[] = {
        {"/link", 404, nullptr},
        {"/up/", 404, nullptr},
        {"/up/surum.txt", 404, nullptr},
        {"/env", 404, nullptr},
        {"/disari/gizli.txt", 404, nullptr},
        {"/dongu", 404, nullptr},
        {"/dongu/x", 404, nullptr},
        {"/sifir", 404, nullptr},
        {"/ic", 200, "içeride"},
        {"/altklasor/bilgi.txt", 200, "içeride"},
    };
    for (auto& c : cases) {
        std::string a = get(s.port, c.path);
        EXPECT_EQ(statusOf(a), c.status) << c.path;
        if (c.body) EXPECT_EQ(bodyOf(a), c.body) << c.path;
    }
    std::string listing = bodyOf(get(s.port, "/altklasor/"));
    EXPECT_NE(listing.find("bilgi.txt"), std::string::npos);
    // The top folder has an index.html; list a sub-folder holding the same kinds of links.
    fs::create_symlink(outside.path() / "gizli.txt", s.www() / "alt" / "link");
    fs::create_symlink("..", s.www() / "alt" / "ust");
    fs::create_symlink("bilgi.txt", s.www() / "alt" / "kopya");
    listing = bodyOf(get(s.port, "/alt/"));
    EXPECT_NE(listing.find(">kopya<"), std::string::npos) << listing;
    EXPECT_NE(listing.find(">ust/<"), std::string::npos) << "the copy's own top is inside";
    EXPECT_EQ(listing.find(">link<"), std::string::npos) << listing;
}

TEST(Attack, OverLongNamesAndLoopsAreNotFoundNotErrors) {
    Installed s;
    fs::create_symlink("a", s.www() / "b");
    fs::create_symlink("b", s.www() / "a");
    for (std::string path : {"/" + std::string(300, 'x'), "/" + std::string(300, 'x') + "/y.js",
                             std::string("/a"), std::string("/a/b/c")})
        EXPECT_EQ(statusOf(get(s.port, path)), 404u) << path.substr(0, 20);
}

TEST(Attack, StalledAndIdleConnectionsAreClosed) {
    ServerLimits limits;
    limits.head = std::chrono::milliseconds(300);
    limits.idle = std::chrono::milliseconds(500);
    Installed s(limits);
    net::io_context io;
    // Half a request head, then nothing: closed when the head's time is up.
    tcp::socket half(io);
    half.connect(at(s.port));
    net::write(half, net::buffer(std::string("GET /paket.js HTTP/1.1\r\nHo")));
    char c;
    boost::system::error_code ec;
    half.read_some(net::buffer(&c, 1), ec);
    EXPECT_TRUE(ec == net::error::eof || ec == net::error::connection_reset) << ec.message();

    // A keep-alive connection is answered, then closed once it stays idle.
    std::string ask =
        "GET /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.port) + "\r\n\r\n";
    boost::system::error_code end;
    std::string a = talk(s.port, ask, "", &end);
    EXPECT_NE(a.find(kProbeAnswer), std::string::npos);
    EXPECT_TRUE(end == net::error::eof || end == net::error::connection_reset) << end.message();
}

// The server runs in a child process with few descriptors; the test opens more idle
// connections than it can hold, then asks for the probe and a page.
TEST(Attack, OutOfDescriptorsTheProbeStillAnswersAndTheLogSaysItOnce) {
    TempDir data;
    int portPipe[2], logPipe[2];
    ASSERT_EQ(pipe(portPipe), 0);
    ASSERT_EQ(pipe(logPipe), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(portPipe[0]);
        close(logPipe[0]);
        rlimit lim{64, 64};
        setrlimit(RLIMIT_NOFILE, &lim);
        int logFd = logPipe[1];
        LocalServer server(ServerContext{data.str(), &testing_support::fixtureTree()},
                           [logFd](const std::string& line) {
                               std::string l = line + "\n";
                               (void)!write(logFd, l.data(), l.size());
                           });
        if (!server.listen(0)) _exit(1);
        unsigned short port = server.port();
        (void)!write(portPipe[1], &port, sizeof port);
        server.serveHere();
        _exit(0);
    }
    close(portPipe[1]);
    close(logPipe[1]);
    unsigned short port = 0;
    ASSERT_EQ(read(portPipe[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));

    net::io_context io;
    std::vector<tcp::socket> idle;
    for (int i = 0; i < 150; ++i) {
        idle.emplace_back(io);
        idle.back().connect(at(port));
    }
    auto probe = httpGet(port, kProbePath, std::chrono::seconds(20));
    EXPECT_EQ(probe.status, 200u) << probe.error;
    EXPECT_EQ(probe.body, kProbeAnswer);
    auto page = httpGet(port, "/paket.js", std::chrono::seconds(20));
    EXPECT_EQ(page.status, 200u) << page.error;

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::string log;
    char buf[4096];
    for (ssize_t n; (n = read(logPipe[0], buf, sizeof buf)) > 0;) log.append(buf, n);
    close(portPipe[0]);
    close(logPipe[0]);
    std::size_t said = 0;
    for (auto i = log.find("kabul edilemedi:"); i != std::string::npos;
         i = log.find("kabul edilemedi:", i + 1))
        ++said;
    EXPECT_EQ(said, 1u) << log;
}

TEST(Attack, RequestBodiesAreSmallAndDropped) {
    Installed s;
    std::string host = "Host: 127.0.0.1:" + std::to_string(s.port) + "\r\n";
    // A small body is read and dropped; the same connection then asks again.
    std::string two = "POST /__ok_ping HTTP/1.1\r\n" + host + "Content-Length: 5\r\n\r\nmerhaba" +
                      "GET /__ok_ping HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n";
    two.erase(two.find("merhaba") + 5, 2);
    std::string a = talk(s.port, two);
    EXPECT_NE(a.find(kProbeAnswer), a.rfind(kProbeAnswer)) << "two answers on one connection";

    // A 1 MB body is refused after its first bytes; the server does not wait for the rest.
    net::io_context io;
    tcp::socket big(io);
    big.connect(at(s.port));
    boost::system::error_code ec;
    // The server may close before all of it is written: that is the point.
    net::write(big,
               net::buffer("POST /paket.js HTTP/1.1\r\n" + host +
                           "Content-Length: 1048576\r\n\r\n" + std::string(64 * 1024, 'x')),
               ec);
    ec = {};
    std::string got;
    char buf[4096];
    while (!ec) got.append(buf, big.read_some(net::buffer(buf), ec));
    // The server closes with our unread bytes pending, so the kernel may reset the connection
    // before its 413 is read; either way the connection ends and nothing else is answered.
    EXPECT_TRUE(ec == net::error::eof || ec == net::error::connection_reset) << ec.message();
    if (!got.empty()) EXPECT_EQ(statusOf(got), 413u) << got.substr(0, 80);
}

TEST(Attack, RangesAreLimitedAndLargeNumbersMeanTheEnd) {
    Installed s;
    std::string digits;
    for (int i = 0; i < 100; ++i) digits += static_cast<char>('0' + i % 10);
    s.data.write("www/rakam.txt", digits);
    auto ranged = [&](const std::string& r) {
        return get(s.port, "/rakam.txt", "Range: " + r + "\r\n");
    };

    std::string many = "bytes=0-0";
    for (int i = 1; i < 1900; ++i) many += ",0-0";
    std::string spread = "bytes=0-0";
    for (int i = 1; i < 20; ++i)
        spread += "," + std::to_string(i * 3) + "-" + std::to_string(i * 3);

    struct Case {
        std::string range;
        unsigned status;
        std::string body;  // "" for not checked
    } cases[] = {
        {many, 200, digits},                              // 1,900 copies of one byte: the file once
        {spread, 200, digits},                            // more parts than any reader needs
        {"bytes=0-5,3-8", 200, digits},                   // overlapping
        {"bytes=10-19,0-1", 206, ""},                     // two apart: multipart
        {"bytes=95-99999999999999999999", 206, "56789"},  // a 20-digit end is the file's end
        {"bytes=99999999999999999999-", 416, ""},
        {"bytes=-99999999999999999999", 206, digits},
    };
    for (auto& c : cases) {
        std::string a = ranged(c.range);
        EXPECT_EQ(statusOf(a), c.status) << c.range.substr(0, 40);
        if (!c.body.empty()) EXPECT_EQ(bodyOf(a), c.body) << c.range.substr(0, 40);
    }
    std::string multi = ranged("bytes=10-19,0-1");
    EXPECT_NE(multi.find("Content-Range: bytes 10-19/100\r\n\r\n0123456789"), std::string::npos);
    EXPECT_NE(multi.find("Content-Range: bytes 0-1/100\r\n\r\n01"), std::string::npos);
}

TEST(Attack, LargeInstalledFilesAreStreamedWhileOthersAreServed) {
    Installed s;
    // 24 MB of varied bytes, so a piece sent twice or out of order would show.
    std::string big(24 * 1024 * 1024, '\0');
    std::mt19937 rng(7);
    for (auto& ch : big) ch = static_cast<char>(rng());
    s.data.write("www/buyuk.bin", big);

    // Clients that ask for the file and never read it.
    net::io_context io;
    std::vector<tcp::socket> stalled;
    std::string ask = "GET /buyuk.bin HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.port) +
                      "\r\nRange: bytes=0-\r\n\r\n";
    for (int i = 0; i < 10; ++i) {
        stalled.emplace_back(io);
        stalled.back().connect(at(s.port));
        net::write(stalled.back(), net::buffer(ask));
    }
    auto probe = httpGet(s.port, kProbePath, std::chrono::seconds(20));
    EXPECT_EQ(probe.body, kProbeAnswer);

    // The whole file arrives intact; so does one small range from its middle.
    auto whole = httpGet(s.port, "/buyuk.bin", std::chrono::seconds(60));
    EXPECT_EQ(whole.status, 200u);
    EXPECT_TRUE(whole.body == big) << whole.body.size();
    std::string mid = get(s.port, "/buyuk.bin", "Range: bytes=12000000-12000009\r\n");
    EXPECT_EQ(bodyOf(mid), big.substr(12000000, 10));
    std::string head =
        talk(s.port, "HEAD /buyuk.bin HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.port) +
                         "\r\nConnection: close\r\n\r\n");
    EXPECT_NE(head.find("Content-Length: " + std::to_string(big.size())), std::string::npos);
    EXPECT_EQ(bodyOf(head), "");
}

TEST(Attack, NoFramingAndOnlyOurOwnHostNames) {
    Installed s;
    std::string p = std::to_string(s.port);
    auto withHost = [&](const std::string& host) {
        return talk(s.port,
                    "GET /paket.js HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
    };
    struct Case {
        std::string host;
        unsigned status;
    } cases[] = {
        {"127.0.0.1:" + p, 200},
        {"localhost:" + p, 200},
        {"LocalHost:" + p, 200},
        {"evil.example:" + p, 403},
        {"127.0.0.1", 403},
        {"localhost:1", 403},
        {"127.0.0.1:" + p + ".evil.example", 403},
        {"", 403},
    };
    for (auto& c : cases) {
        std::string a = withHost(c.host);
        EXPECT_EQ(statusOf(a), c.status) << c.host;
        EXPECT_NE(a.find("X-Frame-Options: DENY"), std::string::npos) << c.host;
        EXPECT_NE(a.find("Content-Security-Policy: frame-ancestors 'none'"), std::string::npos);
    }
    // A request without any Host (HTTP/1.0) is refused too; the probe client sends ours.
    EXPECT_EQ(statusOf(talk(s.port, "GET /paket.js HTTP/1.0\r\n\r\n")), 403u);
    EXPECT_EQ(httpGet(s.port, kProbePath, std::chrono::seconds(20)).body, kProbeAnswer);
    EXPECT_EQ(statusOf(talk(s.port, "GET http://evil.example:" + p +
                                        "/paket.js HTTP/1.1\r\nHost: 127.0.0.1:" + p +
                                        "\r\nConnection: close\r\n\r\n")),
              403u);
}
