// The real server over loopback sockets: idle connections must not hold up others, the probe
// client tells our server from a stranger, and stopping drops every connection at once.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>

#include "fixture.h"
#include "http_client.h"
#include "http_server.h"
#include "launcher.h"
#include "version.h"

using namespace pelmira;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Our server on a system-chosen port, running on its own thread.
struct Running {
    testing_support::TempDir data;
    LocalServer server{ServerContext{data.str(), &testing_support::fixtureTree()}, nullptr};
    unsigned short port = 0;
    Running() {
        EXPECT_TRUE(server.listen(0));
        port = server.port();
        server.startInBackground();
    }
};

tcp::endpoint at(unsigned short port) { return {net::ip::make_address_v4("127.0.0.1"), port}; }

}  // namespace

TEST(Server, IdleConnectionsDoNotBlockOthers) {
    Running s;
    net::io_context client;
    std::vector<tcp::socket> idle;
    for (int i = 0; i < 60; ++i) {
        idle.emplace_back(client);
        idle.back().connect(at(s.port));
        // Some send half a request and stall, as a slow or stuck client would.
        if (i % 3 == 0)
            net::write(idle.back(), net::buffer(std::string("GET /paket.js HTTP/1.1\r\nHo")));
    }
    // Keep-alive: one connection asks twice.
    tcp::socket keep(client);
    keep.connect(at(s.port));
    std::string ask =
        "GET /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.port) + "\r\n\r\n";
    std::string two = ask + ask;
    net::write(keep, net::buffer(two));

    // A hang here would be the failure; the limit only keeps the run from waiting forever.
    auto probe = httpGet(s.port, "/__ok_ping", std::chrono::seconds(20));
    EXPECT_EQ(probe.status, 200u);
    EXPECT_EQ(probe.body, kProbeAnswer);
    auto page = httpGet(s.port, "/", std::chrono::seconds(20));
    EXPECT_EQ(page.status, 200u);
    EXPECT_NE(page.body.find("<title>Pelmira</title>"), std::string::npos);

    std::string got;
    char buf[1024];
    boost::system::error_code ec;
    while (got.find(kProbeAnswer, got.find(kProbeAnswer) + 1) == std::string::npos && !ec)
        got.append(buf, keep.read_some(net::buffer(buf), ec));
    EXPECT_FALSE(ec) << ec.message();
}

TEST(Server, StopDropsOpenConnections) {
    auto s = std::make_unique<Running>();
    net::io_context client;
    tcp::socket held(client);
    held.connect(at(s->port));
    s.reset();
    char c;
    boost::system::error_code ec;
    held.read_some(net::buffer(&c, 1), ec);
    EXPECT_TRUE(ec == net::error::eof || ec == net::error::connection_reset) << ec.message();
}

TEST(Server, PingKnowsOurServerOnly) {
    Running s;
    EXPECT_TRUE(ping(s.port));

    // A stranger that answers HTTP with another text, and one that never answers.
    net::io_context io;
    tcp::acceptor stranger(io, at(0)), silent(io, at(0));
    auto strangerPort = stranger.local_endpoint().port();
    net::thread_pool t(1);
    net::post(t, [&] {
        tcp::socket sock(io);
        stranger.accept(sock);
        char buf[512];
        sock.read_some(net::buffer(buf));
        net::write(
            sock,
            net::buffer(std::string("HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nbaska-1.0.0")));
    });
    EXPECT_FALSE(ping(strangerPort));
    EXPECT_FALSE(ping(silent.local_endpoint().port()));  // time-out, not a hang
    t.join();

    tcp::acceptor closed(io, at(0));
    auto closedPort = closed.local_endpoint().port();
    closed.close();
    EXPECT_FALSE(ping(closedPort));
}

TEST(Server, BusyPortIsReported) {
    Running s;
    net::io_context io;
    HttpServer second(io, ServerContext{}, nullptr);
    std::string err;
    EXPECT_FALSE(second.listen(s.port, &err));
    EXPECT_FALSE(err.empty());
}
