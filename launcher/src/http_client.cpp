#include "http_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <limits>
#include <optional>

namespace pelmira {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

HttpResult httpGet(unsigned short port, const std::string& path, std::chrono::milliseconds timeout,
                   std::size_t maxBody) {
    HttpResult out;
    net::io_context ioc;
    beast::tcp_stream stream(ioc);
    beast::flat_buffer buf;
    http::request<http::empty_body> req{http::verb::get, path, 11};
    req.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    req.set(http::field::connection, "close");

    // The whole exchange shares one deadline.
    if (timeout.count() > 0)
        stream.expires_after(timeout);
    else
        stream.expires_never();

    char small[4096];
    std::optional<http::response_parser<http::buffer_body>> limited;
    std::optional<http::response_parser<http::string_body>> whole;
    beast::error_code failure;
    auto fail = [&](beast::error_code ec) {
        failure = ec;
        stream.socket().close(ec);
    };

    tcp::endpoint ep(net::ip::make_address_v4("127.0.0.1"), port);
    stream.async_connect(ep, [&](beast::error_code ec) {
        if (ec) return fail(ec);
        http::async_write(stream, req, [&](beast::error_code ec, std::size_t) {
            if (ec) return fail(ec);
            if (maxBody > 0) {
                limited.emplace();
                http::async_read_header(
                    stream, buf, *limited, [&](beast::error_code ec, std::size_t) {
                        if (ec) return fail(ec);
                        auto& body = limited->get().body();
                        body.data = small;
                        body.size = std::min(maxBody, sizeof small);
                        // One read into a buffer of the wanted size; running out of room is fine.
                        http::async_read(
                            stream, buf, *limited, [&](beast::error_code ec, std::size_t) {
                                if (ec && ec != http::error::need_buffer) return fail(ec);
                                std::size_t room = std::min(maxBody, sizeof small);
                                out.body.assign(small, room - limited->get().body().size);
                                out.status = limited->get().result_int();
                                out.ok = true;
                                beast::error_code ignored;
                                stream.socket().close(ignored);
                            });
                    });
            } else {
                whole.emplace();
                whole->body_limit((std::numeric_limits<std::uint64_t>::max)());
                http::async_read(stream, buf, *whole, [&](beast::error_code ec, std::size_t) {
                    if (ec) return fail(ec);
                    out.status = whole->get().result_int();
                    out.body = std::move(whole->get().body());
                    out.ok = true;
                    beast::error_code ignored;
                    stream.socket().close(ignored);
                });
            }
        });
    });
    ioc.run();
    if (!out.ok) {
        out.status = 0;
        out.body.clear();
        out.error = failure ? failure.message() : "yanıt yok";
    }
    return out;
}

}  // namespace pelmira
