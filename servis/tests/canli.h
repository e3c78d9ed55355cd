// The service behind a real socket on 127.0.0.1 with the access log kept, for the tests that
// check what goes over the wire and what the log holds.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <string>
#include <thread>

#include "sunucu.h"

namespace pelmira::servis::test {

class LiveServer {
  public:
    using Response = boost::beast::http::response<boost::beast::http::string_body>;

    // `so` gives the limits; host, port and the access log are set here.
    LiveServer(Service& svc, ServerOptions so)
        : server_(ioc_, svc, local(so), [this](const std::string& s) {
              std::lock_guard<std::mutex> l(m_);
              log_ += s + "\n";
          }) {}
    ~LiveServer() { stop(); }
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    bool start(std::string* err) {
        if (!server_.listen(err)) return false;
        server_.start();
        th_ = std::thread([this] { ioc_.run(); });
        return true;
    }

    // One JSON POST on a connection of its own; a failed read leaves the status at 0.
    Response post(const std::string& target, const std::string& body,
                  const std::string& token = "") {
        namespace http = boost::beast::http;
        boost::asio::io_context c;
        boost::asio::ip::tcp::socket sock(c);
        sock.connect({boost::asio::ip::make_address("127.0.0.1"), server_.port()});
        http::request<http::string_body> req{http::verb::post, target, 11};
        req.set(http::field::host, "127.0.0.1");
        req.set(http::field::content_type, "application/json");
        if (!token.empty()) req.set(http::field::authorization, "Bearer " + token);
        req.body() = body;
        req.prepare_payload();
        http::write(sock, req);
        boost::beast::flat_buffer buf;
        Response res;
        boost::beast::error_code ec;
        http::read(sock, buf, res, ec);
        return res;
    }

    // Stops serving and returns everything logged.
    std::string stop() {
        if (th_.joinable()) {
            server_.stop();
            ioc_.stop();
            th_.join();
        }
        std::lock_guard<std::mutex> l(m_);
        return log_;
    }

  private:
    static ServerOptions local(ServerOptions so) {
        so.host = "127.0.0.1";
        so.port = 0;
        so.accessLog = true;
        return so;
    }

    boost::asio::io_context ioc_;
    std::mutex m_;
    std::string log_;
    Server server_;
    std::thread th_;
};

}  // namespace pelmira::servis::test
