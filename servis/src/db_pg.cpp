// PostgreSQL backend for a deployment where several service instances share one database.
// Statements are prepared once per connection; every value travels as a parameter.
#include <libpq-fe.h>

#include <string>
#include <unordered_map>

#include "db.h"

namespace pelmira::servis {

namespace {

const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  email TEXT NOT NULL UNIQUE,
  pwhash TEXT NOT NULL,
  created BIGINT NOT NULL,
  cursor BIGINT NOT NULL DEFAULT 0,
  used BIGINT NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions (
  token TEXT PRIMARY KEY,
  account BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  expires BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_account ON sessions(account);
CREATE INDEX IF NOT EXISTS sessions_expires ON sessions(expires);
CREATE TABLE IF NOT EXISTS changes (
  account BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  app TEXT NOT NULL,
  k TEXT NOT NULL,
  v TEXT,
  t BIGINT NOT NULL,
  seq BIGINT NOT NULL,
  PRIMARY KEY (account, app, k));
CREATE INDEX IF NOT EXISTS changes_seq ON changes(account, app, seq);
CREATE TABLE IF NOT EXISTS limits (
  k TEXT PRIMARY KEY,
  w BIGINT NOT NULL,
  n BIGINT NOT NULL);
)sql";

// Any constant will do; it only keeps two instances from creating the tables at once.
const char* const kMigrateLock = "SELECT pg_advisory_xact_lock(742024091)";

class PgDb : public Db {
  public:
    explicit PgDb(const std::string& conninfo) {
        conn_ = PQconnectdb(conninfo.c_str());
        if (PQstatus(conn_) != CONNECTION_OK) {
            // libpq's message names host and port, never the password.
            std::string msg = PQerrorMessage(conn_);
            while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
            PQfinish(conn_);
            conn_ = nullptr;
            throw DbError("PostgreSQL bağlantısı kurulamadı: " + msg, true);
        }
        PQsetClientEncoding(conn_, "UTF8");
        simple("SET client_min_messages = warning");
    }
    ~PgDb() override {
        if (conn_) PQfinish(conn_);
    }

    Result exec(std::string_view sql, const std::vector<Param>& params) override {
        const std::string& name = prepare(sql, static_cast<int>(params.size()));
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (auto* n = std::get_if<std::int64_t>(&params[i])) {
                texts[i] = std::to_string(*n);
                values[i] = texts[i].c_str();
            } else if (auto* s = std::get_if<std::string>(&params[i])) {
                values[i] = s->c_str();
            }
        }
        PGresult* r = PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()),
                                     values.data(), nullptr, nullptr, 0);
        Result out;
        check(r);
        int rows = PQntuples(r), cols = PQnfields(r);
        out.rows.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            Row row;
            row.reserve(cols);
            for (int c = 0; c < cols; ++c) {
                if (PQgetisnull(r, i, c))
                    row.emplace_back();
                else
                    row.emplace_back(std::string(PQgetvalue(r, i, c), PQgetlength(r, i, c)));
            }
            out.rows.push_back(std::move(row));
        }
        PQclear(r);
        return out;
    }

    void beginWrite() override { simple("BEGIN"); }
    void beginRead() override { simple("BEGIN"); }
    void commit() override { simple("COMMIT"); }
    void rollback() override { simple("ROLLBACK"); }
    std::string_view lockAccount() const override { return " FOR UPDATE OF a"; }
    void migrate() override {
        simple("BEGIN");
        try {
            simple(kMigrateLock);
            simple(kSchema);
            simple("COMMIT");
        } catch (...) {
            if (healthy()) PQclear(PQexec(conn_, "ROLLBACK"));
            throw;
        }
    }
    bool healthy() const override { return conn_ && PQstatus(conn_) == CONNECTION_OK; }
    const char* kind() const override { return "postgresql"; }

  private:
    const std::string& prepare(std::string_view sql, int nParams) {
        std::string key(sql);
        auto it = names_.find(key);
        if (it != names_.end()) return it->second;
        std::string name = "s" + std::to_string(names_.size() + 1);
        PGresult* r = PQprepare(conn_, name.c_str(), key.c_str(), nParams, nullptr);
        check(r);
        PQclear(r);
        return names_.emplace(std::move(key), std::move(name)).first->second;
    }
    void simple(const char* sql) {
        PGresult* r = PQexec(conn_, sql);
        check(r);
        PQclear(r);
    }
    // Only the primary message and the SQLSTATE are kept: the detail line of a constraint
    // error quotes the row's values (an e-mail address, say), which must not reach the log.
    void check(PGresult* r) {
        auto st = PQresultStatus(r);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
        std::string msg = "PostgreSQL: ";
        const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        msg += primary ? primary : "bağlantı koptu";
        if (state) msg += std::string(" (") + state + ")";
        std::string code = state ? state : "";
        PQclear(r);
        // Serialization failures, deadlocks and a lost connection are worth a later retry.
        bool busy = !healthy() || code == "40001" || code == "40P01" || code.rfind("08", 0) == 0 ||
                    code.rfind("57P", 0) == 0;
        throw DbError(msg, busy);
    }

    PGconn* conn_ = nullptr;
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace

std::unique_ptr<Db> openPostgres(const std::string& conninfo) {
    return std::make_unique<PgDb>(conninfo);
}

}  // namespace pelmira::servis
