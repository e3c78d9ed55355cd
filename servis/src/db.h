// The service's storage: one small interface over SQLite (the embedded default) and PostgreSQL
// (for a deployment with several instances). The account logic is written once against it; the
// SQL it sends is shared by both, with "$1".."$n" parameters, and only the schema, the opening
// of a write transaction and the row lock differ.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelmira::servis {

using Param = std::variant<std::nullptr_t, std::int64_t, std::string>;
using Cell = std::optional<std::string>;  // nullopt for SQL NULL; integers as decimal text
using Row = std::vector<Cell>;

struct Result {
    std::vector<Row> rows;
};

// A storage failure. `busy` means it is worth trying again later (locked, connection lost);
// the message never carries a parameter value.
struct DbError : std::runtime_error {
    DbError(const std::string& what, bool busy) : std::runtime_error(what), busy(busy) {}
    bool busy;
};

class Db {
  public:
    virtual ~Db() = default;
    virtual Result exec(std::string_view sql, const std::vector<Param>& params = {}) = 0;
    // Opens a transaction that will write; SQLite takes its write lock at once so that two
    // writers never deadlock on an upgrade.
    virtual void beginWrite() = 0;
    virtual void beginRead() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Appended to a SELECT that must lock the account row for the rest of the transaction.
    virtual std::string_view lockAccount() const = 0;
    // Creates the tables when missing; safe when several instances start at once.
    virtual void migrate() = 0;
    // False once the connection is unusable; the pool then drops it.
    virtual bool healthy() const = 0;
    virtual const char* kind() const = 0;
};

// "sqlite:<file>" or "postgresql://…" (also "postgres://…"). Throws DbError.
std::unique_ptr<Db> openDb(const std::string& url);
// "sqlite" or "postgresql" for a valid address, empty otherwise; never echoes the address,
// which may carry a password.
std::string dbKind(const std::string& url);

std::unique_ptr<Db> openSqlite(const std::string& path);
std::unique_ptr<Db> openPostgres(const std::string& conninfo);

std::int64_t asInt(const Cell& c);

// A transaction that rolls back unless committed.
class Tx {
  public:
    Tx(Db& db, bool write) : db_(db) { write ? db.beginWrite() : db.beginRead(); }
    ~Tx() {
        if (!done_) try {
                db_.rollback();
            } catch (...) {
            }
    }
    Tx(const Tx&) = delete;
    Tx& operator=(const Tx&) = delete;
    void commit() {
        done_ = true;
        db_.commit();
    }

  private:
    Db& db_;
    bool done_ = false;
};

// One connection per concurrent request, opened on demand and reused.
class DbPool {
  public:
    explicit DbPool(std::function<std::unique_ptr<Db>()> open) : open_(std::move(open)) {}
    class Lease {
      public:
        Lease(DbPool& p, std::unique_ptr<Db> db) : pool_(p), db_(std::move(db)) {}
        Lease(Lease&&) = default;
        ~Lease() {
            if (db_ && db_->healthy()) pool_.giveBack(std::move(db_));
        }
        Db& operator*() { return *db_; }
        Db* operator->() { return db_.get(); }

      private:
        DbPool& pool_;
        std::unique_ptr<Db> db_;
    };
    Lease take();

  private:
    void giveBack(std::unique_ptr<Db> db);
    std::function<std::unique_ptr<Db>()> open_;
    std::mutex m_;
    std::vector<std::unique_ptr<Db>> idle_;
};

}  // namespace pelmira::servis
