#include "http_server.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <unordered_set>

namespace pelmira {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

class Session;

struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    net::io_context& ioc;
    ServerContext ctx;
    LogFn log;
    tcp::acceptor acceptor;
    net::steady_timer backoff;
    std::unordered_set<Session*> sessions;  // touched only on the io_context's thread
    bool stopped = false;

    Impl(net::io_context& io, ServerContext c, LogFn l)
        : ioc(io), ctx(std::move(c)), log(std::move(l)), acceptor(io), backoff(io) {}
    void accept();
    void say(const std::string& s) {
        if (log) log(s);
    }
};

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket s, std::shared_ptr<HttpServer::Impl> srv)
        : stream_(std::move(s)), srv_(std::move(srv)) {
        srv_->sessions.insert(this);
    }
    ~Session() { srv_->sessions.erase(this); }
    void run() { read(); }
    void close() {
        beast::error_code ec;
        stream_.socket().close(ec);
    }

  private:
    void read() {
        parser_.emplace();
        // The application never sends large bodies; anything bigger is refused.
        parser_->body_limit(1024 * 1024);
        http::async_read(
            stream_, buf_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
        if (ec == http::error::end_of_stream || ec == net::error::eof ||
            ec == net::error::operation_aborted || ec == net::error::connection_reset ||
            ec == net::error::bad_descriptor) {
            return shutdown();
        }
        if (ec) {
            // A request we cannot parse gets a plain answer and the connection is closed.
            Reply r;
            if (ec == http::error::body_limit)
                plainError(r, 413, "413 Request Entity Too Large");
            else
                plainError(r, 400, "400 Bad Request");
            return send(std::move(r), 11, false, false);
        }
        auto& msg = parser_->get();
        Request req;
        req.method = std::string(msg.method_string());
        req.target = std::string(msg.target());
        for (auto& f : msg) req.headers.emplace_back(f.name_string(), f.value());
        Reply r;
        try {
            r = route(req, srv_->ctx);
        } catch (const std::exception& e) {
            srv_->say(std::string("istek işlenemedi: ") + e.what());
            r = Reply{};
            plainError(r, 500, "500 Internal Server Error");
        }
        send(std::move(r), msg.version(), msg.keep_alive(), msg.method() == http::verb::head);
    }

    void send(Reply r, unsigned version, bool keepAlive, bool head) {
        keep_ = r.body;
        res_ = {};
        res_.version(version);
        res_.result(r.status);
        for (auto& [k, v] : r.headers) res_.insert(k, v);
        res_.keep_alive(keepAlive);
        bool noBody = r.status == 304 || r.status == 204 || r.status < 200;
        if (!noBody) res_.content_length(keep_.bytes.size());
        if (!head && !noBody) res_.body() = {keep_.bytes.data(), keep_.bytes.size()};
        http::async_write(
            stream_, res_,
            [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                if (ec || !keepAlive) return self->shutdown();
                self->read();
            });
    }

    void shutdown() {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        stream_.socket().close(ec);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buf_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::span_body<const char>> res_;
    Blob keep_;
    std::shared_ptr<HttpServer::Impl> srv_;
};

void HttpServer::Impl::accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket sock) {
        if (self->stopped || !self->acceptor.is_open()) return;
        if (ec) {
            // Out of descriptors and the like: report, pause briefly, keep serving.
            self->say("bağlantı kabul edilemedi: " + ec.message());
            self->backoff.expires_after(std::chrono::milliseconds(100));
            self->backoff.async_wait([self](beast::error_code) {
                if (!self->stopped) self->accept();
            });
            return;
        }
        beast::error_code e2;
        sock.set_option(tcp::no_delay(true), e2);
        std::make_shared<Session>(std::move(sock), self)->run();
        self->accept();
    });
}

HttpServer::HttpServer(net::io_context& ioc, ServerContext ctx, LogFn log)
    : impl_(std::make_shared<Impl>(ioc, std::move(ctx), std::move(log))) {}

HttpServer::~HttpServer() = default;

bool HttpServer::listen(unsigned short port, std::string* err) {
    beast::error_code ec;
    auto& a = impl_->acceptor;
    tcp::endpoint ep(net::ip::make_address_v4("127.0.0.1"), port);
    a.open(ep.protocol(), ec);
#if defined(_WIN32)
    // Windows lets SO_REUSEADDR steal a port in use; demand it exclusively instead.
    if (!ec) {
        using exclusive = net::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>;
        a.set_option(exclusive(true), ec);
    }
#else
    // Lets a restart bind at once while old connections linger in TIME_WAIT.
    if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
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

unsigned short HttpServer::port() const {
    beast::error_code ec;
    auto ep = impl_->acceptor.local_endpoint(ec);
    return ec ? 0 : ep.port();
}

void HttpServer::start() {
    net::post(impl_->ioc, [impl = impl_] { impl->accept(); });
}

void HttpServer::stop() {
    net::post(impl_->ioc, [impl = impl_] {
        impl->stopped = true;
        beast::error_code ec;
        impl->acceptor.close(ec);
        impl->backoff.cancel();
        for (Session* s : impl->sessions) s->close();
    });
}

LocalServer::LocalServer(ServerContext ctx, HttpServer::LogFn log)
    : server_(ioc_, std::move(ctx), std::move(log)) {}

LocalServer::~LocalServer() { stop(); }

unsigned short LocalServer::listenFirstFree(std::span<const unsigned short> ports) {
    for (unsigned short p : ports)
        if (server_.listen(p)) return p;
    return 0;
}

void LocalServer::startInBackground() {
    server_.start();
    thread_.emplace(1);
    net::post(*thread_, [this] { ioc_.run(); });
}

void LocalServer::serveHere() {
    server_.start();
    ioc_.run();
}

void LocalServer::stop() {
    if (!thread_) return;
    server_.stop();
    // Queued behind the closing, so every connection is closed before the loop ends.
    net::post(ioc_, [this] { ioc_.stop(); });
    thread_->join();
    thread_.reset();
}

}  // namespace pelmira
