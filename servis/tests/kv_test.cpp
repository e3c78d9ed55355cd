// The service's masker against the cases the page's masker is held to, plus what only the
// C++ side has: byte offsets into UTF-8 and the reading of invalid UTF-8.
#include "kv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace pelmira::servis::kv;

namespace {

std::vector<std::string> liste(const nlohmann::json& v, const char* ad) {
    std::vector<std::string> out;
    if (v.contains(ad))
        for (const auto& x : v[ad]) out.push_back(x.get<std::string>());
    return out;
}

TEST(Kv, SharedVectors) {
    auto yol =
        std::filesystem::path(__FILE__).parent_path() / "../../tests/fixtures/kv-vektorler.json";
    std::ifstream in(yol);
    ASSERT_TRUE(in) << yol;
    auto vektorler = nlohmann::json::parse(in);
    ASSERT_GT(vektorler.size(), 20u);
    for (const auto& v : vektorler) {
        auto metin = v["metin"].get<std::string>();
        auto r = maskele(metin, liste(v, "ek"), liste(v, "acik"));
        EXPECT_EQ(birlestir(r), v["beklenen"].get<std::string>()) << v["ad"].get<std::string>();
        if (!v.contains("ek"))
            EXPECT_EQ(temizle(metin, liste(v, "acik")), v["beklenen"].get<std::string>());
    }
}

TEST(Kv, SpansAreByteOffsetsIntoTheText) {
    const std::string metin = "Öğrencinin Adı Soyadı: Ayşe Yılmaz 📚 Tel: 0532 123 45 67";
    auto r = maskele(metin);
    ASSERT_EQ(r.orig, metin);
    ASSERT_EQ(r.spans.size(), 2u);
    EXPECT_EQ(r.spans[0].orig, "Ayşe Yılmaz");
    EXPECT_EQ(r.spans[0].tip, "ogrenci");
    EXPECT_EQ(r.spans[0].rep, "[ÖĞRENCİ]");
    EXPECT_EQ(metin.substr(r.spans[1].s, r.spans[1].e - r.spans[1].s), "0532 123 45 67");
    EXPECT_EQ(birlestir(r), "Öğrencinin Adı Soyadı: [ÖĞRENCİ] 📚 Tel: [TEL]");
    EXPECT_EQ(birlestir(r, {0}), "Öğrencinin Adı Soyadı: Ayşe Yılmaz 📚 Tel: [TEL]");
    EXPECT_EQ(temizle(metin, {"  0532 123 45 67 "}),
              "Öğrencinin Adı Soyadı: [ÖĞRENCİ] 📚 Tel: 0532 123 45 67");
}

// A browser's decoder replaces each maximal ill-formed part by one U+FFFD; the text that is
// masked, and every offset in it, is the text after that replacement.
TEST(Kv, InvalidUtf8ReadsAsReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    struct Durum {
        std::string girdi, beklenen;
    } durumlar[] = {
        {"a\x80z", "a" + R + "z"},
        {"a\xC3z", "a" + R + "z"},
        {"\xC0\xAF", R + R},
        {"\xE2\x82", R},
        {"\xE2\x82z", R + "z"},
        {"\xED\xA0\x80", R + R + R},
        {"\xF0\x9F\x93", R},
        {"\xF4\x90\x80\x80", R + R + R + R},
        {"\xFF\xFE", R + R},
        {"\xF0\x9F\x93\x9A", "\xF0\x9F\x93\x9A"},
        {std::string("n\0l", 3), std::string("n\0l", 3)},
    };
    for (const auto& d : durumlar) EXPECT_EQ(utf8Onar(d.girdi), d.beklenen) << d.girdi;
    EXPECT_EQ(temizle("Sayın Ahmet \xC3Yılmaz, 0532 123 45 67\xFF"),
              "Sayın [KİŞİ] " + R + "[KİŞİ], [TEL]" + R);
}

}  // namespace
