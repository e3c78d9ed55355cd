// The HTTP/1.1 server that carries requests to route(). Every connection is served
// asynchronously on one event loop, so idle keep-alive connections cost nothing and never
// hold up other requests.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "content_server.h"

namespace pelmira {

class HttpServer {
  public:
    using LogFn = std::function<void(const std::string&)>;
    HttpServer(boost::asio::io_context& ioc, ServerContext ctx, LogFn log);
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
    LocalServer(ServerContext ctx, HttpServer::LogFn log);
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
