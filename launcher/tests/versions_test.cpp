// Which source the server uses: yeniMi, kuruluSurum, diskWWW, and the update validator.
#include <gtest/gtest.h>

#include "content_server.h"
#include "fixture.h"

using namespace pelmira;
using testing_support::TempDir;

TEST(Versions, YeniMiComparesNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool newer;
    };
    const Case cases[] = {
        {"1.1.8", "1.1.7", true},
        {"1.1.7", "1.1.7", false},
        {"1.1.7.0", "1.1.7", false},
        {"1.1.6.9", "1.1.7", false},
        {"1.2", "1.1.7", true},
        {"1.1.10", "1.1.7", true},
        {"2", "1.1.7", true},
        {"v1.1.8", "1.1.7", false},
        {"", "1.1.7", false},
        {"1.1.7.1", "1.1.7", true},
        {"1.1.-1", "1.1.0", false},
        {"+1.2", "1.1.7", true},
        {"1..8", "1.0.7", true},
        {"1.1.7", "1.1.8", false},
        {"1.1.x", "1.1.0", false},
        {"99999999999999999999", "1", false},  // too large for a number: counts as 0
    };
    for (const auto& c : cases) EXPECT_EQ(yeniMi(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

TEST(Versions, DiskWwwNeedsNewerVersionAndBothFiles) {
    struct Case {
        const char* surum;  // nullptr: no surum.txt
        bool index, paket;
        bool override;
    };
    const Case cases[] = {
        {" 1.1.8 \n", true, true, true},
        {"1.1.7", true, true, false},
        {"1.1.7.0", true, true, false},
        {"1.1.6.9", true, true, false},
        {"x1.1.8", true, true, false},
        {"", true, true, false},
        {"1.2", true, true, true},
        {"1.1.10\r\n", true, true, true},
        {"2", true, true, true},
        {"1.1.8", true, false, false},
        {"1.1.8", false, true, false},
        {nullptr, true, true, false},
        {"\xff\xfe"
         "1\x01.9",
         true, true, false},  // a damaged file: no newer version
    };
    for (const auto& c : cases) {
        TempDir d;
        if (c.surum) d.write("surum.txt", c.surum);
        if (c.index) d.write("www/index.html", "x");
        if (c.paket) d.write("www/paket.js", "x");
        std::string got = diskWWW(d.str());
        EXPECT_EQ(got, c.override ? (d.path() / "www").string() : "")
            << (c.surum ? c.surum : "(yok)") << c.index << c.paket;
    }
    TempDir empty;
    EXPECT_EQ(kuruluSurum(empty.str()), "1.1.7");
    EXPECT_EQ(kuruluSurum((empty.path() / "yok").string()), "1.1.7");
}

TEST(Versions, RehberlikPaketiMiMessages) {
    struct Case {
        const char* index;  // nullptr: file absent
        const char* paket;
        std::optional<std::string> error;
    };
    const std::string wrong = "Paket Pelmira için değil (paket.js tur ≠ sinif)";
    const Case cases[] = {
        {"x", R"(var QX_PAKET = { "ad": "Pelmira", "tur": "sinif" };)", std::nullopt},
        {nullptr, nullptr, "Pakette www/index.html yok"},
        {nullptr, R"("tur": "sinif")", "Pakette www/index.html yok"},
        {"x", nullptr, "Pakette www/paket.js yok"},
        {"x", R"("tur": "tam")", wrong},
        {"x", R"("tur":"sinif")", wrong},
        {"x", R"("tur":  "sinif")", wrong},
    };
    for (const auto& c : cases) {
        TempDir d;
        if (c.index) d.write("index.html", c.index);
        if (c.paket) d.write("paket.js", c.paket);
        EXPECT_EQ(rehberlikPaketiMi(d.str()), c.error) << (c.paket ? c.paket : "(yok)");
    }
    TempDir d;
    d.write("index.html", "x");
    std::filesystem::create_directories(d.path() / "paket.js");  // there, but not readable text
    EXPECT_EQ(rehberlikPaketiMi(d.str()), std::optional<std::string>("Pakette www/paket.js yok"));
}
