// SQLite backend: one file in WAL mode, so readers never wait for the writer and every
// instance thread has its own connection.
#include <sqlite3.h>

#include <string>
#include <unordered_map>

#include "db.h"

namespace pelmira::servis {

namespace {

const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL UNIQUE,
  pwhash TEXT NOT NULL,
  created INTEGER NOT NULL,
  cursor INTEGER NOT NULL DEFAULT 0,
  used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions (
  token TEXT PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_account ON sessions(account);
CREATE INDEX IF NOT EXISTS sessions_expires ON sessions(expires);
CREATE TABLE IF NOT EXISTS changes (
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  app TEXT NOT NULL,
  k TEXT NOT NULL,
  v TEXT,
  t INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (account, app, k));
CREATE INDEX IF NOT EXISTS changes_seq ON changes(account, app, seq);
CREATE TABLE IF NOT EXISTS limits (
  k TEXT PRIMARY KEY,
  w INTEGER NOT NULL,
  n INTEGER NOT NULL);
)sql";

class SqliteDb : public Db {
  public:
    explicit SqliteDb(const std::string& path) {
        int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw DbError("SQLite dosyası açılamadı: " + msg, false);
        }
        sqlite3_busy_timeout(db_, 10000);
        run("PRAGMA journal_mode=WAL");
        // FULL: an answer the client has seen is on disk, even after a power cut.
        run("PRAGMA synchronous=FULL");
        run("PRAGMA foreign_keys=ON");
    }
    ~SqliteDb() override {
        for (auto& [sql, st] : cache_) sqlite3_finalize(st);
        sqlite3_close(db_);
    }

    Result exec(std::string_view sql, const std::vector<Param>& params) override {
        sqlite3_stmt* st = prepare(sql);
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{st};
        for (std::size_t i = 0; i < params.size(); ++i) {
            std::string name = "$" + std::to_string(i + 1);
            int idx = sqlite3_bind_parameter_index(st, name.c_str());
            if (idx == 0) continue;
            const Param& p = params[i];
            int rc;
            if (std::holds_alternative<std::nullptr_t>(p))
                rc = sqlite3_bind_null(st, idx);
            else if (auto* n = std::get_if<std::int64_t>(&p))
                rc = sqlite3_bind_int64(st, idx, *n);
            else {
                auto& s = std::get<std::string>(p);
                rc = sqlite3_bind_text64(st, idx, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            if (rc != SQLITE_OK) fail("bağlama");
        }
        Result out;
        for (;;) {
            int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) fail("sorgu");
            int n = sqlite3_column_count(st);
            Row row;
            row.reserve(n);
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    case SQLITE_INTEGER:
                        row.emplace_back(std::to_string(sqlite3_column_int64(st, c)));
                        break;
                    default: {
                        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                        row.emplace_back(std::string(p ? p : "", sqlite3_column_bytes(st, c)));
                    }
                }
            }
            out.rows.push_back(std::move(row));
        }
        return out;
    }

    void beginWrite() override { run("BEGIN IMMEDIATE"); }
    void beginRead() override { run("BEGIN"); }
    void commit() override { run("COMMIT"); }
    void rollback() override { run("ROLLBACK"); }
    std::string_view lockAccount() const override { return ""; }
    void migrate() override { run(kSchema); }
    bool healthy() const override { return db_ != nullptr; }
    const char* kind() const override { return "sqlite"; }

  private:
    void run(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "?";
            sqlite3_free(err);
            int code = sqlite3_errcode(db_);
            throw DbError("SQLite: " + msg, code == SQLITE_BUSY || code == SQLITE_LOCKED);
        }
    }
    sqlite3_stmt* prepare(std::string_view sql) {
        std::string key(sql);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(db_, key.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
            SQLITE_OK)
            fail("hazırlama");
        cache_.emplace(std::move(key), st);
        return st;
    }
    [[noreturn]] void fail(const char* step) {
        int code = sqlite3_extended_errcode(db_);
        int primary = code & 0xff;
        // sqlite3_errmsg names the fault, never a bound value.
        throw DbError(std::string("SQLite ") + step + ": " + sqlite3_errmsg(db_),
                      primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

}  // namespace

std::unique_ptr<Db> openSqlite(const std::string& path) { return std::make_unique<SqliteDb>(path); }

}  // namespace pelmira::servis
