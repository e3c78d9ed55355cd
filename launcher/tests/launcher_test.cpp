// The ordinary start's pieces that do not need a browser: log, profile seed, browser choice,
// the lifetime watch, and the data folder.
#include "launcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "fixture.h"
#include "logfile.h"
#include "watch.h"

using namespace pelmira;
using testing_support::TempDir;

// Reads in binary so that sizes match the bytes on disk. A file that cannot be opened gives an
// empty string, not an error.
static std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A log of exactly 262144 bytes (256 * 1024) is still appended to; one byte more and it starts
// over, so only the new line remains.
TEST(Log, SizeBoundaryAndLineForm) {
    struct Case {
        std::size_t size;
        bool kept;
    };
    for (auto c : {Case{262144, true}, Case{262145, false}, Case{0, true}}) {
        TempDir d;
        d.write("baslatici.log", std::string(c.size, 'x'));
        ASSERT_TRUE(logfile::open(d.str()));
        logfile::line("sunucu: 47442 kaynak: gömülü");
        // Closed before reading so the line is on disk, and so the next case opens the log in its
        // own folder.
        logfile::close();
        std::string text = slurp(d.path() / "baslatici.log");
        std::string old = c.kept ? std::string(c.size, 'x') : "";
        // ASSERT protects the next step: substr throws when the text is shorter than the old
        // content.
        ASSERT_EQ(text.substr(0, old.size()), old) << c.size;
        std::string added = text.substr(old.size());
        EXPECT_TRUE(std::regex_match(
            added,
            std::regex(R"(\[\d+\] \d{4}/\d\d/\d\d \d\d:\d\d:\d\d sunucu: 47442 kaynak: gömülü\n)")))
            << added;
    }
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 126 and 0 print as 2026/01. The
    // single-digit values check the zero padding.
    t.tm_year = 126;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 3;
    t.tm_sec = 9;
    EXPECT_EQ(logfile::prefix(4321, t), "[4321] 2026/01/05 07:03:09 ");
}

// After a failed open, line must still work and write to stderr. The test looks only for the "] "
// that closes the process id in the prefix.
TEST(Log, UnopenableLogFallsBack) {
    TempDir d;
    std::filesystem::create_directories(d.path() / "baslatici.log");  // a folder in its place
    EXPECT_FALSE(logfile::open(d.str()));
    testing::internal::CaptureStderr();
    logfile::line("tarayıcı açılamadı: deneme");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("] "), std::string::npos);
}

// Profil does not exist yet, so seedProfile has to create the folders as well. The second call
// meets a file with other content and must leave it as it is.
TEST(Profile, SeedIsWrittenOnceAndNeverOverwritten) {
    TempDir d;
    std::string profile = (d.path() / "Profil").string();
    seedProfile(profile);
    auto prefs = d.path() / "Profil" / "Default" / "Preferences";
    std::string seeded = slurp(prefs);
    EXPECT_EQ(seeded.size(), 107u);
    EXPECT_EQ(seeded, R"({"download":{"prompt_for_download":true,"directory_upgrade":true},)"
                      R"("browser":{"has_seen_welcome_page":true}})");
    d.write("Profil/Default/Preferences", "{\"tarayici\":\"yazdi\"}");
    seedProfile(profile);
    EXPECT_EQ(slurp(prefs), "{\"tarayici\":\"yazdi\"}");
}

TEST(Browser, WindowArgumentsAndChoice) {
    auto args = windowArgs("http://127.0.0.1:47441/yukle.html", "/veri/Profil");
    // ASSERT because args[1] and args[5] are read below. A new switch means changing this count
    // and the full list, whose order is compared too.
    ASSERT_EQ(args.size(), 13u);
    EXPECT_EQ(args.front(), "--app=http://127.0.0.1:47441/yukle.html");
    EXPECT_EQ(args[1], "--user-data-dir=/veri/Profil");
    EXPECT_EQ(args[5], "--lang=tr");
    EXPECT_EQ(args.back(), "--window-size=1300,880");
    // The browser reads these switches by exact spelling; one typo silently loses its effect.
    const std::vector<std::string> all = {
        "--app=http://127.0.0.1:47441/yukle.html",
        "--user-data-dir=/veri/Profil",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-sync",
        "--lang=tr",
        "--disable-extensions",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-default-apps",
        "--no-pings",
        "--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping",
        "--window-size=1300,880"};
    EXPECT_EQ(args, all);

    TempDir d;
    d.write("edge/msedge", "#!/bin/sh\n");
    std::filesystem::create_directories(d.path() / "chrome" / "chrome");  // a folder: skipped
    d.write("chromium/chromium", "#!/bin/sh\n");
    auto p = [&](const char* rel) { return (d.path() / rel).string(); };
    // The first candidate that is a file wins: yok/msedge is missing, chrome/chrome is a folder,
    // so the third is chosen. When nothing fits, the result is an empty string.
    EXPECT_EQ(findBrowser({p("yok/msedge"), p("chrome/chrome"), p("chromium/chromium")}),
              p("chromium/chromium"));
    EXPECT_EQ(findBrowser({p("edge/msedge"), p("chromium/chromium")}), p("edge/msedge"));
    EXPECT_EQ(findBrowser({p("yok"), p("chrome/chrome")}), "");
    EXPECT_EQ(startPage(47443), "http://127.0.0.1:47443/yukle.html");
}

// The second call comes after the folder was deleted, so having created it once must not be taken
// as proof that it still exists.
TEST(DataDir, CreatedUnderBaseEveryTime) {
    TempDir d;
    auto want = d.path() / "Belgrin" / "Pelmira";
    EXPECT_EQ(dataDirUnder(d.str()), want.string());
    EXPECT_TRUE(std::filesystem::is_directory(want));
    std::filesystem::remove_all(d.path() / "Belgrin");
    dataDirUnder(d.str());
    EXPECT_TRUE(std::filesystem::is_directory(want));
}

// Tick 12 falls at exactly 60 s and still waits; tick 13, at 65 s, ends a watch that never saw the
// lock. Once it has been seen, only two misses in a row end it: yyy.. stops at tick 5, while a hit
// in between starts the count again. A first sighting at tick 13 still counts, so that run lasts
// until 15.
TEST(Watch, LifetimeRules) {
    using namespace std::chrono;
    using C = LifetimeWatch::Clock;
    // Each run: the browser's state at every 5 s tick; the tick (1-based) that ends the
    // watch, or 0 when it is still running after the run.
    struct Case {
        const char* what;
        std::string ticks;  // 'y' lock held, '.' not held
        int endsAt;
    };
    const Case cases[] = {
        {"never seen: ends at the first tick after 60 s", std::string(20, '.'), 13},
        {"never seen: still waiting at 60 s", std::string(12, '.'), 0},
        {"seen late, then held", std::string(11, '.') + "yyyy", 0},
        {"seen, then two misses", "yyy..", 5},
        {"one miss is forgiven", "yy.y.y.yy", 0},
        {"seen after the limit would have passed", std::string(12, '.') + "y" + "..", 15},
        {"seen once, closed", "y..", 3},
    };
    for (const auto& c : cases) {
        // Time is computed from a made-up start and passed in, so minutes of watching are tested
        // without sleeping.
        C::time_point start{};
        LifetimeWatch w(start);
        int ended = 0;
        // Stops at the first false from tick, so a watch that has ended is not called again.
        for (std::size_t i = 0; i < c.ticks.size() && !ended; ++i) {
            // i + 1 because the first tick comes one full period after the start, not at the start
            // itself.
            auto now = start + LifetimeWatch::kTick * static_cast<int>(i + 1);
            if (!w.tick(now, c.ticks[i] == 'y')) ended = static_cast<int>(i + 1);
        }
        EXPECT_EQ(ended, c.endsAt) << c.what;
    }
}
