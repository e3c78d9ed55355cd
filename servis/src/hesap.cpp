#include "hesap.h"

#include <sodium.h>

#include <unordered_set>

namespace pelmira::servis {

const char* const kNoSession = "Oturum açılmamış. Lütfen giriş yapın.";
const char* const kBadSession = "Oturum geçersiz ya da süresi dolmuş. Lütfen yeniden giriş yapın.";

namespace {

const char* const kWrongLogin = "E-posta adresi ya da şifre hatalı.";
const char* const kTooMany = "Çok fazla deneme yapıldı. Lütfen biraz sonra yeniden deneyin.";

std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void checkPassword(const std::string& pw) {
    if (utf8Length(pw) < 8) throw ApiError{400, "Şifre en az 8 karakter olmalı."};
    // Argon2 takes any length, but a megabyte of password is only a way to keep us busy.
    if (pw.size() > 1024) throw ApiError{400, "Şifre en çok 1024 bayt olabilir."};
}

}  // namespace

// ---- secrets --------------------------------------------------------------------------------

bool cryptoInit() { return sodium_init() >= 0; }

std::string hashPassword(const std::string& password) {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw ApiError{503, "Sunucunun belleği yetmedi. Biraz sonra yeniden deneyin."};
    return out;
}

bool verifyPassword(const std::string& encoded, const std::string& password) {
    return crypto_pwhash_str_verify(encoded.c_str(), password.data(), password.size()) == 0;
}

std::string newToken() {
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    char b64[sodium_base64_ENCODED_LEN(sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(b64, sizeof b64, raw, sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return b64;
}

std::string digest(const std::string& s) {
    unsigned char h[32];
    crypto_generichash(h, sizeof h, reinterpret_cast<const unsigned char*>(s.data()), s.size(),
                       nullptr, 0);
    char hex[sizeof h * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, h, sizeof h);
    return hex;
}

// ---- the conflict rule ----------------------------------------------------------------------

Outcome decide(const std::optional<Stored>& stored, const std::optional<std::string>& v,
               std::int64_t t) {
    if (!stored || t > stored->t) return Outcome::take;
    if (t < stored->t) return Outcome::keep;
    // Equal times mostly meet when two devices signed in with data they already had (both
    // stamp it 1). The account's copy wins; stamping it later makes every device take it,
    // since a device keeps its own value against an equal time.
    return stored->v == v ? Outcome::same : Outcome::restamp;
}

// ---- accounts -------------------------------------------------------------------------------

std::optional<std::string> Accounts::normaliseEmail(const std::string& email) {
    std::size_t a = 0, b = email.size();
    while (a < b && (email[a] == ' ' || email[a] == '\t')) ++a;
    while (b > a && (email[b - 1] == ' ' || email[b - 1] == '\t')) --b;
    std::string e = email.substr(a, b - a);
    if (e.size() < 3 || e.size() > 254) return std::nullopt;
    std::size_t at = e.find('@');
    if (at == std::string::npos || at == 0 || at > 64 || e.find('@', at + 1) != std::string::npos)
        return std::nullopt;
    std::string domain = e.substr(at + 1);
    if (domain.size() < 3 || domain.find('.') == std::string::npos || domain.front() == '.' ||
        domain.back() == '.')
        return std::nullopt;
    for (char& c : e) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '<' || c == '>' || c == ',' || c == ';' || c == '"')
            return std::nullopt;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return e;
}

void Accounts::countWindow(const std::string& key, std::int64_t limit, const char* message) {
    std::int64_t now = now_(), w = now / lim_.windowMs;
    auto r = db_.exec(
        "INSERT INTO limits (k, w, n) VALUES ($1, $2, 1) ON CONFLICT (k) DO UPDATE SET "
        "n = CASE WHEN limits.w = excluded.w THEN limits.n + 1 ELSE 1 END, w = excluded.w "
        "RETURNING n",
        {digest(key), w});
    if (!r.rows.empty() && asInt(r.rows[0][0]) > limit)
        throw ApiError{429, message, ((w + 1) * lim_.windowMs - now + 999) / 1000};
}

void Accounts::countAddress(const std::string& address) {
    countWindow("adres\n" + address, lim_.perAddress, kTooMany);
}

void Accounts::countSuggestion(const std::string& address) {
    // A model answer costs seconds of a shared machine; the window is the sign-ins' one.
    countWindow("oneri\n" + address, lim_.suggestPerAddress,
                "Çok sık öneri istendi. Lütfen birkaç dakika sonra yeniden deneyin.");
    db_.exec("DELETE FROM limits WHERE w < $1", {now_() / lim_.windowMs - 1});
}

std::string Accounts::openSession(std::int64_t account) {
    std::int64_t now = now_();
    std::string token = newToken();
    db_.exec("INSERT INTO sessions (token, account, expires) VALUES ($1, $2, $3)",
             {digest(token), account, now + lim_.sessionMs});
    // Housekeeping rides on sign-ins: expired sessions and finished rate windows go.
    db_.exec("DELETE FROM sessions WHERE expires < $1", {now});
    db_.exec("DELETE FROM limits WHERE w < $1", {now / lim_.windowMs - 1});
    return token;
}

Signed Accounts::registerAccount(const std::string& email, const std::string& password,
                                 const std::string& address) {
    auto e = normaliseEmail(email);
    if (!e) throw ApiError{400, "Geçerli bir e-posta adresi girin."};
    checkPassword(password);
    countAddress(address);
    const char* exists = "Bu e-posta adresiyle zaten bir hesap var. Giriş yapın.";
    if (!db_.exec("SELECT id FROM accounts WHERE email = $1", {*e}).rows.empty())
        throw ApiError{409, exists};
    std::string hash = hashPassword(password);
    auto r = db_.exec(
        "INSERT INTO accounts (email, pwhash, created) VALUES ($1, $2, $3) "
        "ON CONFLICT (email) DO NOTHING RETURNING id",
        {*e, hash, now_()});
    if (r.rows.empty()) throw ApiError{409, exists};
    return {*e, openSession(asInt(r.rows[0][0]))};
}

Signed Accounts::login(const std::string& email, const std::string& password,
                       const std::string& address) {
    auto e = normaliseEmail(email);
    if (!e) throw ApiError{400, "Geçerli bir e-posta adresi girin."};
    if (password.size() > 1024) throw ApiError{401, kWrongLogin};
    countAddress(address);
    std::int64_t now = now_(), w = now / lim_.windowMs;
    std::string failKey = digest("hata\n" + *e);
    auto f = db_.exec("SELECT n FROM limits WHERE k = $1 AND w = $2", {failKey, w});
    if (!f.rows.empty() && asInt(f.rows[0][0]) >= lim_.failPerAccount)
        throw ApiError{429, kTooMany, ((w + 1) * lim_.windowMs - now + 999) / 1000};
    auto r = db_.exec("SELECT id, pwhash FROM accounts WHERE email = $1", {*e});
    bool ok;
    if (r.rows.empty()) {
        // Same work as for a real account, so the answer time does not tell who has one.
        static const std::string dummy = hashPassword("yok-boyle-bir-hesap");
        verifyPassword(dummy, password);
        ok = false;
    } else {
        ok = verifyPassword(*r.rows[0][1], password);
    }
    if (!ok) {
        db_.exec(
            "INSERT INTO limits (k, w, n) VALUES ($1, $2, 1) ON CONFLICT (k) DO UPDATE SET "
            "n = CASE WHEN limits.w = excluded.w THEN limits.n + 1 ELSE 1 END, w = excluded.w",
            {failKey, w});
        throw ApiError{401, kWrongLogin};
    }
    return {*e, openSession(asInt(r.rows[0][0]))};
}

Accounts::Session Accounts::authenticate(const std::string& token, bool lock) {
    if (token.empty()) throw ApiError{401, kNoSession};
    std::string sql =
        "SELECT a.id, a.cursor, a.used, s.expires FROM sessions s JOIN accounts a ON a.id = "
        "s.account WHERE s.token = $1";
    if (lock) sql += db_.lockAccount();
    auto r = db_.exec(sql, {digest(token)});
    if (r.rows.empty() || asInt(r.rows[0][3]) <= now_()) throw ApiError{401, kBadSession};
    auto& row = r.rows[0];
    return {asInt(row[0]), asInt(row[1]), asInt(row[2]), asInt(row[3])};
}

SyncAnswer Accounts::sync(const std::string& token, const std::string& app, std::int64_t since,
                          const std::vector<Change>& changes) {
    if (changes.size() > lim_.maxChanges)
        throw ApiError{413, "Bir eşitlemede en çok " + std::to_string(lim_.maxChanges) +
                                " değişiklik gönderilebilir."};
    for (auto& c : changes)
        if (c.v && c.v->size() > lim_.maxValue)
            throw ApiError{413, "Eşitlenecek bir kayıt sunucunun sınırından büyük."};
    bool write = !changes.empty();
    Tx tx(db_, write);
    Session s = authenticate(token, write);
    std::int64_t cursor = s.cursor, used = s.used;
    std::vector<Change> back;
    for (auto& c : changes) {
        auto cur = db_.exec("SELECT v, t FROM changes WHERE account = $1 AND app = $2 AND k = $3",
                            {s.account, app, c.k});
        std::optional<Stored> stored;
        if (!cur.rows.empty()) stored = Stored{cur.rows[0][0], asInt(cur.rows[0][1])};
        switch (decide(stored, c.v, c.t)) {
            case Outcome::take: {
                std::int64_t before = stored ? static_cast<std::int64_t>(
                                                   c.k.size() + (stored->v ? stored->v->size() : 0))
                                             : 0;
                used += static_cast<std::int64_t>(c.k.size() + (c.v ? c.v->size() : 0)) - before;
                db_.exec(
                    "INSERT INTO changes (account, app, k, v, t, seq) VALUES ($1, $2, $3, $4, "
                    "$5, $6) ON CONFLICT (account, app, k) DO UPDATE SET v = excluded.v, t = "
                    "excluded.t, seq = excluded.seq",
                    {s.account, app, c.k, c.v ? Param(*c.v) : Param(nullptr), c.t, ++cursor});
                break;
            }
            case Outcome::restamp:
                db_.exec(
                    "UPDATE changes SET t = $4, seq = $5 WHERE account = $1 AND app = $2 AND k = "
                    "$3",
                    {s.account, app, c.k, stored->t + 1, ++cursor});
                break;
            case Outcome::keep:
                back.push_back({c.k, stored->v, stored->t});
                break;
            case Outcome::same:
                break;
        }
    }
    if (used > lim_.quota)
        throw ApiError{413, "Hesabınızın sunucudaki yeri doldu (en çok " +
                                std::to_string(lim_.quota >> 20) + " MB)."};
    if (write)
        db_.exec("UPDATE accounts SET cursor = $2, used = $3 WHERE id = $1",
                 {s.account, cursor, used});
    auto r = db_.exec(
        "SELECT k, v, t, seq FROM changes WHERE account = $1 AND app = $2 AND seq > $3 "
        "ORDER BY seq LIMIT $4",
        {s.account, app, since, static_cast<std::int64_t>(lim_.page + 1)});
    SyncAnswer out;
    out.now = cursor;
    out.more = r.rows.size() > lim_.page;
    if (out.more) r.rows.resize(lim_.page);
    std::unordered_set<std::string> sent;
    for (auto& row : r.rows) {
        out.changes.push_back({*row[0], row[1], asInt(row[2])});
        sent.insert(*row[0]);
        if (out.more) out.now = asInt(row[3]);
    }
    // The sender's older copy lost: it gets the stored one even when the cursor is past it.
    for (auto& c : back)
        if (!sent.count(c.k)) out.changes.push_back(std::move(c));
    tx.commit();
    // Sessions in use stay valid; the expiry moves forward at most once a day.
    std::int64_t now = now_();
    if (s.expires - now < lim_.sessionMs - 24 * 3600 * 1000)
        db_.exec("UPDATE sessions SET expires = $2 WHERE token = $1",
                 {digest(token), now + lim_.sessionMs});
    return out;
}

void Accounts::logout(const std::string& token) {
    if (token.empty()) throw ApiError{401, kNoSession};
    auto r = db_.exec("DELETE FROM sessions WHERE token = $1 RETURNING account", {digest(token)});
    if (r.rows.empty()) throw ApiError{401, kBadSession};
}

void Accounts::deleteAccount(const std::string& token) {
    Tx tx(db_, true);
    Session s = authenticate(token, true);
    db_.exec("DELETE FROM changes WHERE account = $1", {s.account});
    db_.exec("DELETE FROM sessions WHERE account = $1", {s.account});
    db_.exec("DELETE FROM accounts WHERE id = $1", {s.account});
    tx.commit();
}

}  // namespace pelmira::servis
