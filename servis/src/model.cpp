/*
 * Checks the address of a language model server and sends it chat requests over plain HTTP, giving
 * back the text of the first answer. The constructor parses the configured address once and keeps
 * the parts; chat() builds the JSON and hands it to post(), which makes one HTTP exchange on a
 * connection of its own. Transport failures leave post() as a ModelError, while an HTTP error
 * status comes back as an ordinary result for chat() to judge. Calls share only the configuration
 * and the parsed address, which they read and do not change.
 */
#include "model.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "text.h"

namespace pelmira::servis {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using nlohmann::json;

std::optional<ModelAddress> parseModelUrl(const std::string& url, std::string* err) {
    // `err` may be null: the caller then learns only that the address was refused.
    auto fail = [&](const std::string& why) -> std::optional<ModelAddress> {
        if (err) *err = why;
        return std::nullopt;
    };
    std::string lower = asciiLower(url);
    if (startsWith(lower, "https://"))
        return fail(
            "--model-url: https desteklenmiyor. Modeli okulun kendi ağında http:// adresiyle "
            "verin (örneğin http://10.0.0.5:8080/v1/chat/completions).");
    if (!startsWith(lower, "http://"))
        return fail(
            "--model-url http:// ile başlamalı (örneğin "
            "http://10.0.0.5:8080/v1/chat/completions).");
    std::string rest = url.substr(7);
    auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    ModelAddress a;
    a.path = slash == std::string::npos ? "/v1/chat/completions" : rest.substr(slash);
    if (authority.empty() || authority.find('@') != std::string::npos)
        return fail("--model-url içinde sunucu adı yok ya da kullanıcı bilgisi var.");
    if (authority.front() == '[') {  // [IPv6]:port
        auto close = authority.find(']');
        if (close == std::string::npos) return fail("--model-url içindeki IPv6 adresi kapanmamış.");
        // For "[::1]:8080" the host becomes "::1", without brackets, and the port "8080"; post()
        // puts the brackets back for the Host header.
        a.host = authority.substr(1, close - 1);
        std::string tail = authority.substr(close + 1);
        if (!tail.empty() && tail[0] != ':') return fail("--model-url okunamadı.");
        a.port = tail.empty() ? "80" : tail.substr(1);
    } else {
        auto colon = authority.rfind(':');
        a.host = authority.substr(0, colon);
        a.port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    }
    // At most five digits, checked before std::stoul runs, so the conversion can neither throw nor
    // overflow; 99999 gets this far and is stopped by the 65535 limit. "host:" gives an empty port
    // and is refused.
    bool digits = !a.port.empty() && a.port.size() <= 5;
    for (char c : a.port) digits = digits && c >= '0' && c <= '9';
    if (a.host.empty() || !digits || std::stoul(a.port) == 0 || std::stoul(a.port) > 65535)
        return fail("--model-url içindeki sunucu adı ya da kapı numarası geçersiz.");
    // The path goes into the request line as it is, where a space or line break would end it
    // early. Without the cast, bytes above 127 would be negative where char is signed and would be
    // refused too.
    for (char c : a.path)
        if (static_cast<unsigned char>(c) <= ' ')
            return fail("--model-url içindeki yol boşluk ya da denetim karakteri içeremez.");
    return a;
}

Model::Model(ModelConfig cfg) : cfg_(std::move(cfg)) {
    // An empty address is accepted and leaves addr_ unset; an invalid one stops construction.
    if (!cfg_.url.empty()) {
        std::string err;
        auto a = parseModelUrl(cfg_.url, &err);
        if (!a) throw std::invalid_argument(err);
        addr_ = *a;
    }
}

Model::Exchange Model::post(const std::string& body) const {
    net::io_context ioc;
    tcp::resolver resolver(ioc);
    beast::tcp_stream stream(ioc);
    beast::flat_buffer buf;
    http::request<http::string_body> req{http::verb::post, addr_.path, 11};
    bool v6 = addr_.host.find(':') != std::string::npos;
    std::string host = v6 ? "[" + addr_.host + "]" : addr_.host;
    req.set(http::field::host, addr_.port == "80" ? host : host + ":" + addr_.port);
    req.set(http::field::content_type, "application/json");
    req.set(http::field::accept, "application/json");
    req.set(http::field::connection, "close");
    if (!cfg_.key.empty()) req.set(http::field::authorization, "Bearer " + cfg_.key);
    req.body() = body;
    // Sets Content-Length from the body, so it must come after the body is assigned.
    req.prepare_payload();
    http::response_parser<http::string_body> parser;
    parser.header_limit(64 * 1024);
    parser.body_limit(cfg_.maxAnswer);

    std::optional<ModelError> failed;
    Exchange out;
    // Counted from before the name lookup: with a 60 s timeout, 5 s spent on lookup and connecting
    // leave 55 s for sending and reading together.
    auto deadline = std::chrono::steady_clock::now() + cfg_.timeout;
    // Timeouts and oversized answers get their own kind whatever the step; other errors take the
    // kind the step passes in. A handler that returns through here starts no further operation,
    // which ends the chain.
    auto fault = [&](beast::error_code ec, ModelFault otherwise, const char* step) {
        if (ec == beast::error::timeout)
            failed = ModelError{ModelFault::timeout, std::string(step) + ": zaman aşımı"};
        else if (ec == http::error::body_limit)
            failed = ModelError{ModelFault::badAnswer, "yanıt sınırı aşıldı"};
        else
            failed = ModelError{otherwise, std::string(step) + ": " + ec.message()};
    };
    resolver.async_resolve(
        addr_.host, addr_.port, [&](beast::error_code ec, tcp::resolver::results_type found) {
            if (ec) return fault(ec, ModelFault::unreachable, "ad çözümleme");
            stream.expires_after(cfg_.connectTimeout);
            stream.async_connect(found, [&](beast::error_code ec, const tcp::endpoint&) {
                if (ec) return fault(ec, ModelFault::unreachable, "bağlantı");
                stream.expires_at(deadline);
                http::async_write(stream, req, [&](beast::error_code ec, std::size_t) {
                    if (ec) return fault(ec, ModelFault::unreachable, "gönderme");
                    http::async_read(stream, buf, parser, [&](beast::error_code ec, std::size_t) {
                        if (ec) return fault(ec, ModelFault::badAnswer, "yanıt");
                        out.status = parser.get().result_int();
                        out.body = std::move(parser.get().body());
                        // The answer is already complete, so an error while closing changes
                        // nothing.
                        beast::error_code ignored;
                        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
                    });
                });
            });
        });
    // Runs the whole chain on the calling thread and returns once no operation is pending, so the
    // handlers may hold references to the locals above.
    ioc.run();
    if (failed) throw *failed;
    return out;
}

std::string Model::chat(const std::string& system, const std::string& user, int maxTokens) const {
    json req = {{"model", cfg_.name},
                {"messages", json::array({{{"role", "system"}, {"content", system}},
                                          {{"role", "user"}, {"content", user}}})},
                {"temperature", 0.3},
                {"max_tokens", maxTokens},
                {"stream", false},
                {"response_format", {{"type", "json_object"}}}};
    // dump() throws on invalid UTF-8, so both texts must be valid.
    Exchange e = post(req.dump());
    // Some servers know no JSON mode and refuse the whole request for it; the prompt asks for
    // JSON anyway, so once more without it.
    if (e.status == 400 || e.status == 422) {
        req.erase("response_format");
        // The repeat is a new exchange with a full timeout of its own, and its status replaces the
        // first.
        e = post(req.dump());
    }
    if (e.status < 200 || e.status >= 300)
        throw ModelError{ModelFault::refused, "model sunucusu HTTP " + std::to_string(e.status)};
    // With exceptions off, a malformed body gives a discarded value, which is not an object and so
    // ends as badAnswer below.
    json j = json::parse(e.body, nullptr, false);
    // Points into `j`, which must stay alive and unchanged until the text is copied out at the
    // end.
    const json* content = nullptr;
    if (j.is_object() && j.contains("choices") && j["choices"].is_array() &&
        !j["choices"].empty()) {
        const json& c = j["choices"][0];
        if (c.is_object() && c.contains("message") && c["message"].is_object() &&
            c["message"].contains("content"))
            content = &c["message"]["content"];
        else if (c.is_object() && c.contains("text"))
            content = &c["text"];
    }
    if (!content || !content->is_string() || content->get_ref<const std::string&>().empty())
        throw ModelError{ModelFault::badAnswer, "yanıtta ileti yok"};
    return content->get<std::string>();
}

}  // namespace pelmira::servis
