// Shared helpers of the launcher tests: a temporary folder and a small built-in tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "content_server.h"
#include "platform.h"
#include "tree.h"

namespace testing_support {

// A fresh folder removed again at the end of the test.
class TempDir {
  public:
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for several folders within one process. Because ids are reused, a folder left by an earlier
    // run is removed first.
    TempDir() {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("pelmira-test-" + std::to_string(plat::processId()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Uses the error_code overloads so that a failed cleanup does not throw out of a destructor.
    // Permissions are added back first, on the top folder only, in case a test took them away.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Replaces an existing file. Binary mode keeps the byte count equal to text.size() on Windows
    // too, and the temporary stream is closed at the end of the statement, so the content can be
    // read once this returns.
    void write(const std::string& rel, const std::string& text) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
};

// The tables are static, so the returned pointer stays valid for the whole run. Arrays made from
// string literals carry a closing NUL and are listed with sizeof - 1; kBinary is a plain list of
// bytes and uses its full size. *count leaves out the closing null row: 12 rows give 11.
inline const www::EmbeddedFile* builtinFixture(std::size_t* count) {
    static const unsigned char kIndex[] =
        "<!doctype html><title>Pelmira</title><small>v1.1.7</small> Belgrin";
    static const unsigned char kPaket[] = "var QX_PAKET = { \"tur\": \"sinif\" };";
    static const unsigned char kYerel[] = "{\"pdfjs\": true}";
    static const unsigned char kMjs[] = "export const x = 1;";
    static const unsigned char kPng[] = "\x89PNG\r\n\x1a\n....";
    static const unsigned char kBinary[] = {0x1f, 0x8b, 0x08, 0x00, 0x01, 0x02};
    static const unsigned char kText[] = "Merhaba öğretmenim";
    static const unsigned char kHtmlish[] = "  <HTML><body>x</body></HTML>";
    static const unsigned char kDigits[] = "0123456789";
    // Names must be sorted, as the generated table is.
    static const www::EmbeddedFile files[] = {
        {"a b&<c>.txt", kText, sizeof kText - 1},
        {"belge", kHtmlish, sizeof kHtmlish - 1},
        {"index.html", kIndex, sizeof kIndex - 1},
        {"kitap.gz", kBinary, sizeof kBinary},
        {"lib/pdfjs/pdf.min.mjs", kMjs, sizeof kMjs - 1},
        {"lib/yerel.json", kYerel, sizeof kYerel - 1},
        {"logo.png", kPng, sizeof kPng - 1},
        {"oku", kText, sizeof kText - 1},
        {"paket.js", kPaket, sizeof kPaket - 1},
        {"rakam.txt", kDigits, sizeof kDigits - 1},
        {"sw.jsx", kText, sizeof kText - 1},
        {nullptr, nullptr, 0},
    };
    *count = sizeof files / sizeof files[0] - 1;
    return files;
}

// The order of the statics matters: builtinFixture fills n while f is initialised, and tree reads
// both afterwards.
inline const pelmira::TableTree& fixtureTree() {
    static std::size_t n;
    static const www::EmbeddedFile* f = builtinFixture(&n);
    static const pelmira::TableTree tree(f, n);
    return tree;
}

}  // namespace testing_support
