// The service's HTTP/1.1 server: connections on one event loop, request handling (database
// work, password hashing) on a pool of worker threads so that a slow request never holds up
// reading and writing the others.
#pragma once

#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>
#include <string>

#include "servis.h"

namespace pelmira::servis {

struct ServerOptions {
    std::string host = "0.0.0.0";
    unsigned short port = 8787;
    unsigned workers = 8;
    std::size_t maxBody = 16u << 20;
    bool accessLog = false;  // method, path, status and time; never a body or a header value
};

using LogFn = std::function<void(const std::string&)>;

class Server {
  public:
    Server(boost::asio::io_context& ioc, Service& svc, ServerOptions opt, LogFn log);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    bool listen(std::string* err);  // binds host:port (port 0: any free one)
    unsigned short port() const;
    void start();
    void stop();  // stops accepting and waits for the workers to finish what they hold

    struct Impl;

  private:
    std::shared_ptr<Impl> impl_;
};

// Serves until SIGINT or SIGTERM. Returns the exit code; says why it could not start.
int serve(Service& svc, const ServerOptions& opt, LogFn log);

}  // namespace pelmira::servis
