// Accounts, sessions and synchronisation: the service's rules, independent of HTTP.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db.h"

namespace pelmira::servis {

// A refusal the client is shown: HTTP status and a Turkish sentence.
struct ApiError {
    unsigned status;
    std::string message;
    std::int64_t retryAfter = 0;  // seconds, for 429
};

// Every error that means "sign in again" contains the word the app looks for: "Oturum".
extern const char* const kNoSession;
extern const char* const kBadSession;

struct Limits {
    std::size_t maxChanges = 1000;        // changes in one sync request
    std::size_t maxValue = 16u << 20;     // bytes of one value as sent (JSON text)
    std::int64_t quota = 64ll << 20;      // bytes one account may keep
    std::int64_t perAddress = 60;         // sign-ins and registrations per address and window
    std::int64_t failPerAccount = 10;     // failed sign-ins per account and window
    std::int64_t suggestPerAddress = 60;  // suggestion requests per address and window
    std::int64_t windowMs = 10 * 60 * 1000;
    std::int64_t sessionMs = 180ll * 24 * 3600 * 1000;
    std::size_t page = 2000;  // changes answered at most at once; the rest with "more"
};

// ---- secrets --------------------------------------------------------------------------------
bool cryptoInit();
std::string hashPassword(const std::string& password);  // Argon2id, salted, encoded
bool verifyPassword(const std::string& encoded, const std::string& password);
std::string newToken();                    // 256 random bits, URL-safe Base64
std::string digest(const std::string& s);  // BLAKE2b-256, hex: how tokens are stored

// ---- the conflict rule ----------------------------------------------------------------------
struct Stored {
    std::optional<std::string> v;  // JSON text of the value; none when removed
    std::int64_t t;
};
enum class Outcome {
    take,     // the incoming change is newer: it replaces the stored one
    same,     // nothing to do
    keep,     // the stored change is newer: it stays and goes back to the sender
    restamp,  // equal times, different values: the stored one stays, one millisecond later
};
Outcome decide(const std::optional<Stored>& stored, const std::optional<std::string>& v,
               std::int64_t t);

struct Change {
    std::string k;
    std::optional<std::string> v;  // JSON text of the string value, or none (removed)
    std::int64_t t = 0;
};

struct SyncAnswer {
    std::vector<Change> changes;
    std::int64_t now = 0;
    bool more = false;
};

struct Signed {
    std::string email;
    std::string token;
};

class Accounts {
  public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since 1970
    Accounts(Db& db, Limits limits, Clock clock) : db_(db), lim_(limits), now_(std::move(clock)) {}

    // All throw ApiError on a refusal and DbError on a storage fault.
    Signed registerAccount(const std::string& email, const std::string& password,
                           const std::string& address);
    Signed login(const std::string& email, const std::string& password, const std::string& address);
    SyncAnswer sync(const std::string& token, const std::string& app, std::int64_t since,
                    const std::vector<Change>& changes);
    void logout(const std::string& token);
    void deleteAccount(const std::string& token);
    // One suggestion request of an address; throws ApiError 429 past the limit.
    void countSuggestion(const std::string& address);

    static std::optional<std::string> normaliseEmail(const std::string& email);

  private:
    struct Session {
        std::int64_t account, cursor, used, expires;
    };
    Session authenticate(const std::string& token, bool lock);
    void countAddress(const std::string& address);
    void countWindow(const std::string& key, std::int64_t limit, const char* message);
    std::string openSession(std::int64_t account);

    Db& db_;
    Limits lim_;
    Clock now_;
};

}  // namespace pelmira::servis
