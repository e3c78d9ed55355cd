// The HTTP/1.1 server that carries requests to route(). Every connection is served
// asynchronously on one event loop, so idle keep-alive connections cost nothing and never
// hold up other requests.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "content_server.h"

namespace pelmira {

// How long a connection may take over each step, and how much it may send. The defaults let
// a browser's own keep-alive connections live as long as the browser keeps them (Chromium drops
// an idle one after five minutes, an unused one after ten seconds); tests shorten them.
struct ServerLimits {
    // From the connection (or the first byte of a further request) to the end of its head.
    std::chrono::milliseconds head{20000};
    // Between the requests of a keep-alive connection.
    std::chrono::milliseconds idle{330000};
    // For each piece of an answer to be taken by the client.
    std::chrono::milliseconds send{60000};
    // The pages never send a body; a small one is read and dropped, a larger one refused.
    std::size_t maxBody = 16 * 1024;
    // When the process runs out of descriptors, up to this many of the connections that wait
    // for a request are closed at a time, the longest waiting first.
    std::size_t shedOnExhaustion = 64;
};

class HttpServer {
  public:
    using LogFn = std::function<void(const std::string&)>;
    HttpServer(boost::asio::io_context& ioc, ServerContext ctx, LogFn log,
               ServerLimits limits = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens on 127.0.0.1:port (0 lets the system choose). False when busy.
    bool listen(unsigned short port, std::string* err = nullptr);
    unsigned short port() const;
    // Starts accepting; connections are served while the io_context runs.
    void start();
    // Closes the listener and every open connection at once, without draining. Runs on the
    // io_context's thread.
    void stop();

    struct Impl;

  private:
    std::shared_ptr<Impl> impl_;
};

// A server together with its event loop: the one way the ordinary start, the self-test, the
// server-only mode and the tests start serving.
class LocalServer {
  public:
    LocalServer(ServerContext ctx, HttpServer::LogFn log, ServerLimits limits = {});
    // Stops serving (if still serving) and waits for the loop to end.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool listen(unsigned short port, std::string* err = nullptr) {
        return server_.listen(port, err);
    }
    // Listens on the first port of the list that is free; 0 when none is.
    unsigned short listenFirstFree(std::span<const unsigned short> ports);
    unsigned short port() const { return server_.port(); }
    // Serves on a thread of its own and returns at once.
    void startInBackground();
    // Serves on the calling thread until the process ends.
    void serveHere();
    // Closes the listener and every connection, then waits for the background thread.
    void stop();

  private:
    boost::asio::io_context ioc_;
    HttpServer server_;
    std::optional<boost::asio::thread_pool> thread_;
};

}  // namespace pelmira
