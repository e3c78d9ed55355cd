// The HTTP/1.1 server that carries requests to route(). Every connection is served
// asynchronously on one event loop, so idle keep-alive connections cost nothing and never
// hold up other requests.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <memory>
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

}  // namespace pelmira
