/*
 * Accepts TCP connections and answers HTTP requests, with socket work on the event loop and the
 * service's handler on a worker pool. A connection reads one request, posts it to a worker, gets
 * the reply posted back to the loop, writes it, then reads again or closes, so it holds one
 * request at a time. Connections share the listener's state through a shared_ptr. Call listen()
 * first, then start(), then run the io_context, which must outlive the Server, as must the
 * Service.
 */
#include "sunucu.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <optional>

namespace pelmira::servis {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

// A request head that takes longer than this to arrive, or a whole exchange that stalls this
// long, closes the connection; it is also how long an idle keep-alive connection stays open.
constexpr auto kDeadline = std::chrono::seconds(30);

struct Server::Impl : std::enable_shared_from_this<Server::Impl> {
    net::io_context& ioc;
    Service& svc;
    ServerOptions opt;
    LogFn log;
    tcp::acceptor acceptor;
    net::steady_timer backoff;
    net::thread_pool workers;
    // A plain bool, because only handlers on the event loop touch it; that holds while a single
    // thread runs the io_context.
    bool stopped = false;

    // opt is declared before workers, so the pool's size can be read from it here; 0 workers
    // becomes 1, as a pool without threads would handle nothing.
    Impl(net::io_context& io, Service& s, ServerOptions o, LogFn l)
        : ioc(io),
          svc(s),
          opt(std::move(o)),
          log(std::move(l)),
          acceptor(io),
          backoff(io),
          workers(opt.workers ? opt.workers : 1) {}
    void accept();
    void say(const std::string& s) {
        if (log) log(s);
    }
};

namespace {

// Only the pending handlers own a connection, through shared_from_this(), so it is destroyed once
// none is left. It must be made with make_shared, and reading starts in run() because
// shared_from_this() does not work inside the constructor.
class Conn : public std::enable_shared_from_this<Conn> {
  public:
    Conn(tcp::socket s, std::shared_ptr<Server::Impl> srv)
        : stream_(std::move(s)), srv_(std::move(srv)) {
        beast::error_code ec;
        auto ep = stream_.socket().remote_endpoint(ec);
        if (!ec) remote_ = ep.address().to_string();
    }
    void run() { read(); }

  private:
    void read() {
        // A parser serves one message, so each request gets a new one; buf_ stays, as it may
        // already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(16 * 1024);
        parser_->body_limit(srv_->opt.maxBody);
        stream_.expires_after(kDeadline);
        http::async_read(
            stream_, buf_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == net::error::eof || ec == net::error::operation_aborted ||
            ec == net::error::connection_reset)
            return close();
        if (ec) {
            ApiReply r = ec == http::error::body_limit ? errorReply(413, "İstek çok büyük.")
                                                       : errorReply(400, "İstek okunamadı.");
            // After a parse error the start of the next request cannot be found, so the connection
            // closes after this reply. Method and path are unknown, hence the dashes; 11 means
            // HTTP/1.1.
            return send(std::move(r), 11, false, false, std::chrono::steady_clock::now(), "-", "-");
        }
        auto& msg = parser_->get();
        ApiRequest req;
        req.method = std::string(msg.method_string());
        req.target = std::string(msg.target());
        for (auto& f : msg) req.headers.emplace_back(f.name_string(), f.value());
        req.body = std::move(msg.body());
        req.remote = remote_;
        unsigned version = msg.version();
        bool keep = msg.keep_alive(), head = msg.method() == http::verb::head;
        auto started = std::chrono::steady_clock::now();
        // The worker does the slow part; the answer is written back on the event loop.
        net::post(srv_->workers, [self = shared_from_this(), req = std::move(req), version, keep,
                                  head, started]() mutable {
            ApiReply r = self->srv_->svc.handle(req);
            // path() drops the query, which keeps it out of the access log.
            std::string method = req.method, path = req.path();
            // The stream is not thread-safe, so the worker leaves it alone and hands the reply to
            // the loop.
            net::post(self->srv_->ioc,
                      [self, r = std::move(r), version, keep, head, started,
                       method = std::move(method), path = std::move(path)]() mutable {
                          self->send(std::move(r), version, keep, head, started, method, path);
                      });
        });
    }

    void send(ApiReply r, unsigned version, bool keep, bool head,
              std::chrono::steady_clock::time_point started, const std::string& method,
              const std::string& path) {
        if (!r.internal.empty()) srv_->say("istek işlenemedi: " + r.internal);
        if (srv_->opt.accessLog) {
            auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - started)
                          .count();
            // 1234 µs becomes "1.234000", cut to six characters: 1.2340 ms.
            srv_->say(method + " " + path + " " + std::to_string(r.status) + " " +
                      std::to_string(us / 1000.0).substr(0, 6) + " ms");
        }
        res_ = {};
        res_.version(version);
        res_.result(r.status);
        // insert, unlike set, keeps several headers of the same name.
        for (auto& [k, v] : r.headers) res_.insert(k, v);
        res_.keep_alive(keep);
        // A HEAD reply states the body's length without sending the body; 204 and 304 get neither.
        bool noBody = r.status == 304 || r.status == 204;
        if (!noBody) {
            res_.content_length(r.body.size());
            if (!head) res_.body() = std::move(r.body);
        }
        // The deadline set for the read may have passed while the worker ran, so the write needs
        // its own.
        stream_.expires_after(kDeadline);
        http::async_write(stream_, res_,
                          [self = shared_from_this(), keep](beast::error_code ec, std::size_t) {
                              if (ec || !keep) return self->close();
                              self->read();
                          });
    }

    void close() {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        stream_.socket().close(ec);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buf_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> res_;
    std::shared_ptr<Server::Impl> srv_;
    std::string remote_;
};

}  // namespace

void Server::Impl::accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket sock) {
        // Closing the acceptor ends the pending accept with an error; returning here keeps that
        // from being logged and retried.
        if (self->stopped || !self->acceptor.is_open()) return;
        if (ec) {
            self->say("bağlantı kabul edilemedi: " + ec.message());
            // An error such as too many open files would come back at once, so the next try waits
            // instead of spinning.
            self->backoff.expires_after(std::chrono::milliseconds(200));
            self->backoff.async_wait([self](beast::error_code) {
                if (!self->stopped) self->accept();
            });
            return;
        }
        beast::error_code e2;
        sock.set_option(tcp::no_delay(true), e2);
        std::make_shared<Conn>(std::move(sock), self)->run();
        self->accept();
    });
}

Server::Server(net::io_context& ioc, Service& svc, ServerOptions opt, LogFn log)
    : impl_(std::make_shared<Impl>(ioc, svc, std::move(opt), std::move(log))) {}

// Posted requests run to their end while the Service still exists. Joining while impl_ holds the
// Impl also keeps a worker from dropping the last reference and destroying its own pool.
Server::~Server() { impl_->workers.join(); }

bool Server::listen(std::string* err) {
    beast::error_code ec;
    // Takes a numeric address only; a name such as localhost is refused, not looked up.
    auto addr = net::ip::make_address(impl_->opt.host, ec);
    if (ec) {
        if (err) *err = "geçersiz adres: " + impl_->opt.host;
        return false;
    }
    tcp::endpoint ep(addr, impl_->opt.port);
    auto& a = impl_->acceptor;
    a.open(ep.protocol(), ec);
    // Each step runs only if those before it succeeded, so ec keeps the first error.
    if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) a.bind(ep, ec);
    if (!ec) a.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        if (err) *err = ec.message();
        beast::error_code ignored;
        a.close(ignored);
        return false;
    }
    return true;
}

unsigned short Server::port() const {
    beast::error_code ec;
    auto ep = impl_->acceptor.local_endpoint(ec);
    return ec ? 0 : ep.port();
}

void Server::start() {
    net::post(impl_->ioc, [impl = impl_] { impl->accept(); });
}

void Server::stop() {
    net::post(impl_->ioc, [impl = impl_] {
        impl->stopped = true;
        beast::error_code ec;
        impl->acceptor.close(ec);
        impl->backoff.cancel();
    });
}

int serve(Service& svc, const ServerOptions& opt, LogFn log) {
    net::io_context ioc;
    Server server(ioc, svc, opt, log);
    std::string err;
    if (!server.listen(&err)) {
        log(opt.host + ":" + std::to_string(opt.port) + " dinlenemiyor: " + err);
        return 1;
    }
    server.start();
    net::signal_set signals(ioc, SIGINT, SIGTERM);
    // This runs as an ordinary handler on the loop, so it may log and allocate, which a raw signal
    // handler may not.
    signals.async_wait([&](beast::error_code, int) {
        log("durduruluyor");
        server.stop();
        ioc.stop();
    });
    log("dinliyor: http://" + opt.host + ":" + std::to_string(server.port()));
    ioc.run();
    return 0;
}

}  // namespace pelmira::servis
