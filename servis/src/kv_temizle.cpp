// kv-temizle [--acik TEXT]...: writes the text read from standard input masked by the
// service's masker, byte for byte what the page's KV.temizle gives for it.
// kv-temizle --toplu [--sure]: many texts in one run, for the tests that compare both
// maskers; with --sure the processor time spent masking goes to standard error (bench).
// Input: records of [text][count of open strings][open strings...], each string as a
// 4-byte little-endian length and its bytes, counts as 4-byte numbers; output: one string
// (length and bytes) per record.
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "kv.h"

namespace {

bool oku(std::istream& in, std::uint32_t& n) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    n = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

bool oku(std::istream& in, std::string& s) {
    std::uint32_t n;
    if (!oku(in, n)) return false;
    s.resize(n);
    return n == 0 || static_cast<bool>(in.read(s.data(), n));
}

void yaz(std::ostream& out, const std::string& s) {
    auto n = static_cast<std::uint32_t>(s.size());
    char b[4] = {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                 static_cast<char>(n >> 24)};
    out.write(b, 4);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

int toplu(bool sure) {
    std::string metin;
    std::clock_t harcanan = 0;
    while (oku(std::cin, metin)) {
        std::uint32_t sayi;
        if (!oku(std::cin, sayi)) return 1;
        std::vector<std::string> acik(sayi);
        for (auto& a : acik)
            if (!oku(std::cin, a)) return 1;
        std::clock_t t0 = std::clock();
        std::string sonuc = pelmira::servis::kv::temizle(metin, acik);
        harcanan += std::clock() - t0;
        yaz(std::cout, sonuc);
    }
    if (sure) std::cerr << std::fixed << "cpu_ms " << 1000.0 * harcanan / CLOCKS_PER_SEC << "\n";
    return std::cin.eof() && std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> acik;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--toplu" && (argc == 2 || (argc == 3 && std::string(argv[2]) == "--sure")))
            return toplu(argc == 3);
        if (a == "--acik" && i + 1 < argc) {
            acik.emplace_back(argv[++i]);
        } else {
            std::cerr << "kullanım: kv-temizle [--acik METİN]... < metin\n"
                         "          kv-temizle --toplu [--sure] < kayıtlar\n";
            return 2;
        }
    }
    std::string metin((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::cout << pelmira::servis::kv::temizle(metin, acik);
    return std::cout.flush() ? 0 : 1;
}
