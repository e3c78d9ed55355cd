#include "http_server.h"

#include <algorithm>
#include <array>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <unordered_set>

namespace pelmira {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

class Session;

struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    net::io_context& ioc;
    ServerContext ctx;
    LogFn log;
    ServerLimits limits;
    tcp::acceptor acceptor;
    net::steady_timer backoff;
    std::unordered_set<Session*> sessions;  // touched only on the io_context's thread
    bool stopped = false;
    // Accepting fails (out of descriptors, say): said once per episode, however often it
    // fails; an episode ends after a quiet minute.
    std::optional<Clock::time_point> lastAcceptFailure;

    Impl(net::io_context& io, ServerContext c, LogFn l, ServerLimits lim)
        : ioc(io), ctx(std::move(c)), log(std::move(l)), limits(lim), acceptor(io), backoff(io) {}
    void accept();
    void shedWaiting();
    void say(const std::string& s) {
        if (log) log(s);
    }
};

// Memory a connection holds while it sends a file from disk.
constexpr std::size_t kFileChunk = 64 * 1024;
// Bytes already in memory go out in pieces of this size, each with its own send deadline.
constexpr std::size_t kMemoryPiece = 256 * 1024;
// Stretches of a file up to this size are read into the gathering buffer rather than a chunk.
constexpr std::size_t kSmallPiece = 16 * 1024;
// Room for a request head and the small body a request may carry.
constexpr std::size_t kReadBuffer = 64 * 1024;

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket s, std::shared_ptr<HttpServer::Impl> srv)
        : stream_(std::move(s)), buf_(kReadBuffer), srv_(std::move(srv)) {
        beast::error_code ec;
        port_ = stream_.socket().local_endpoint(ec).port();
        srv_->sessions.insert(this);
    }
    ~Session() { srv_->sessions.erase(this); }
    void run() { readRequest(); }
    void close() {
        beast::error_code ec;
        stream_.socket().close(ec);
    }
    // Waiting for a request (not in the middle of one, not sending), and since when.
    bool waiting() const { return waiting_; }
    Clock::time_point waitingSince() const { return since_; }

  private:
    const ServerLimits& limits() const { return srv_->limits; }

    // Between keep-alive requests: wait for the next one's first bytes.
    void awaitNext() {
        waiting_ = true;
        since_ = Clock::now();
        if (buf_.size() > 0) return readRequest();  // pipelined: already here
        stream_.expires_after(limits().idle);
        stream_.async_read_some(buf_.prepare(4096),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec) return self->shutdown();
                                    self->buf_.commit(n);
                                    self->readRequest();
                                });
    }

    void readRequest() {
        if (!waiting_) {
            waiting_ = true;
            since_ = Clock::now();
        }
        parser_.emplace();
        parser_->body_limit(limits().maxBody);
        stream_.expires_after(limits().head);
        http::async_read(
            stream_, buf_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
        waiting_ = false;
        if (ec == http::error::end_of_stream || ec == net::error::eof ||
            ec == net::error::operation_aborted || ec == net::error::connection_reset ||
            ec == net::error::bad_descriptor || ec == beast::error::timeout) {
            return shutdown();
        }
        if (ec) {
            // A request we cannot take gets a plain answer and the connection is closed.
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
        req.port = port_;
        for (auto& f : msg) req.headers.emplace_back(f.name_string(), f.value());
        bool keepAlive = msg.keep_alive();
        unsigned version = msg.version();
        bool head = msg.method() == http::verb::head;
        parser_.reset();  // the request's body, if any, is dropped here
        Reply r;
        try {
            r = route(req, srv_->ctx);
        } catch (const std::exception& e) {
            srv_->say(std::string("istek işlenemedi: ") + e.what());
            r = Reply{};
            plainError(r, 500, "500 Internal Server Error");
        }
        send(std::move(r), version, keepAlive, head);
    }

    void send(Reply r, unsigned version, bool keepAlive, bool head) {
        reply_ = std::move(r);
        keepAlive_ = keepAlive;
        bool noBody = reply_.status == 304 || reply_.status == 204 || reply_.status < 200;
        writeHead(version, noBody);
        sendBody_ = !head && !noBody;
        part_ = 0;
        inHead_ = true;
        done_ = 0;
        writeNext();
    }

    // The status line and the headers into out_, to go out with the first piece of the body.
    void writeHead(unsigned version, bool noBody) {
        out_.clear();
        out_ += version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
        out_ += std::to_string(reply_.status);
        out_ += ' ';
        out_ += http::obsolete_reason(http::int_to_status(reply_.status));
        out_ += "\r\n";
        for (auto& [k, v] : reply_.headers) {
            out_ += k;
            out_ += ": ";
            out_ += v;
            out_ += "\r\n";
        }
        if (!noBody) {
            out_ += "Content-Length: ";
            out_ += std::to_string(reply_.bodySize());
            out_ += "\r\n";
        }
        // HTTP/1.1 keeps a connection unless told otherwise, HTTP/1.0 closes it.
        if (version >= 11 && !keepAlive_) out_ += "Connection: close\r\n";
        if (version < 11 && keepAlive_) out_ += "Connection: keep-alive\r\n";
        out_ += "\r\n";
    }

    // The body goes out piece by piece: each part's heading, then its stretch of the file,
    // from memory as it is or read from disk one chunk at a time. Other connections are
    // served between the pieces. Headings and small pieces are gathered in out_ and leave
    // with the next piece, so a small answer is one write.
    void writeNext() {
        const std::vector<BodyPart>* parts = &reply_.parts;
        std::optional<std::string_view> memory;
        if (reply_.source) {
            memory = reply_.source->memory();
        } else {
            memory = reply_.body.bytes;
            whole_[0] = {"", 0, reply_.body.bytes.size()};
            parts = &whole_;
        }
        while (sendBody_ && part_ < parts->size()) {
            const BodyPart& p = (*parts)[part_];
            if (inHead_) {
                inHead_ = false;
                out_ += p.head;
            }
            if (done_ < p.length) {
                std::uint64_t at = p.offset + done_;
                std::size_t want = static_cast<std::size_t>(
                    std::min<std::uint64_t>(p.length - done_, memory ? kMemoryPiece : kFileChunk));
                done_ += want;
                if (memory) return write(net::buffer(memory->data() + at, want));
                char* into;
                std::size_t base = out_.size();
                bool small = want <= kSmallPiece;
                if (small) {
                    out_.resize(base + want);
                    into = out_.data() + base;
                } else {
                    if (!chunk_) chunk_.reset(new char[kFileChunk]);
                    into = chunk_.get();
                }
                std::size_t got = 0;
                while (got < want) {
                    auto n = reply_.source->readAt(at + got, into + got, want - got);
                    // The file shrank or broke while being sent: the promised length cannot
                    // be kept, so the connection ends here.
                    if (n <= 0) return shutdown();
                    got += static_cast<std::size_t>(n);
                }
                if (small) {
                    // Small stretches gather up to a full chunk before they are sent.
                    if (out_.size() < kFileChunk) continue;
                    return write({});
                }
                return write(net::buffer(chunk_.get(), got));
            }
            ++part_;
            inHead_ = true;
            done_ = 0;
        }
        if (!out_.empty()) return write({});
        finish();
    }

    // out_ (when anything is gathered there) and then b, in one write.
    void write(net::const_buffer b) {
        stream_.expires_after(limits().send);
        std::array<net::const_buffer, 2> both{net::buffer(out_), b};
        net::async_write(stream_, both,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) return self->shutdown();
                             self->out_.clear();
                             self->writeNext();
                         });
    }

    void finish() {
        reply_ = Reply{};
        chunk_.reset();
        // out_ stays for the next answer unless a large one made it large.
        if (out_.capacity() > 2 * kFileChunk) out_ = std::string();
        if (!keepAlive_) return shutdown();
        awaitNext();
    }

    void shutdown() {
        waiting_ = false;
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        stream_.socket().close(ec);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buf_;
    std::shared_ptr<HttpServer::Impl> srv_;
    unsigned short port_ = 0;
    std::optional<http::request_parser<http::string_body>> parser_;
    Reply reply_;
    std::string out_;
    std::vector<BodyPart> whole_ = {BodyPart{}};
    bool keepAlive_ = false, sendBody_ = false, inHead_ = true;
    std::size_t part_ = 0;
    std::uint64_t done_ = 0;
    std::unique_ptr<char[]> chunk_;
    bool waiting_ = false;
    Clock::time_point since_{};
};

// Out of descriptors: a quarter of the connections that only wait for a request give way, the
// longest waiting first, so that the probe and the page can still get through.
void HttpServer::Impl::shedWaiting() {
    std::vector<Session*> idle;
    for (Session* s : sessions)
        if (s->waiting()) idle.push_back(s);
    std::size_t n =
        std::min({idle.size(), std::max<std::size_t>(1, idle.size() / 4), limits.shedOnExhaustion});
    std::partial_sort(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(n), idle.end(),
                      [](Session* a, Session* b) { return a->waitingSince() < b->waitingSince(); });
    for (std::size_t i = 0; i < n; ++i) idle[i]->close();
}

void HttpServer::Impl::accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket sock) {
        if (self->stopped || !self->acceptor.is_open()) return;
        if (ec) {
            auto now = Clock::now();
            if (!self->lastAcceptFailure ||
                now - *self->lastAcceptFailure > std::chrono::minutes(1))
                self->say("bağlantı kabul edilemedi: " + ec.message() +
                          "; istek beklemeyen bağlantılar kapatılıyor");
            self->lastAcceptFailure = now;
            self->shedWaiting();
            self->backoff.expires_after(std::chrono::milliseconds(50));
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

HttpServer::HttpServer(net::io_context& ioc, ServerContext ctx, LogFn log, ServerLimits limits)
    : impl_(std::make_shared<Impl>(ioc, std::move(ctx), std::move(log), limits)) {}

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
        // Closing may end a session at once, which takes it out of the set.
        std::vector<Session*> all(impl->sessions.begin(), impl->sessions.end());
        for (Session* s : all) s->close();
    });
}

LocalServer::LocalServer(ServerContext ctx, HttpServer::LogFn log, ServerLimits limits)
    : server_(ioc_, std::move(ctx), std::move(log), limits) {}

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
