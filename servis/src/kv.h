// The personal-data masker of the service: the same rules as the page's masker
// (www/core/kv.js), applied once more to every text that reaches the service, so that a
// name or number the page let through is hidden here too. Pure: no I/O, no state.
//
// Both maskers must give the same answer for every text. The page works on UTF-16 code
// units, so this one does too (its offsets, windows and lengths count them); the text is
// decoded from UTF-8 first, with every invalid byte sequence read as U+FFFD the way a
// browser's decoder does, and the result is encoded back. The word lists are compiled in
// from www/data/kv-adlar.js.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pelmira::servis::kv {

struct Span {
    std::size_t s = 0;  // byte offsets into Sonuc::orig
    std::size_t e = 0;
    std::string tip;  // kisi, ogrenci, no, tc, tel, eposta, iban, adres, dogum, plaka, elle
    std::string rep;  // the label that replaces it, e.g. "[KİŞİ]"
    std::string orig;
};

struct Sonuc {
    std::string orig;  // the whole text (invalid UTF-8 already replaced)
    std::vector<Span> spans;
};

// Spans in order, never overlapping; `ekler` are strings hidden wherever they occur,
// `acik` strings never hidden.
Sonuc maskele(std::string_view utf8Metin, const std::vector<std::string>& ekler = {},
              const std::vector<std::string>& acik = {});

// The text with each span replaced by its label, except the spans whose index is in
// `acilan`.
std::string birlestir(const Sonuc& sonuc, const std::set<std::size_t>& acilan = {});

// The fully masked text: birlestir(maskele(metin, {}, acik)).
std::string temizle(std::string_view utf8Metin, const std::vector<std::string>& acik = {});

// UTF-8 with every invalid sequence replaced by U+FFFD (one per maximal ill-formed part).
std::string utf8Onar(std::string_view bytes);

}  // namespace pelmira::servis::kv
