// Which source the server uses: yeniMi, kuruluSurum, diskWWW, and the update validator.
#include <gtest/gtest.h>

#include "content_server.h"
#include "fixture.h"
#include "version.h"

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
    // Relative to the built-in version, whatever it is: "1.1.7" gives 1.1.7.1, 1.2, 2 ...
    const std::string v = kVersion;
    auto parts = [&] {
        std::vector<int> n;
        std::size_t i = 0;
        while (i <= v.size()) {
            auto j = v.find('.', i);
            if (j == std::string::npos) j = v.size();
            n.push_back(std::stoi(v.substr(i, j - i)));
            i = j + 1;
        }
        return n;
    }();
    ASSERT_GE(parts.size(), 2u);
    const std::string nextMinor = std::to_string(parts[0]) + "." + std::to_string(parts[1] + 1);
    const std::string nextMajor = std::to_string(parts[0] + 1);
    // The same last number with one more digit: newer by number, older by text.
    const std::string tenfold =
        v.substr(0, v.rfind('.') + 1) + std::to_string(parts.back() * 10 + 10);
    struct Case {
        std::optional<std::string> surum;  // none: no surum.txt
        bool index, paket;
        bool override;
    };
    const Case cases[] = {
        {" " + v + ".1 \n", true, true, true},
        {v, true, true, false},
        {v + ".0", true, true, false},
        {"0." + v, true, true, false},
        {"x" + nextMajor, true, true, false},
        {"", true, true, false},
        {nextMinor, true, true, true},
        {tenfold + "\r\n", true, true, true},
        {nextMajor, true, true, true},
        {nextMajor, true, false, false},
        {nextMajor, false, true, false},
        {std::nullopt, true, true, false},
        {"\xff\xfe"
         "1\x01.9",
         true, true, false},  // a damaged file: no newer version
    };
    for (const auto& c : cases) {
        TempDir d;
        if (c.surum) d.write("surum.txt", *c.surum);
        if (c.index) d.write("www/index.html", "x");
        if (c.paket) d.write("www/paket.js", "x");
        std::string got = diskWWW(d.str());
        EXPECT_EQ(got, c.override ? (d.path() / "www").string() : "")
            << c.surum.value_or("(yok)") << c.index << c.paket;
    }
    TempDir empty;
    EXPECT_EQ(kuruluSurum(empty.str()), kVersion);
    EXPECT_EQ(kuruluSurum((empty.path() / "yok").string()), kVersion);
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
