/*
 * Answers the service's API requests, from ApiRequest to ApiReply, without touching a socket. The
 * Service constructor fills the router with handlers; handle() then checks the browser origin,
 * answers OPTIONS itself, sends the rest through Router::dispatch and puts the shared headers on
 * the reply. Handlers report refusals by throwing ApiError, and handle() turns that and other
 * standard exceptions into JSON error replies. Account handlers share no open connection: each
 * call takes one from the pool and builds an Accounts over it.
 */
#include "servis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "http_util.h"
#include "kv.h"
#include "oneri.h"
#include "text.h"

namespace pelmira::servis {

using nlohmann::json;

// ---- requests and replies -------------------------------------------------------------------

static std::string headerOf(const Headers& hs, std::string_view name) {
    // Names are compared without regard to case, and the first match wins. A missing header and an
    // empty one both come back as an empty string, so callers can't tell them apart.
    for (auto& [k, v] : hs)
        if (k.size() == name.size() && asciiLower(k) == asciiLower(name)) return v;
    return {};
}

std::string ApiRequest::header(std::string_view name) const { return headerOf(headers, name); }
std::string ApiReply::header(std::string_view name) const { return headerOf(headers, name); }

// Without a '?' find() gives npos and substr() returns the whole target.
std::string ApiRequest::path() const { return target.substr(0, target.find('?')); }

// Replaces the value when the name is already there, in any case, so a reply carries one value per
// name and a later caller can override an earlier default.
void ApiReply::set(std::string_view name, std::string value) {
    for (auto& [k, v] : headers)
        if (k.size() == name.size() && asciiLower(k) == asciiLower(name)) {
            v = std::move(value);
            return;
        }
    headers.emplace_back(std::string(name), std::move(value));
}

// body must already be JSON text; it is not checked or escaped here. no-store keeps session tokens
// and account data out of caches.
ApiReply jsonReply(unsigned status, std::string body) {
    ApiReply r;
    r.status = status;
    r.body = std::move(body);
    r.set("Content-Type", "application/json; charset=utf-8");
    r.set("Cache-Control", "no-store");
    return r;
}

// The same text goes under both keys, so a client may read either. It has to be valid UTF-8,
// because dump() throws otherwise.
ApiReply errorReply(unsigned status, const std::string& message) {
    return jsonReply(status, json{{"error", message}, {"message", message}}.dump());
}

// ---- routes ---------------------------------------------------------------------------------

void Router::add(std::string method, std::string path, Handler h) {
    exact_[std::move(path)][std::move(method)] = std::move(h);
}

void Router::addPrefix(std::string method, std::string prefix, Handler h) {
    prefix_[std::move(prefix)][std::move(method)] = std::move(h);
}

// An exact path beats any prefix, and among prefixes the longest wins: with /a/ and /a/b/
// registered, /a/b/c gets the second. The path must be longer than the prefix, so /data/ alone
// finds nothing. The pointer leads into the router's own tables; null means no such address.
const std::map<std::string, Handler>* Router::find(const std::string& path) const {
    if (auto it = exact_.find(path); it != exact_.end()) return &it->second;
    const std::map<std::string, Handler>* best = nullptr;
    std::size_t len = 0;
    for (auto& [p, m] : prefix_)
        if (path.size() > p.size() && startsWith(path, p) && p.size() >= len) {
            best = &m;
            len = p.size();
        }
    return best;
}

// An empty result means the address is unknown, which handle() answers with 404 on an OPTIONS
// request.
std::vector<std::string> Router::methodsFor(const std::string& path) const {
    std::vector<std::string> out;
    if (auto* m = find(path))
        for (auto& [k, h] : *m) out.push_back(k);
    return out;
}

// HEAD runs the GET handler, which still sees HEAD in req.method; the body is left in the reply.
// An unknown address gives 404, a known one with the wrong method 405 and the list of registered
// methods.
ApiReply Router::dispatch(const ApiRequest& req) const {
    auto* m = find(req.path());
    if (!m) return errorReply(404, "Böyle bir adres yok.");
    std::string method = req.method == "HEAD" ? "GET" : req.method;
    auto it = m->find(method);
    if (it == m->end()) {
        ApiReply r = errorReply(405, "Bu adres bu istek yöntemini kabul etmiyor.");
        std::string allow;
        for (auto& [k, h] : *m) allow += (allow.empty() ? "" : ", ") + k;
        r.set("Allow", allow);
        return r;
    }
    return it->second(req);
}

// ---- CORS -----------------------------------------------------------------------------------

std::vector<std::string> launcherOrigins() {
    // These five ports are also named in kUsage, so the two must change together.
    std::vector<std::string> out;
    for (int p = 47441; p <= 47445; ++p) out.push_back("http://127.0.0.1:" + std::to_string(p));
    return out;
}

// Browsers send an origin in lower case without a closing slash, so a configured address typed
// with capitals or a slash would never match without this.
std::string normaliseOrigin(std::string origin) {
    origin = trim(origin);
    while (!origin.empty() && origin.back() == '/') origin.pop_back();
    return asciiLower(origin);
}

// Expects an origin that normaliseOrigin has already treated, and compares the whole string, port
// included. Browsers send "null" for sandboxed pages and other opaque origins; since unrelated
// pages share that word, it is refused even if configured.
bool Service::originAllowed(const std::string& origin) const {
    if (origin.empty() || origin == "null") return false;
    for (auto& o : cfg_.origins)
        if (o == origin) return true;
    return false;
}

std::string Service::clientAddress(const ApiRequest& req) const {
    if (cfg_.trustProxy) {
        // The proxy in front of us appends the address it saw; earlier entries are the
        // client's own claims and prove nothing.
        std::string xff = req.header("x-forwarded-for");
        // From "a, b, c" this takes "c"; without a comma the whole header is the one entry. An
        // empty entry falls through to the connection's own address.
        auto comma = xff.rfind(',');
        std::string last = trim(comma == std::string::npos ? xff : xff.substr(comma + 1));
        if (!last.empty()) return last;
    }
    return req.remote;
}

// ---- JSON bodies ----------------------------------------------------------------------------

json objectBody(const ApiRequest& req) {
    // Parameters after the type are accepted, as in "application/json; charset=utf-8", because
    // only the start is compared.
    std::string type = asciiLower(req.header("content-type"));
    // A plain form post from another site cannot set this type without asking us first.
    if (!startsWith(trim(type), "application/json"))
        throw ApiError{415, "İstek JSON biçiminde gönderilmeli (content-type: application/json)."};
    // With false as the third argument a syntax error yields a discarded value instead of an
    // exception, so the client gets the 400 below and not a 500.
    json j = json::parse(req.body, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw ApiError{400, "İstek okunamadı: gövde geçerli bir JSON nesnesi değil."};
    return j;
}

// A missing field, a null and a value of another type all become an empty string; a caller that
// needs the field must check for that, as /api/sync does for app.
static std::string textField(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// The scheme word may be in any case. Any other scheme, or no header, gives an empty token and no
// error here; it is passed on to Accounts as it is.
static std::string bearer(const ApiRequest& req) {
    std::string a = trim(req.header("authorization"));
    if (a.size() > 7 && asciiLower(a.substr(0, 7)) == "bearer ") return trim(a.substr(7));
    return {};
}

// Integers only, as JavaScript can hold them exactly.
static std::optional<std::int64_t> wholeNumber(const json& j) {
    // This is 2^53 - 1. The parser stores 5 as unsigned and -5 as signed, so the unsigned test
    // comes first and negatives fail in the second branch. 5.0 is a float and is refused by both.
    constexpr std::int64_t kMax = 9007199254740991;
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int64_t>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (i >= 0 && i <= kMax) return i;
    }
    return std::nullopt;
}

static bool validApp(const std::string& a) {
    if (a.empty() || a.size() > 32) return false;
    for (char c : a)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// Written by hand because each stored value is already JSON text and would be escaped a second
// time as a json string. A change without a value goes out as null, and "more" appears only when
// true. One such change gives {"changes":[{"k":"a","v":null,"t":5}],"now":9}.
static std::string syncAnswer(const SyncAnswer& a) {
    std::string out = "{\"changes\":[";
    bool first = true;
    for (auto& c : a.changes) {
        if (!first) out += ',';
        first = false;
        out += "{\"k\":";
        out += json(c.k).dump();
        out += ",\"v\":";
        // Stored as the JSON text it arrived in, so it goes back byte for byte.
        out += c.v ? *c.v : "null";
        out += ",\"t\":";
        out += std::to_string(c.t);
        out += '}';
    }
    out += "],\"now\":" + std::to_string(a.now);
    if (a.more) out += ",\"more\":true";
    out += '}';
    return out;
}

// ---- the service ----------------------------------------------------------------------------

Service::Service(Config cfg, std::function<std::unique_ptr<Db>()> open, Accounts::Clock clock)
    : cfg_(std::move(cfg)),
      pool_(std::move(open)),
      clock_(std::move(clock)),
      model_(std::make_shared<const Model>(cfg_.model)) {
    // Normalised once here so that originAllowed can compare plain strings. The launcher's origins
    // are added afterwards, as they are already in that form.
    for (auto& o : cfg_.origins) o = normaliseOrigin(o);
    for (auto& o : launcherOrigins()) cfg_.origins.push_back(o);

    // Runs fn with an Accounts that lives only for this call, so fn must not keep a reference to
    // it. The lambda holds this, and the handlers hold copies of the lambda, so the Service must
    // stay at its address as long as its router is used.
    auto accounts = [this](auto&& fn) {
        auto db = pool_.take();
        Accounts a(*db, cfg_.limits, clock_);
        return fn(a);
    };
    // Makes the handler for both addresses; create is fixed at registration. The body is read
    // before a connection is taken, so a malformed request never occupies one.
    auto signIn = [this, accounts](bool create) {
        return [this, accounts, create](const ApiRequest& req) {
            json j = objectBody(req);
            std::string email = textField(j, "email"), pw = textField(j, "password");
            std::string addr = clientAddress(req);
            Signed s = accounts([&](Accounts& a) {
                return create ? a.registerAccount(email, pw, addr) : a.login(email, pw, addr);
            });
            return jsonReply(200, json{{"email", s.email}, {"token", s.token}}.dump());
        };
    };
    router_.add("POST", "/api/register", signIn(true));
    router_.add("POST", "/api/login", signIn(false));
    router_.add("POST", "/api/sync", [accounts](const ApiRequest& req) {
        std::string token = bearer(req);
        json j = objectBody(req);
        std::string app = textField(j, "app");
        if (!validApp(app)) throw ApiError{400, "Uygulama kodu (app) eksik ya da geçersiz."};
        // A missing or null cursor counts as 0.
        std::int64_t since = 0;
        if (auto it = j.find("since"); it != j.end() && !it->is_null()) {
            auto n = wholeNumber(*it);
            if (!n) throw ApiError{400, "Eşitleme imleci (since) geçersiz."};
            since = *n;
        }
        // The whole list is checked before a.sync() runs, so one bad record refuses the request
        // and none of its changes are applied.
        std::vector<Change> changes;
        if (auto it = j.find("changes"); it != j.end() && !it->is_null()) {
            if (!it->is_array()) throw ApiError{400, "Değişiklik listesi (changes) geçersiz."};
            changes.reserve(it->size());
            std::size_t i = 0;
            for (auto& c : *it) {
                // Counted before use, so the message numbers records from 1.
                ++i;
                auto bad = [i] {
                    return ApiError{
                        400, "Değişiklik listesinin " + std::to_string(i) + ". kaydı geçersiz."};
                };
                if (!c.is_object()) throw bad();
                auto k = c.find("k"), v = c.find("v"), t = c.find("t");
                if (k == c.end() || !k->is_string() || t == c.end()) throw bad();
                auto kk = k->get<std::string>();
                auto tt = wholeNumber(*t);
                // Length is in bytes, not letters: a key of 1024 passes, 1025 does not.
                if (kk.empty() || kk.size() > 1024 || !tt) throw bad();
                Change ch{std::move(kk), std::nullopt, *tt};
                // A missing or null v leaves ch.v without a value, which is different from an
                // empty string.
                if (v != c.end() && !v->is_null()) {
                    if (!v->is_string()) throw bad();
                    // Kept as JSON text with its quotes, since syncAnswer pastes it into the reply
                    // unescaped.
                    ch.v = v->dump();
                }
                changes.push_back(std::move(ch));
            }
        }
        auto answer = accounts([&](Accounts& a) { return a.sync(token, app, since, changes); });
        return jsonReply(200, syncAnswer(answer));
    });
    router_.add("POST", "/api/logout", [accounts](const ApiRequest& req) {
        std::string token = bearer(req);
        accounts([&](Accounts& a) {
            a.logout(token);
            return 0;
        });
        return jsonReply(200, "{\"ok\":true}");
    });
    router_.add("POST", "/api/delete-account", [accounts](const ApiRequest& req) {
        std::string token = bearer(req);
        accounts([&](Accounts& a) {
            a.deleteAccount(token);
            return 0;
        });
        return jsonReply(200, "{\"ok\":true}");
    });
    // For a load balancer's health check: answers only when the database does.
    router_.add("GET", "/durum", [this](const ApiRequest&) {
        // A DbError raised here reaches handle(), which answers 503 or 500, so the balancer sees
        // the failure as a status.
        auto db = pool_.take();
        db->exec("SELECT 1");
        return jsonReply(200, "{\"durum\":\"hazır\"}");
    });
    router_.addPrefix("GET", "/data/", [this](const ApiRequest& req) { return dataFile(req); });

    SuggestionHooks hooks;
    // The connection is held for the count alone, so waiting for a slow model doesn't tie one up.
    hooks.count = [accounts](const std::string& address) {
        accounts([&](Accounts& a) {
            a.countSuggestion(address);
            return 0;
        });
    };
    hooks.mask = [](const std::string& text, const std::vector<std::string>& open) {
        return kv::temizle(text, open);
    };
    addSuggestionRoutes(router_, model_, hooks,
                        [this](const ApiRequest& req) { return clientAddress(req); });
}

// The origin is judged before anything is dispatched, so a refused page never gets a handler to
// run. Requests without an Origin header pass. Any Origin header counts as cross, even the
// service's own host, which therefore has to be among the allowed origins too.
ApiReply Service::handle(const ApiRequest& req) {
    std::string origin = normaliseOrigin(req.header("origin"));
    bool cross = !req.header("origin").empty();
    bool allowed = cross && originAllowed(origin);
    ApiReply r;
    if (cross && !allowed) {
        r = errorReply(403, "Bu adresten gelen isteklere izin verilmiyor.");
    } else if (req.method == "OPTIONS") {
        // For /api/sync the list becomes "POST, OPTIONS". A browser reads it from the
        // Access-Control header; a request without an Origin gets it as plain Allow.
        auto methods = router_.methodsFor(req.path());
        if (methods.empty()) {
            r = errorReply(404, "Böyle bir adres yok.");
        } else {
            r.status = 204;
            std::string allow;
            for (auto& m : methods) allow += m + ", ";
            allow += "OPTIONS";
            r.set(cross ? "Access-Control-Allow-Methods" : "Allow", allow);
            if (cross) {
                // A handler that starts reading another custom header from a page needs it named
                // here, or the browser will block the call.
                r.set("Access-Control-Allow-Headers", "authorization, content-type");
                r.set("Access-Control-Max-Age", "600");
                if (!req.header("access-control-request-private-network").empty())
                    r.set("Access-Control-Allow-Private-Network", "true");
            }
        }
    } else {
        try {
            r = router_.dispatch(req);
        } catch (const ApiError& e) {
            // An ApiError's message is written for the user and goes out as it is. The two
            // branches below send a general sentence instead and keep the exception's text in
            // r.internal, outside the body.
            r = errorReply(e.status, e.message);
            if (e.retryAfter > 0) r.set("Retry-After", std::to_string(e.retryAfter));
        } catch (const DbError& e) {
            r = errorReply(e.busy ? 503 : 500,
                           e.busy ? "Sunucu şu an yoğun ya da veritabanına ulaşamıyor. Biraz "
                                    "sonra yeniden deneyin."
                                  : "Sunucuda beklenmeyen bir hata oluştu.");
            r.internal = e.what();
        } catch (const std::exception& e) {
            r = errorReply(500, "Sunucuda beklenmeyen bir hata oluştu.");
            r.internal = e.what();
        }
    }
    // Error replies get these headers as well; without them the page could not read the message.
    // Retry-After must be exposed by name, because scripts can't see it across origins by default.
    if (allowed) {
        r.set("Access-Control-Allow-Origin", origin);
        r.set("Access-Control-Expose-Headers", "Retry-After");
    }
    // Set on every reply, since the headers depend on the origin; a cache could otherwise hand one
    // origin's reply to another.
    r.set("Vary", "Origin");
    r.set("X-Content-Type-Options", "nosniff");
    return r;
}

// ---- published data -------------------------------------------------------------------------

ApiReply Service::dataFile(const ApiRequest& req) const {
    // Cuts off "/data/", 6 characters. The prefix route guarantees that they are there and that at
    // least one more follows.
    std::string name = req.path().substr(6);
    bool ok = !cfg_.dataDir.empty() && name.size() <= 128 && name.size() > 5 &&
              endsWith(name, ".json") && name[0] != '.';
    // With no slash or percent sign allowed, the name can only be an entry directly inside
    // dataDir.
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.'))
            ok = false;
    if (!ok) return errorReply(404, "Böyle bir veri dosyası yok.");
    // O_NOFOLLOW: a link placed in the folder never leads the service elsewhere.
    int fd = ::open((cfg_.dataDir + "/" + name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errorReply(404, "Böyle bir veri dosyası yok.");
    // Closes the descriptor on each return below, and also if an allocation throws.
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // A directory can also be opened for reading, hence the file type test. The size is capped at
    // 64 MiB because the whole file is held in memory.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (64 << 20))
        return errorReply(404, "Böyle bir veri dosyası yok.");
    // Size and modification time in hex, within quotes: a file of 255 bytes starts with "ff-.
    // Nanoseconds tell apart two writes of equal size within a second. Two 64-bit numbers need at
    // most 36 bytes here, the ending zero included.
    char tag[64];
    snprintf(
        tag, sizeof tag, "\"%llx-%llx\"", static_cast<unsigned long long>(st.st_size),
        static_cast<unsigned long long>(st.st_mtim.tv_sec * 1000000000ll + st.st_mtim.tv_nsec));
    ApiReply r;
    r.set("Content-Type", "application/json; charset=utf-8");
    // Always revalidated: a new yearly record must reach the very next check.
    r.set("Cache-Control", "no-cache");
    r.set("ETag", tag);
    r.set("Last-Modified", httpDate(st.st_mtim.tv_sec));
    std::string inm = req.header("if-none-match");
    // The header may hold a list or a weak tag such as W/"ff-1", so the tag is searched for inside
    // it; its quotes prevent a match on part of a longer tag. The 304 goes out with the headers
    // set above and no body.
    if (!inm.empty() && (inm == tag || inm == "*" || inm.find(tag) != std::string::npos)) {
        r.status = 304;
        return r;
    }
    r.body.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // read() may return less than asked, so it is repeated until the buffer is full.
    while (got < r.body.size()) {
        ssize_t n = ::read(fd, r.body.data() + got, r.body.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // If the file shrank after fstat, this drops the unread, zero-filled end of the buffer.
    r.body.resize(got);
    return r;
}

}  // namespace pelmira::servis
