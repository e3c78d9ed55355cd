#include "db.h"

#include <charconv>

namespace pelmira::servis {

std::string dbKind(const std::string& url) {
    if (url.rfind("sqlite:", 0) == 0 && url.size() > 7) return "sqlite";
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) return "postgresql";
    return {};
}

std::unique_ptr<Db> openDb(const std::string& url) {
    auto kind = dbKind(url);
    if (kind == "sqlite") return openSqlite(url.substr(7));
    if (kind == "postgresql") return openPostgres(url);
    throw DbError("veritabanı adresi sqlite:<dosya> ya da postgresql://… biçiminde olmalı", false);
}

std::int64_t asInt(const Cell& c) {
    if (!c) return 0;
    std::int64_t v = 0;
    std::from_chars(c->data(), c->data() + c->size(), v);
    return v;
}

DbPool::Lease DbPool::take() {
    {
        std::lock_guard<std::mutex> lock(m_);
        if (!idle_.empty()) {
            auto db = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(db));
        }
    }
    return Lease(*this, open_());
}

void DbPool::giveBack(std::unique_ptr<Db> db) {
    std::lock_guard<std::mutex> lock(m_);
    idle_.push_back(std::move(db));
}

}  // namespace pelmira::servis
