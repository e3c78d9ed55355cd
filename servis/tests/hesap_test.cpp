// Accounts, sessions and synchronisation, run once on SQLite and once on PostgreSQL (the
// "PgStore" instance, run by pg-test.sh inside a throw-away cluster).
#include "hesap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

using namespace pelmira::servis;

namespace {

struct Fixture {
    std::string url;
    std::filesystem::path file;
};

// Gives each test an empty database and a clock that moves only when the test changes now_. The
// parameter picks the database, so every TEST_P runs unchanged against both and must use SQL that
// both understand.
class Store : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cryptoInit());
        if (GetParam() == "sqlite") {
            static int n = 0;
            // Process id and counter give each test its own file, also when several test processes
            // run at once.
            file_ = std::filesystem::temp_directory_path() /
                    ("servis-test-" + std::to_string(getpid()) + "-" + std::to_string(n++) + ".db");
            std::filesystem::remove(file_);
            db_ = openDb("sqlite:" + file_.string());
        } else {
            db_ = openDb("postgresql://");
            // Unlike the SQLite file, this database is shared by the tests, so the tables of the
            // last one are dropped before migrate() creates them again. Run it only against a
            // database whose accounts may be lost.
            db_->exec("DROP TABLE IF EXISTS changes, sessions, limits, accounts CASCADE");
        }
        db_->migrate();
    }
    void TearDown() override {
        // The database is closed before its files go. SQLite may leave a write-ahead log (-wal)
        // and its index (-shm) beside the main file; remove() accepts a missing one. With
        // PostgreSQL file_ is empty and nothing is deleted.
        db_.reset();
        if (!file_.empty())
            for (auto ext : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + ext);
    }
    // The clock reads now_ each time it is called, so a test can move time under an Accounts it
    // already holds. Change lim_ before calling acc(), as the limits test does.
    Accounts acc() {
        return Accounts(*db_, lim_, [this] { return now_; });
    }
    // The error an operation throws, or a failure when it throws none.
    template <class F>
    ApiError refusal(F f) {
        try {
            f();
        } catch (const ApiError& e) {
            return e;
        }
        // ADD_FAILURE records the failure but does not stop the test, so a status of 0 goes back,
        // which matches no expected status. An exception of another type passes through to the
        // test framework.
        ADD_FAILURE() << "no refusal";
        return {0, ""};
    }
    static std::map<std::string, Change> byKey(const SyncAnswer& a) {
        std::map<std::string, Change> m;
        for (auto& c : a.changes) m[c.k] = c;
        return m;
    }

    std::unique_ptr<Db> db_;
    std::filesystem::path file_;
    Limits lim_;
    // In milliseconds, like sessionMs and windowMs, which the tests add to it.
    std::int64_t now_ = 1800000000000;
};

const std::string kPw = "gizli-sifre-1";

// An outer nullopt means that the key was never stored, while Stored with a nullopt value is a
// removal that keeps its time. At equal times the same value is `same`, but a different one is
// `restamp`: "b" at 1 against a stored "a" at 1 leaves "a" in place, under a new time.
TEST(Decide, NewestWinsAndTiesKeepTheStoredValue) {
    auto s = [](const char* v, std::int64_t t) { return std::optional<Stored>(Stored{v, t}); };
    struct Case {
        std::optional<Stored> stored;
        std::optional<std::string> v;
        std::int64_t t;
        Outcome want;
    } cases[] = {
        {std::nullopt, "\"a\"", 5, Outcome::take},
        {s("\"a\"", 5), "\"b\"", 6, Outcome::take},
        {s("\"a\"", 5), "\"b\"", 4, Outcome::keep},
        {s("\"a\"", 5), "\"a\"", 5, Outcome::same},
        {s("\"a\"", 1), "\"b\"", 1, Outcome::restamp},
        {s("\"a\"", 5), std::nullopt, 6, Outcome::take},
        {Stored{std::nullopt, 7}, std::nullopt, 7, Outcome::same},
    };
    for (auto& c : cases) EXPECT_EQ(decide(c.stored, c.v, c.t), c.want) << c.t;
}

TEST(Secrets, PasswordHashIsSlowSaltedArgon2id) {
    ASSERT_TRUE(cryptoInit());
    auto a = hashPassword(kPw), b = hashPassword(kPw);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(a.rfind("$argon2id$", 0), 0u);
    EXPECT_NE(a, b);  // salted
    EXPECT_EQ(a.find(kPw), std::string::npos);
    EXPECT_TRUE(verifyPassword(a, kPw));
    EXPECT_FALSE(verifyPassword(a, kPw + "x"));
    auto t1 = newToken(), t2 = newToken();
    EXPECT_GE(t1.size(), 43u);  // 256 bits in URL-safe Base64
    EXPECT_NE(t1, t2);
    EXPECT_EQ(digest(t1).size(), 64u);
    EXPECT_NE(digest(t1), digest(t2));
}

TEST_P(Store, RegisterAndLoginStoreOnlyHashes) {
    auto a = acc();
    Signed s = a.registerAccount("  Ogretmen@Okul.example ", kPw, "10.0.0.1");
    // Spaces around the address are cut and its letters lowered, so the login below in other
    // capitals finds the same account.
    EXPECT_EQ(s.email, "ogretmen@okul.example");
    Signed l = a.login("OGRETMEN@okul.example", kPw, "10.0.0.1");
    EXPECT_NE(l.token, s.token);

    auto row = db_->exec("SELECT pwhash FROM accounts").rows.at(0);
    EXPECT_EQ(row[0]->rfind("$argon2id$", 0), 0u);
    // Both sessions must exist in the table, yet neither raw token may appear there.
    for (auto& r : db_->exec("SELECT token FROM sessions").rows) {
        EXPECT_NE(*r[0], s.token);
        EXPECT_NE(*r[0], l.token);
    }
    EXPECT_EQ(refusal([&] { a.registerAccount("ogretmen@okul.example", kPw, "x"); }).status, 409u);
    auto wrong = refusal([&] { a.login("ogretmen@okul.example", "yanlis-sifre", "x"); });
    EXPECT_EQ(wrong.status, 401u);
    EXPECT_EQ(wrong.message.find("Oturum"), std::string::npos);  // would sign the device out
    // An unknown address gets the same status as a wrong password, so the status does not tell
    // which addresses have an account.
    EXPECT_EQ(refusal([&] { a.login("kimse@okul.example", kPw, "x"); }).status, 401u);
    EXPECT_EQ(refusal([&] { a.registerAccount("yeni@okul.example", "kısa", "x"); }).status, 400u);
    EXPECT_EQ(refusal([&] { a.registerAccount("adres-değil", kPw, "x"); }).status, 400u);
}

TEST_P(Store, CursorReturnsOnlyLaterChangesAndTwoDevicesConverge) {
    auto a = acc();
    std::string d1 = a.registerAccount("a@okul.example", kPw, "x").token;
    std::string d2 = a.login("a@okul.example", kPw, "x").token;

    auto r1 =
        a.sync(d1, "qx", 0, {{"qx_profil_v1", "\"{}\"", 100}, {"qx_siniflar", "\"[]\"", 100}});
    EXPECT_EQ(r1.changes.size(), 2u);  // the answer may hold what was just sent
    // `now` from one answer is the cursor for the next call; it is separate from t, the time a
    // device gives its change. Nothing was written since r1, so nothing comes back.
    EXPECT_EQ(a.sync(d1, "qx", r1.now, {}).changes.size(), 0u);

    // The second device sends an older copy of one key and a new key.
    auto r2 = a.sync(d2, "qx", 0, {{"qx_siniflar", "\"[1]\"", 50}, {"qx_f_x", "\"x\"", 200}});
    auto m2 = byKey(r2);
    EXPECT_EQ(m2.at("qx_siniflar").v, "\"[]\"");  // the newer stored one comes back
    EXPECT_EQ(m2.at("qx_siniflar").t, 100);
    // now_ stands still in this test, so the cursor has to advance with the stored write and
    // cannot be a bare clock reading.
    EXPECT_GT(r2.now, r1.now);

    auto r3 = a.sync(d1, "qx", r1.now, {});
    // Only qx_f_x is new after r1: the copy of qx_siniflar stamped 50 lost to the stored 100 and
    // wrote nothing.
    ASSERT_EQ(r3.changes.size(), 1u);
    EXPECT_EQ(r3.changes[0].k, "qx_f_x");
    EXPECT_EQ(r3.now, r2.now);

    // A removal travels as null; the other app code sees nothing of it.
    auto r4 = a.sync(d2, "qx", r2.now, {{"qx_f_x", std::nullopt, 300}});
    auto r5 = a.sync(d1, "qx", r3.now, {});
    ASSERT_EQ(r5.changes.size(), 1u);
    EXPECT_FALSE(r5.changes[0].v.has_value());
    EXPECT_EQ(a.sync(d1, "ev", 0, {}).changes.size(), 0u);
    EXPECT_GE(r4.now, r2.now);
}

TEST_P(Store, EqualTimesConvergeOnTheAccountsCopy) {
    auto a = acc();
    std::string d1 = a.registerAccount("b@okul.example", kPw, "x").token;
    std::string d2 = a.login("b@okul.example", kPw, "x").token;
    // Both devices had the key before signing in: both stamp it 1.
    auto r1 = a.sync(d1, "qx", 0, {{"qx_profil_v1", "\"ilk\"", 1}});
    auto r2 = a.sync(d2, "qx", 0, {{"qx_profil_v1", "\"ikinci\"", 1}});
    auto got = byKey(r2).at("qx_profil_v1");
    EXPECT_EQ(got.v, "\"ilk\"");
    EXPECT_GT(got.t, 1);  // later than the device's own 1, so the device takes it
    // The first device learns nothing new in value but converges on the same time.
    auto r3 = a.sync(d1, "qx", r1.now, {});
    // The restamp counts as a change, so the key comes back even though this device's cursor is
    // already past its own write.
    EXPECT_EQ(byKey(r3).at("qx_profil_v1").t, got.t);
}

TEST_P(Store, DeviceOfflineForDaysConverges) {
    auto a = acc();
    std::string d1 = a.registerAccount("c@okul.example", kPw, "x").token;
    std::string d2 = a.login("c@okul.example", kPw, "x").token;
    auto old = a.sync(d2, "qx", 0, {{"qx_k1", "\"eski\"", 10}});
    std::int64_t since = old.now;
    // Day 1 writes qx_k1 at time 11 and day 5 at 15, so the offline edit stamped 12 loses below.
    // The second device makes no call in these five days, so sessionMs has to be longer than that.
    for (int day = 1; day <= 5; ++day) {
        now_ += 24 * 3600 * 1000;
        a.sync(d1, "qx", 0,
               {{"qx_k1", "\"gun" + std::to_string(day) + "\"", 10 + day},
                {"qx_g" + std::to_string(day), "\"x\"", 10 + day}});
    }
    // Back online with an edit made offline on day 2 (older) and one of its own (newest).
    auto r = a.sync(d2, "qx", since, {{"qx_k1", "\"cevrimdisi\"", 12}, {"qx_g9", "\"y\"", 99}});
    auto m = byKey(r);
    EXPECT_EQ(m.at("qx_k1").v, "\"gun5\"");
    for (int day = 1; day <= 5; ++day) EXPECT_TRUE(m.count("qx_g" + std::to_string(day)));
    auto r1 = a.sync(d1, "qx", 0, {});
    EXPECT_EQ(byKey(r1).at("qx_k1").v, "\"gun5\"");
    EXPECT_EQ(byKey(r1).at("qx_g9").v, "\"y\"");
}

// Both accounts store the same key under the same app code, so a lookup that left out the account
// would mix their values.
TEST_P(Store, OneAccountNeverSeesAnother) {
    auto a = acc();
    std::string ta = a.registerAccount("ayse@okul.example", kPw, "x").token;
    std::string tb = a.registerAccount("burak@okul.example", kPw, "x").token;
    a.sync(ta, "qx", 0, {{"qx_siniflar", "\"ayşenin listesi\"", 500}});
    auto rb = a.sync(tb, "qx", 0, {{"qx_siniflar", "\"burakın\"", 100}});
    ASSERT_EQ(rb.changes.size(), 1u);
    EXPECT_EQ(rb.changes[0].v, "\"burakın\"");  // older, yet its own account's copy
    auto ra = a.sync(ta, "qx", 0, {});
    ASSERT_EQ(ra.changes.size(), 1u);
    EXPECT_EQ(ra.changes[0].v, "\"ayşenin listesi\"");
    // Deleting B leaves A whole.
    a.deleteAccount(tb);
    EXPECT_EQ(a.sync(ta, "qx", 0, {}).changes.size(), 1u);
}

TEST_P(Store, SessionEndsSayOturum) {
    auto a = acc();
    std::string t1 = a.registerAccount("d@okul.example", kPw, "x").token;
    std::string t2 = a.login("d@okul.example", kPw, "x").token;
    std::string t3 = a.login("d@okul.example", kPw, "x").token;
    a.sync(t1, "qx", 0, {{"qx_k", "\"v\"", 1}});

    a.logout(t1);
    auto e1 = refusal([&] { a.sync(t1, "qx", 0, {}); });
    EXPECT_EQ(e1.status, 401u);
    EXPECT_NE(e1.message.find("Oturum"), std::string::npos);
    EXPECT_NE(refusal([&] { a.sync("", "qx", 0, {}); }).message.find("Oturum"), std::string::npos);
    EXPECT_NE(refusal([&] { a.sync("uydurma", "qx", 0, {}); }).message.find("Oturum"),
              std::string::npos);

    // Used sessions stay; an unused one expires.
    now_ += lim_.sessionMs - 1000;
    a.sync(t2, "qx", 0, {});
    now_ += 2000;
    a.sync(t2, "qx", 0, {});
    EXPECT_NE(refusal([&] { a.sync(t3, "qx", 0, {}); }).message.find("Oturum"), std::string::npos);

    // Deleting the account ends every session and removes its data.
    a.deleteAccount(t2);
    EXPECT_NE(refusal([&] { a.sync(t2, "qx", 0, {}); }).message.find("Oturum"), std::string::npos);
    // This test has a single account, so the tables must be entirely empty, not just free of its
    // rows.
    EXPECT_TRUE(db_->exec("SELECT k FROM changes").rows.empty());
    EXPECT_TRUE(db_->exec("SELECT token FROM sessions").rows.empty());
    EXPECT_TRUE(db_->exec("SELECT id FROM accounts").rows.empty());
    EXPECT_EQ(refusal([&] { a.login("d@okul.example", kPw, "x"); }).status, 401u);
}

TEST_P(Store, LimitsOnCountSizeAndAttempts) {
    // Small limits keep the numbers below short: four changes exceed 3, and a value of 1200
    // characters exceeds the quota of 1000.
    lim_.maxChanges = 3;
    lim_.quota = 1000;
    lim_.perAddress = 4;
    lim_.failPerAccount = 2;
    auto a = acc();
    std::string t = a.registerAccount("e@okul.example", kPw, "10.1.1.1").token;
    std::vector<Change> many;
    for (int i = 0; i < 4; ++i) many.push_back({"qx_" + std::to_string(i), "\"v\"", 5});
    auto tooMany = refusal([&] { a.sync(t, "qx", 0, many); });
    EXPECT_EQ(tooMany.status, 413u);
    EXPECT_EQ(a.sync(t, "qx", 0, {}).changes.size(), 0u);  // nothing of it was kept
    auto full = refusal([&] { a.sync(t, "qx", 0, {{"qx_big", std::string(1200, 'x'), 5}}); });
    EXPECT_EQ(full.status, 413u);

    // Account: two failures, then even the right password waits for the window to pass.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(refusal([&] {
                      // Each failure comes from another address, so only the limit per account can
                      // cause the 429 that follows.
                      a.login("e@okul.example", "yanlis-sifre", "10.2.0." + std::to_string(i));
                  }).status,
                  401u);
    auto locked = refusal([&] { a.login("e@okul.example", kPw, "10.2.0.9"); });
    EXPECT_EQ(locked.status, 429u);
    EXPECT_GT(locked.retryAfter, 0);
    // Address: the fifth attempt from 10.1.1.1 in one window is refused.
    now_ += lim_.windowMs;
    for (int i = 0; i < 4; ++i) a.login("e@okul.example", kPw, "10.1.1.1");
    EXPECT_EQ(refusal([&] { a.login("e@okul.example", kPw, "10.1.1.1"); }).status, 429u);
    EXPECT_NO_THROW(a.login("e@okul.example", kPw, "10.1.1.2"));
}

// SetUp compares the parameter with "sqlite" and takes any other value as PostgreSQL. The instance
// name begins each test's name, so a filter on PgStore can select or leave out the tests that need
// a server.
INSTANTIATE_TEST_SUITE_P(Sqlite, Store, ::testing::Values("sqlite"));
INSTANTIATE_TEST_SUITE_P(PgStore, Store, ::testing::Values("postgresql"));

}  // namespace
