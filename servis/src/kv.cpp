// The masker works on UTF-16 code units, exactly as the page's does: every window, every
// "at most n characters" and every comparison counts the same units. Each pattern of the
// page is written out here as a small scanner that finds, at a given position, the very
// match the page's regular expression finds there (the same alternative, the same greedy
// length), and the outer loops retry positions the way the page does. No scanner looks
// further than a bounded distance or a run it consumes, so long hostile texts stay linear.
#include "kv.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <unordered_set>

namespace pelmira::servis::kv {

namespace sozluk {
// The lists are UTF-8 words separated by white space, which kume() splits into sets. Lookups are
// made with lower-cased words, so an entry holding a capital letter would never match.
extern const char* const AD1;
extern const char* const FNC;
extern const char* const FNX;
extern const char* const SNM;
extern const char* const STOP;
extern const char* const COMMON;
extern const char* const NOTIT;
extern const char* const TIT;
extern const char* const KUR;
}  // namespace sozluk

namespace {

using C = char16_t;
using U = std::u16string;
using V = std::u16string_view;
using Z = std::ptrdiff_t;
// Positions are signed so that p - 1 at the start of a text is -1, which at() reads as "nothing
// there". No match can end at -1, so the same value can mean failure.
constexpr Z YOK = -1;

// ---- UTF-8 <-> UTF-16 ----

void u16Ekle(U& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<C>(cp));
    } else {
        // A code point above U+FFFF becomes a surrogate pair. U+1F600 leaves 0xF600 after the
        // subtraction: its upper bits 0x3D give 0xD83D, its lower ten bits 0x200 give 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<C>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<C>(0xDC00 + (cp & 0x3FF)));
    }
}

// Invalid input gives one U+FFFD per maximal ill-formed part, as a browser's decoder does.
U utf16(std::string_view b) {
    U out;
    out.reserve(b.size());
    std::size_t i = 0;
    const std::size_t n = b.size();
    auto bayt = [&](std::size_t k) { return static_cast<unsigned char>(b[k]); };
    while (i < n) {
        unsigned c = bayt(i);
        if (c < 0x80) {
            out.push_back(static_cast<C>(c));
            ++i;
            continue;
        }
        int ek = 0;
        // Bounds of the first continuation byte. Four lead bytes narrow them: E0 and F0 to refuse
        // overlong forms, ED to refuse surrogates, F4 to refuse anything above U+10FFFF. Later
        // continuation bytes use the full 80 to BF.
        unsigned alt = 0x80, ust = 0xBF;
        std::uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            ek = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            ek = 2;
            cp = c & 0x0F;
            if (c == 0xE0) alt = 0xA0;
            if (c == 0xED) ust = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            ek = 3;
            cp = c & 0x07;
            if (c == 0xF0) alt = 0x90;
            if (c == 0xF4) ust = 0x8F;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t k = i + 1;
        bool tamam = true;
        for (int x = 0; x < ek; ++x, ++k) {
            if (k >= n) {
                tamam = false;
                break;
            }
            unsigned d = bayt(k);
            unsigned lo = x == 0 ? alt : 0x80, hi = x == 0 ? ust : 0xBF;
            if (d < lo || d > hi) {
                tamam = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        // For E2 82 41 the loop stops with k on 41, so the two bytes before it give one U+FFFD and
        // the 41 is then read as "A". A cut at the end of the input goes the same way and ends the
        // outer loop.
        if (!tamam) {
            out.push_back(0xFFFD);
            i = k;  // the byte that broke the sequence starts afresh
            continue;
        }
        u16Ekle(out, cp);
        i = k;
    }
    return out;
}

void u8Ekle(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-8 of t; `yer` (when given) receives the byte offset of every code unit and of the end.
std::string utf8(V t, std::vector<std::size_t>* yer = nullptr) {
    std::string out;
    out.reserve(t.size() + t.size() / 2);
    if (yer) yer->assign(t.size() + 1, 0);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (yer) (*yer)[i] = out.size();
        std::uint32_t c = t[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 &&
            t[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point. Both halves get the same byte offset in
            // `yer`, so the table keeps one entry per unit even though the pair is written once.
            u8Ekle(out, 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00));
            ++i;
            if (yer) (*yer)[i] = (*yer)[i - 1];
            continue;
        }
        // A surrogate without its partner has no UTF-8 form, so it is written as U+FFFD.
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        u8Ekle(out, c);
    }
    if (yer) (*yer)[t.size()] = out.size();
    return out;
}

// ---- characters ----

// A position outside the text reads as 0, which no rule treats as anything.
C at(V t, Z i) {
    return i >= 0 && i < static_cast<Z>(t.size()) ? t[static_cast<std::size_t>(i)] : 0;
}

// buyuk() and kucukHarf() define what a letter is for all the rules: ASCII, the Turkish letters
// and three circumflexed vowels. Any other letter, such as "é", acts as a word border. Each
// capital listed here must have its small form in kucukHarfe() and kucukHarf().
bool buyuk(C c) {
    return (c >= u'A' && c <= u'Z') || c == u'Ç' || c == u'Ğ' || c == u'İ' || c == u'Ö' ||
           c == u'Ş' || c == u'Ü' || c == u'Â' || c == u'Î' || c == u'Û';
}
bool kucukHarf(C c) {
    return (c >= u'a' && c <= u'z') || c == u'ç' || c == u'ğ' || c == u'ı' || c == u'ö' ||
           c == u'ş' || c == u'ü' || c == u'â' || c == u'î' || c == u'û';
}
bool harf(C c) { return buyuk(c) || kucukHarf(c); }
bool rakam(C c) { return c >= u'0' && c <= u'9'; }
bool harfRakam(C c) { return harf(c) || rakam(c) || c == u'_'; }
bool blank(C c) { return c == u' ' || c == u'\t'; }
bool icinde(C c, V kume) { return c != 0 && kume.find(c) != V::npos; }

// The white space of the page's patterns and of its trim().
bool bosluk(C c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Turkish lower case of one unit. Only the results the rules look at must be exact: every
// unit whose lower case is an ASCII character or a Turkish letter is mapped (the Kelvin sign
// included); any other unit may stay as it is, since it and its lower case both match nothing.
C kucukHarfe(C c) {
    if (c >= u'A' && c <= u'Z') return c == u'I' ? u'ı' : static_cast<C>(c + 32);
    switch (c) {
        case u'Ç':
            return u'ç';
        case u'Ğ':
            return u'ğ';
        case u'İ':
            return u'i';
        case u'Ö':
            return u'ö';
        case u'Ş':
            return u'ş';
        case u'Ü':
            return u'ü';
        case u'Â':
            return u'â';
        case u'Î':
            return u'î';
        case u'Û':
            return u'û';
        case 0x212A:
            return u'k';
        default:
            return c;
    }
}

// One unit in, one unit out: the result has the same length as t, and an offset in one is valid in
// the other. The scanners rely on this when they find a word in `low` and record its place in t.
U kucuk(V t) {
    U out(t);
    for (auto& c : out) c = kucukHarfe(c);
    return out;
}

// The result is a view into t, so the text behind t must outlive it.
V kirp(V t) {
    std::size_t s = 0, e = t.size();
    while (s < e && bosluk(t[s])) ++s;
    while (e > s && bosluk(t[e - 1])) --e;
    return t.substr(s, e - s);
}

// The range test comes first because substr throws for a position past the end. A position exactly
// at the end is allowed and matches no non-empty literal.
bool basla(V t, Z p, V lit) {
    return p >= 0 && static_cast<std::size_t>(p) <= t.size() &&
           t.substr(static_cast<std::size_t>(p)).starts_with(lit);
}

// Needs no bounds test of its own: at() gives 0 past the end, which is not a blank. Only spaces
// and tabs are skipped, so no caller slips onto the next line here.
Z blanklar(V t, Z q) {
    while (blank(at(t, q))) ++q;
    return q;
}

// The length of the run of digits at q, counted only up to `en` + 1: every caller wants a
// bounded number of digits, and a long run must not be counted again from each position.
Z rakamSay(V t, Z q, Z en) {
    // A result of `en` + 1 means "too many". With `en` = 2, "12345" gives 3, and callers that
    // allow at most two digits refuse it.
    Z k = q;
    while (k - q <= en && rakam(at(t, k))) ++k;
    return k - q;
}

// A run of at most `en` units that `tur` accepts, followed by something it does not accept:
// the end of the run, or YOK when the run is longer (the pattern then fails).
template <class F>
Z enCok(V t, Z q, int en, F tur) {
    // An empty run is accepted and returns q itself. With `en` = 4, four blanks pass and five give
    // YOK.
    Z k = q;
    while (k - q <= en && tur(at(t, k))) ++k;
    return k - q > en ? YOK : k;
}

bool rakamlar(V t, Z q, int n) {
    for (int i = 0; i < n; ++i)
        if (!rakam(at(t, q + i))) return false;
    return true;
}

// Clamps instead of failing: bounds outside the text are pulled in, and an end before the start
// gives an empty view. Callers may therefore ask for a fixed-size window near either end of the
// text.
V dilim(V t, Z s, Z e) {
    Z n = static_cast<Z>(t.size());
    s = std::clamp<Z>(s, 0, n);
    e = std::clamp<Z>(e, s, n);
    return t.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
}

// ---- word lists ----

using Kume = std::unordered_set<U>;

Kume kume(const char* metin) {
    Kume k;
    U t = utf16(metin);
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && bosluk(t[i])) ++i;
        std::size_t s = i;
        while (i < t.size() && !bosluk(t[i])) ++i;
        if (i > s) k.insert(t.substr(s, i - s));
    }
    return k;
}

// Set once and only read afterwards, through S().
struct Sozluk {
    Kume ad1 = kume(sozluk::AD1), fnc = kume(sozluk::FNC), fnx = kume(sozluk::FNX),
         snm = kume(sozluk::SNM), stop = kume(sozluk::STOP), common = kume(sozluk::COMMON),
         notit = kume(sozluk::NOTIT), tit = kume(sozluk::TIT), kur = kume(sozluk::KUR);
};

const Sozluk& S() {
    // Built on the first call, not at program start, so it doesn't depend on the order in which
    // static objects are set up. The language makes this first initialisation safe across threads.
    static const Sozluk s;
    return s;
}

bool var(const Kume& k, const U& w) { return k.count(w) > 0; }

// Dots and both kinds of apostrophe are dropped before the lookup, so entries of the stop list
// must be spelled without them.
bool stopMu(const U& w) {
    U k;
    for (C c : w)
        if (c != u'.' && c != u'\'' && c != u'’') k.push_back(c);
    return var(S().stop, k);
}
// Two different ideas of a first name, sharing only the list fnc: adTokenleri() asks adMi(),
// adDizileri() asks fnMi(). Adding a word to ad1 or fnx changes just one of the two passes.
bool adMi(const U& w) { return var(S().fnc, w) || var(S().fnx, w); }
bool fnMi(const U& w) { return var(S().ad1, w) || var(S().fnc, w); }

// ---- candidates ----

enum Tip { KISI, OGRENCI, NO, TC, TEL, EPOSTA, IBAN, ADRES, DOGUM, PLAKA, ELLE };
// TIP_ADI and ETIKET are indexed by Tip in maskele(), so both must follow the order of the enum. A
// new type needs an entry at the same place in each.
const char* const TIP_ADI[] = {"kisi", "ogrenci", "no",    "tc",    "tel", "eposta",
                               "iban", "adres",   "dogum", "plaka", "elle"};
const char* const ETIKET[] = {"[KİŞİ]", "[ÖĞRENCİ]", "[NO]",    "[TC]",    "[TEL]",  "[E-POSTA]",
                              "[IBAN]", "[ADRES]",   "[TARİH]", "[PLAKA]", "[GİZLİ]"};

struct Aday {
    // Half-open range [s, e) in UTF-16 units of the whole text, not of a line. Passes that work
    // line by line add the line's offset before they push one. Candidates may overlap; maskele16()
    // settles that.
    Z s, e;
    Tip tip;
};
using Adaylar = std::vector<Aday>;

// Every position from the left: `dene(p)` gives the end of a match found and accepted at
// p, or YOK; a refused position is tried again one unit later, an accepted match resumes
// after its end.
template <class F>
void tara(Z n, F dene) {
    Z p = 0;
    while (p < n) {
        Z e = dene(p);
        // Comparing with p also handles YOK and an empty match, so the scan always moves on. The
        // end returned by `dene` may lie before the end of the span it pushed: adresAt() and
        // mahalleAt() use this to let the scan look inside their own span.
        p = e > p ? e : p + 1;
    }
}

// Digits and the underscore count as word characters here, unlike in the scanners that test harf()
// alone.
bool tamKelime(V t, Z s, Z e) { return !harfRakam(at(t, s - 1)) && !harfRakam(at(t, e)); }

// TR, two digits, five groups of four and a last group of two, 26 characters in all, with up to
// four spaces before each group. "TR12 3456 7890 1234 5678 9012 34" fits. Only the shape is
// tested, and the word borders are left to the caller.
Z ibanAt(V t, Z p) {
    C a = at(t, p), b = at(t, p + 1);
    if (!((a == u'T' || a == u't') && (b == u'R' || b == u'r'))) return YOK;
    Z q = p + 2;
    if (!rakamlar(t, q, 2)) return YOK;
    q += 2;
    auto bos = [](C c) { return c == u' '; };
    for (int g = 0; g < 5; ++g) {
        q = enCok(t, q, 4, bos);
        if (q == YOK || !rakamlar(t, q, 4)) return YOK;
        q += 4;
    }
    q = enCok(t, q, 4, bos);
    if (q == YOK || !rakamlar(t, q, 2)) return YOK;
    return q + 2;
}

// After "Adres:" up to a closing bracket or the line's end.
Z adresAt(V t, V low, Z p, const std::vector<Z>& kapanis, const std::vector<Z>& kirpik,
          Adaylar& out) {
    if (!basla(low, p, u"adres")) return YOK;
    Z son = YOK;
    // Tries "adresi" before "adres", as an optional letter in a pattern would. The colon may
    // follow after blanks, and `son` is the position just after it.
    for (Z q : {p + 5 + (at(low, p + 5) == u'i' ? 1 : 0), p + 5}) {
        Z r = blanklar(low, q);
        if (at(low, r) == u':') {
            son = r + 1;
            break;
        }
    }
    if (son == YOK || harf(at(low, p - 1))) return YOK;
    Z s = blanklar(t, son);
    // kapanis gives the closing place at or after s, and kirpik moves it back over the blanks in
    // front. In "Adres: Gül Sk. 4 )" s is 7, the bracket is at 17 and the end becomes 16. For a
    // value of nothing but blanks the result could fall before s, hence the max, and no span is
    // pushed.
    Z e = std::max(s, kirpik[static_cast<std::size_t>(kapanis[static_cast<std::size_t>(s)])]);
    if (e > s) out.push_back({s, e, ADRES});
    return son;
}

// "<Word> Mah." and the stretch after it, which ends at a bracket, the line's end or a verb
// that follows an address; with no such end within 80 units it is cut at the last blank.
Z mahalleAt(V t, Z p, Adaylar& out) {
    // Just one word before the marker is taken. It must begin with a capital and be parted from
    // the marker by at least one blank, while the marker itself is matched with its exact case.
    if (!buyuk(at(t, p)) || harf(at(t, p - 1))) return YOK;
    Z q = p + 1;
    while (harf(at(t, q))) ++q;
    Z r = blanklar(t, q);
    if (r == q) return YOK;
    Z m;
    if (basla(t, r, u"Mah."))
        m = r + 4;
    else if (basla(t, r, u"Mahallesi"))
        m = r + 9;
    else if (basla(t, r, u"Mh."))
        m = r + 3;
    else
        return YOK;
    const Z n = static_cast<Z>(t.size());
    Z son = YOK;
    for (Z k = 0; k <= 80; ++k) {
        Z x = m + k;
        C c = at(t, x);
        if (x >= n || c == u')' || c == u'\n' || c == u'\r' || basla(t, x, u" tarafından") ||
            basla(t, x, u" adresinde") || basla(t, x, u" adresine")) {
            son = x;
            break;
        }
        // An opening bracket ends the search without an end having been found, so the fallback
        // below decides where the span is cut.
        if (c == u'(') break;
    }
    if (son == YOK) {
        // Keeps the last space before a bracket, a line break or the 80-unit limit, so that no
        // word is cut in half. Without a space the span stops at the marker itself.
        son = m;
        for (Z j = m; j < m + 80 && j < n && !icinde(t[static_cast<std::size_t>(j)], u"()\n\r");
             ++j)
            if (t[static_cast<std::size_t>(j)] == u' ') son = j;
    }
    while (son > m && bosluk(at(t, son - 1))) --son;
    out.push_back({p, son, ADRES});
    // Resumes right after the marker, not after the span, so a second "<Word> Mah." inside it also
    // becomes a candidate. maskele16() later drops the one that overlaps.
    return m;
}

// "1-2 digits, separator, 1-2 digits, separator, 4 digits" at q: its end or YOK.
Z tarihAt(V t, Z q) {
    // Runs once for the day and once for the month. The values are not checked and the two
    // separators may differ: "1.2-2010" passes as well as "01.02.2010".
    for (int parca = 0; parca < 2; ++parca) {
        Z d = rakamSay(t, q, 2);
        if (d < 1 || d > 2) return YOK;
        q += d;
        if (!icinde(at(t, q), u"./-")) return YOK;
        ++q;
    }
    return rakamlar(t, q, 4) ? q + 4 : YOK;
}

Z dogumAt(V t, V low, Z p, Adaylar& out) {
    static constexpr V KELIME = u"doğum tarihi";
    if (!basla(low, p, KELIME) || harf(at(low, p - 1))) return YOK;
    Z q = blanklar(low, p + static_cast<Z>(KELIME.size()));
    if (at(low, q) == u':') ++q;
    q = blanklar(low, q);
    Z e = tarihAt(low, q);
    // A fifth digit after the year refuses the match. The span covers the date alone, so the label
    // stays readable.
    if (e == YOK || rakam(at(t, e))) return YOK;
    out.push_back({q, e, DOGUM});
    return e;
}

Z plakaAt(V t, V low, Z p, Adaylar& out) {
    if (harfRakam(at(t, p - 1))) return YOK;
    C a = at(t, p), b = at(t, p + 1);
    // Province codes 01 to 81: 0 with 1-9, 1-7 with any digit, then 80 and 81.
    bool il = (a == u'0' && b >= u'1' && b <= u'9') || (a >= u'1' && a <= u'7' && rakam(b)) ||
              (a == u'8' && (b == u'0' || b == u'1'));
    if (!il) return YOK;
    auto bos = [](C c) { return c == u' '; };
    Z q = enCok(t, p + 2, 4, bos);
    if (q == YOK) return YOK;
    Z h = q;
    while (at(t, h) >= u'A' && at(t, h) <= u'Z') ++h;
    if (h == q || h - q > 3) return YOK;
    q = enCok(t, h, 4, bos);
    if (q == YOK) return YOK;
    Z d = rakamSay(t, q, 4);
    if (d < 2) return YOK;
    // A run of five digits or more is cut to four here, but the next test then sees a digit right
    // after e and refuses it.
    Z e = q + std::min<Z>(d, 4);
    if (harfRakam(at(t, e))) return YOK;
    const Z n = static_cast<Z>(t.size());
    Z w = e;
    while (w < n && bosluk(at(t, w))) ++w;
    // Two digits, letters and a number are common in ordinary text, so the surroundings must
    // agree: the end of the text, a word beginning with "plaka" or closing punctuation. "34 ABC
    // 123 plakalı" is taken, "34 ABC 123 kişi" is not. The white space skipped before this test
    // includes line breaks.
    if (!(w >= n || basla(low, w, u"plaka") || icinde(at(t, w), u",.;)"))) return YOK;
    out.push_back({p, e, PLAKA});
    return e;
}

// Eleven digits, the first not zero, with no letter, digit or underscore on either side. No check
// digits are computed.
Z tcAt(V t, Z p, Adaylar& out) {
    C a = at(t, p);
    if (a < u'1' || a > u'9' || !rakamlar(t, p + 1, 10) || !tamKelime(t, p, p + 11)) return YOK;
    out.push_back({p, p + 11, TC});
    return p + 11;
}

bool ayrac(C c) { return c == u' ' || c == u'-'; }

// The common tail of both telephone patterns: 3, 2 and 2 digits, each after up to 4
// blanks or hyphens.
Z telKuyruk(V t, Z q) {
    for (int n : {3, 2, 2}) {
        // sabitAt() passes its area code result on unchecked, so a failure there must be let
        // through as a failure here.
        if (q == YOK) return YOK;
        q = enCok(t, q, 4, ayrac);
        if (q == YOK || !rakamlar(t, q, n)) return YOK;
        q += n;
    }
    return q;
}

// "+90" or "90" and the blanks or hyphens after it; YOK when absent.
Z ulkeKodu(V t, Z p) {
    Z q = p;
    if (at(t, q) == u'+') ++q;
    if (at(t, q) != u'9' || at(t, q + 1) != u'0') return YOK;
    return enCok(t, q + 2, 4, ayrac);
}

// An optional country code, an optional 0, then a code beginning with 5, bare or in brackets. In
// "0532 123 45 67" the 0 moves q to 1, "532" moves it to 4, and telKuyruk() reads the other seven
// digits.
Z cepAt(V t, Z p) {
    Z q = p;
    if (at(t, p) == u'+' || at(t, p) == u'9') {
        q = ulkeKodu(t, p);
        if (q == YOK) return YOK;
    }
    if (at(t, q) == u'0') {
        q = enCok(t, q + 1, 4, ayrac);
        if (q == YOK) return YOK;
    }
    if (at(t, q) == u'(') {
        ++q;
        if (at(t, q) == u'0') ++q;
        if (at(t, q) != u'5' || !rakamlar(t, q + 1, 2) || at(t, q + 3) != u')') return YOK;
        q += 4;
    } else if (at(t, q) == u'5' && rakamlar(t, q + 1, 2)) {
        q += 3;
    } else {
        return YOK;
    }
    return telKuyruk(t, q);
}

bool alanKodu(V t, Z q) { return icinde(at(t, q), u"234") && rakamlar(t, q + 1, 2); }

// "(0?2xx)" at q: its end or YOK.
Z parantezliAlan(V t, Z q) {
    if (at(t, q) != u'(') return YOK;
    ++q;
    if (at(t, q) == u'0') ++q;
    if (!alanKodu(t, q) || at(t, q + 3) != u')') return YOK;
    return q + 4;
}

// A landline needs an opening: a country code, a bracket or a leading 0. "0212 345 67 89" matches
// but "212 345 67 89" does not, since three digits alone say too little. A 0 must touch its area
// code, while cepAt() allows blanks after it.
Z sabitAt(V t, Z p) {
    C c = at(t, p);
    Z q;
    if (c == u'+' || c == u'9') {
        q = ulkeKodu(t, p);
        if (q == YOK) return YOK;
        if (at(t, q) == u'(') {
            q = parantezliAlan(t, q);
        } else {
            if (at(t, q) == u'0') ++q;
            q = alanKodu(t, q) ? q + 3 : YOK;
        }
    } else if (c == u'(') {
        q = parantezliAlan(t, p);
    } else if (c == u'0') {
        q = alanKodu(t, p + 1) ? p + 4 : YOK;
    } else {
        return YOK;
    }
    return telKuyruk(t, q);
}

bool epostaHarfi(C c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || rakam(c) || c == u'_' ||
           icinde(c, u"çğıöşüÇĞİÖŞÜ");
}

void epostalar(V t, Adaylar& out) {
    const Z n = static_cast<Z>(t.size());
    auto yerel = [](C c) { return epostaHarfi(c) || c == u'.' || c == u'+' || c == u'-'; };
    auto alan = [](C c) { return epostaHarfi(c) || c == u'-'; };
    auto son = [](C c) { return epostaHarfi(c) || c == u'.'; };
    // Starts from each "@" and walks outwards. The walks cannot cross another "@", so a stretch of
    // text is read at most once from each side and the cost stays linear.
    for (std::size_t a = t.find(u'@'); a != V::npos; a = t.find(u'@', a + 1)) {
        Z at_ = static_cast<Z>(a);
        Z s = at_;
        while (s > 0 && yerel(at(t, s - 1))) --s;
        Z d = at_ + 1;
        while (d < n && alan(at(t, d))) ++d;
        if (s == at_ || d == at_ + 1 || at(t, d) != u'.') continue;
        Z e = d + 1;
        while (e < n && son(at(t, e))) ++e;
        while (e > d + 1 && at(t, e - 1) == u'.') --e;
        if (e > d + 1) out.push_back({s, e, EPOSTA});
    }
}

Z etiketliNoAt(V low, Z p, Adaylar& out) {
    // Longer words stand before their own beginnings. When no digit follows one of them, the next
    // is still tried. In "Okul No: 1234" only "1234" becomes the span.
    for (V kel : {V(u"numarası"), V(u"numara"), V(u"nosu"), V(u"no")}) {
        if (!basla(low, p, kel)) continue;
        Z q = blanklar(low, p + static_cast<Z>(kel.size()));
        if (at(low, q) == u':' || at(low, q) == u'.') ++q;
        q = blanklar(low, q);
        Z d = rakamSay(low, q, 6);
        if (d < 1) continue;
        if (harf(at(low, p - 1))) return YOK;
        Z e = q + std::min<Z>(d, 6);
        out.push_back({q, e, NO});
        return e;
    }
    return YOK;
}

void desenler(V t, V low, const std::vector<U>& ekler, Adaylar& out) {
    const Z n = static_cast<Z>(t.size());
    // Where the line (or a bracket) closes after each position, and where the blanks before
    // each position begin, so that labelled addresses need no scan of their own.
    std::vector<Z> kapanis(t.size() + 1, n), kirpik(t.size() + 1, 0);
    // Filled from the right, with entry n as the end for a text that never closes. Both tables
    // have one entry more than the text, so that the position after the last unit can be looked
    // up.
    for (Z i = n - 1; i >= 0; --i) {
        C c = t[static_cast<std::size_t>(i)];
        kapanis[static_cast<std::size_t>(i)] =
            (c == u')' || c == u'\n' || c == u'\r') ? i : kapanis[static_cast<std::size_t>(i + 1)];
    }
    // kirpik[i] is where the white space ending just before i begins, or i itself if there is
    // none: for "ab  )" kirpik[4] is 2.
    for (Z i = 1; i <= n; ++i)
        kirpik[static_cast<std::size_t>(i)] = bosluk(t[static_cast<std::size_t>(i - 1)])
                                                  ? kirpik[static_cast<std::size_t>(i - 1)]
                                                  : i;

    tara(n, [&](Z p) {
        Z e = ibanAt(t, p);
        if (e == YOK || !tamKelime(t, p, e)) return YOK;
        out.push_back({p, e, IBAN});
        return e;
    });
    tara(n, [&](Z p) { return adresAt(t, low, p, kapanis, kirpik, out); });
    tara(n, [&](Z p) { return mahalleAt(t, p, out); });
    tara(n, [&](Z p) { return dogumAt(t, low, p, out); });
    tara(n, [&](Z p) { return plakaAt(t, low, p, out); });
    tara(n, [&](Z p) { return tcAt(t, p, out); });
    // The digit tests on both sides keep a telephone number from being cut out of a longer number.
    for (auto tel : {cepAt, sabitAt}) {
        tara(n, [&](Z p) {
            if (rakam(at(t, p - 1))) return YOK;
            Z e = tel(t, p);
            if (e == YOK || rakam(at(t, e))) return YOK;
            out.push_back({p, e, TEL});
            return e;
        });
    }
    epostalar(t, out);
    tara(n, [&](Z p) { return etiketliNoAt(low, p, out); });
    for (const U& x : ekler) {
        // Texts given by the caller are matched exactly, case included and without word borders.
        // The length test is also what ends the loop below: an empty text would be found at the
        // same place for ever.
        if (x.size() < 2) continue;
        for (std::size_t i = t.find(x); i != V::npos; i = t.find(x, i + x.size()))
            out.push_back({static_cast<Z>(i), static_cast<Z>(i + x.size()), ELLE});
    }
}

// ---- lines, cells and name runs ----

struct Hucre {
    // Offsets inside the line, not inside the whole text.
    Z s, e;
};

// Cells of a table row: split at tabs, runs of two or more blanks and "|"; offsets kept.
std::vector<Hucre> hucreler(V satir) {
    std::vector<Hucre> out;
    const Z n = static_cast<Z>(satir.size());
    // Trims a cell and drops it if nothing is left. Cell numbers therefore count non-empty cells
    // only, and an empty column moves the later ones to the left; ikinciGecis() allows for this.
    auto al = [&](Z s, Z e) {
        while (s < e && bosluk(at(satir, s))) ++s;
        while (e > s && bosluk(at(satir, e - 1))) --e;
        if (e > s) out.push_back({s, e});
    };
    Z bas = 0, p = 0;
    while (p < n) {
        C c = at(satir, p);
        if (c == u'\t' || c == u'|') {
            al(bas, p);
            bas = ++p;
        } else if (c == u' ' && at(satir, p + 1) == u' ') {
            // A single space belongs to the cell, two or more end it: "1  Ali Kaya  457" has three
            // cells.
            Z r = p;
            while (at(satir, r) == u' ') ++r;
            al(bas, p);
            bas = p = r;
        } else {
            ++p;
        }
    }
    al(bas, n);
    return out;
}

// The words of one name stand apart by a single blank; a tab or a wider gap is a border.
bool tekBosluk(V satir, Z a, Z b) {
    if (b - a != 1) return false;
    C c = at(satir, a);
    return c == u' ' || c == 0xA0;
}

// "12. " at the start of a line: digits, an optional mark, and blanks.
bool listeNo(V satir) {
    Z q = blanklar(satir, 0);
    Z d = rakamSay(satir, q, 3);
    if (d < 1 || d > 3) return false;
    q += d;
    if (icinde(at(satir, q), u".)-")) ++q;
    // The blank is required, so "12. Ayşe" counts as a list line while "12.30" does not.
    return blank(at(satir, q));
}

// Nothing but a list number (and blanks).
bool sadeceListeNo(V x) {
    Z q = blanklar(x, 0);
    Z d = rakamSay(x, q, 3);
    if (d < 1 || d > 3) return false;
    q += d;
    if (icinde(at(x, q), u".)-")) ++q;
    return blanklar(x, q) == static_cast<Z>(x.size());
}

// Accepts "Kaya" and "KAYA" but neither mixed forms nor a single letter, so an initial ends a run
// of name words.
bool kapKelime(V w) {
    if (w.size() < 2 || !buyuk(w[0])) return false;
    if (std::all_of(w.begin() + 1, w.end(), kucukHarf)) return true;
    return std::all_of(w.begin() + 1, w.end(), buyuk);
}

// The colon after a cue: blanks, an optional (full-width) colon, blanks and nothing else.
bool cueSonu(V w, Z k) {
    // The cue must reach the very end of the window, directly before the name. Line breaks are not
    // skipped, so a cue on the line above has no effect.
    k = blanklar(w, k);
    if (at(w, k) == u':' || at(w, k) == u'：') ++k;
    return blanklar(w, k) == static_cast<Z>(w.size());
}

const V CUE_ONCE[] = {u"öğrencimizin", u"öğrencimiz", u"öğrencinin", u"öğrencisi",
                      u"öğrenci",      u"öğr.",       u"velisi",     u"veli",
                      u"öğretmenimiz", u"öğretmeni",  u"öğretmen"};
const V CUE_SONRA[] = {u"sayın",      u"müdür yardımcısı", u"müdürü",           u"müdür",
                       u"başkanı",    u"başkan",           u"rehber öğretmeni", u"rehber öğretmen",
                       u"hazırlayan", u"onaylayan",        u"danışmanı",        u"danışman",
                       u"nöbetçi"};

// A cue ending the window w at i: 0 none, 1 a person cue, 2 a student cue.
int cueAt(V w, Z i) {
    for (V c : CUE_ONCE)
        if (basla(w, i, c) && cueSonu(w, i + static_cast<Z>(c.size())))
            return c.starts_with(u"öğrenci") || c == u"öğr." ? 2 : 1;
    // "ad" with an optional ending, then perhaps "ve" and "soyad". The form with the ending is
    // tried first, then the one without. "adı soyadı:" gives 2, a student, while "adı:" alone
    // gives 1. Blanks between the parts are optional, so "adsoyad" counts too.
    if (basla(w, i, u"ad")) {
        Z q = i + 2;
        std::vector<Z> secenek;
        if (at(w, q) == u'ı' || at(w, q) == u'i') secenek.push_back(q + 1);
        secenek.push_back(q);
        for (Z q2 : secenek) {
            Z r = blanklar(w, q2);
            if (basla(w, r, u"ve")) r = blanklar(w, r + 2);
            if (basla(w, r, u"soyad")) {
                Z s = r + 5;
                if ((at(w, s) == u'ı' || at(w, s) == u'i') && cueSonu(w, s + 1)) return 2;
                if (cueSonu(w, s)) return 2;
            }
            if (cueSonu(w, q2)) return 1;
        }
    }
    for (V c : CUE_SONRA)
        if (basla(w, i, c) && cueSonu(w, i + static_cast<Z>(c.size()))) return 1;
    return 0;
}

// The cue that ends right before position s, looked for in the 28 units before it.
int ipucu(V low, Z s) {
    Z bas = std::max<Z>(0, s - 28);
    V w = dilim(low, bas, s);
    for (Z i = 0; i < static_cast<Z>(w.size()); ++i) {
        int k = cueAt(w, i);
        if (!k) continue;
        // The leftmost cue decides. If it starts inside a longer word the answer is 0, and shorter
        // cues further right are not tried. The letter before it is read from the whole text, so a
        // word cut by the window's start is still noticed.
        return harf(at(low, bas + i - 1)) ? 0 : k;
    }
    return 0;
}

// A role after a name: "(Müdür Yardımcısı)", "– Zümre Başkanı".
bool arkaRol(V w) {
    Z q = blanklar(w, 0);
    if (!icinde(at(w, q), u"(—–-")) return false;
    ++q;
    // These are stems and may match anywhere within the stretch, so "öğr" covers "Öğretmeni" too.
    // The search ends at a closing bracket, at the line's end or after 40 units.
    static const V ROL[] = {u"öğr", u"başkan", u"müdür", u"üye", u"veli", u"rehber"};
    for (Z k = 0; k <= 40; ++k) {
        Z x = q + k;
        for (V r : ROL)
            if (basla(w, x, r)) return true;
        if (x >= static_cast<Z>(w.size()) || icinde(w[static_cast<std::size_t>(x)], u")\n\r"))
            return false;
    }
    return false;
}

const V LCUE[] = {u"toplantıya katılanlar",
                  u"zümre üyeleri",
                  u"katılanlar",
                  u"katılımcılar",
                  u"üyeler",
                  u"öğrenciler",
                  u"imzalar",
                  u"imza"};

// The end of the first list cue ("Katılanlar:") of a line that is not inside a word.
Z listeIpucuSonu(V sLow) {
    const Z n = static_cast<Z>(sLow.size());
    Z p = 0;
    while (p < n) {
        Z e = YOK;
        for (V c : LCUE) {
            if (!basla(sLow, p, c)) continue;
            Z q = blanklar(sLow, p + static_cast<Z>(c.size()));
            if (at(sLow, q) == u':' || at(sLow, q) == u'：') {
                e = q + 1;
                break;
            }
        }
        if (e == YOK) {
            ++p;
        } else {
            if (!harf(at(sLow, p - 1))) return e;
            // A cue inside a longer word is passed over as a whole, and the search goes on after
            // its colon.
            p = e;
        }
    }
    return YOK;
}

struct Kelime {
    Z s, e;
};

// First pass, line by line. Letter runs become words, capitalised words parted by one blank become
// a group, `adaylar` splits the group at stop words and titles, and `degerlendir` decides whether
// a piece is a name. Each line is judged without regard to the others.
void adDizileri(V t, V low, Adaylar& out) {
    const Sozluk& sz = S();
    Z off = 0;
    const Z n = static_cast<Z>(t.size());
    // `<=` lets the last line run even when it is empty. Afterwards off is n + 1 and the loop
    // ends.
    while (off <= n) {
        Z son = off;
        while (son < n && t[static_cast<std::size_t>(son)] != u'\n') ++son;
        V satir = dilim(t, off, son);
        V sLow = dilim(low, off, son);
        const Z lcSon = listeIpucuSonu(sLow);
        const auto hc = hucreler(satir);
        const bool tablo = hc.size() >= 2;
        const bool numarali = listeNo(satir);
        std::unordered_set<U> hucreMetni;
        for (const auto& h : hc) hucreMetni.emplace(dilim(satir, h.s, h.e));

        std::vector<Kelime> kel;
        for (Z p = 0; p < static_cast<Z>(satir.size());) {
            if (!harf(satir[static_cast<std::size_t>(p)])) {
                ++p;
                continue;
            }
            Z q = p;
            while (harf(at(satir, q))) ++q;
            kel.push_back({p, q});
            p = q;
        }

        // s and e are offsets in the line, `adet` is the number of words and `ilk` tells whether
        // the first is a known first name. The cue test must come first, since it alone can yield
        // OGRENCI: "Öğrenci: Ali Kaya" has two words and cue 2. A single word passes only if it is
        // a known first name and a cue or list heading stands before it.
        auto degerlendir = [&](Z s, Z e, std::size_t adet, bool ilk) {
            const bool ad = adet >= 2 || ilk;
            int ip = ipucu(low, off + s);
            bool isim = false;
            Tip tip = KISI;
            if (ip && ad) {
                isim = true;
                tip = ip == 2 ? OGRENCI : KISI;
            } else if (lcSon >= 0 && s >= lcSon && ad) {
                isim = true;
            } else if (ilk && adet >= 2) {
                isim = true;
            } else if ((adet == 2 || adet == 3) &&
                       ((tablo && hucreMetni.count(U(dilim(satir, s, e)))) ||
                        (numarali && sadeceListeNo(dilim(satir, 0, s))))) {
                isim = true;
            } else if (adet >= 2 && arkaRol(dilim(low, off + e, off + e + 50))) {
                isim = true;
            }
            if (isim) out.push_back({off + s, off + e, tip});
        };

        auto adaylar = [&](std::size_t i, std::size_t j) {
            const std::size_t m = j - i;
            std::vector<U> kl(m);
            std::vector<char> dur(m), acik(m);
            for (std::size_t x = 0; x < m; ++x) {
                kl[x] = kucuk(dilim(satir, kel[i + x].s, kel[i + x].e));
                dur[x] = stopMu(kl[x]) || var(sz.tit, kl[x]);
            }
            // A stop word or title closes a name, unless it is also a first name and has a
            // neighbour that isn't blocked. The neighbours are judged by `dur`, not by `acik`, so
            // two blocked words cannot open each other.
            for (std::size_t x = 0; x < m; ++x)
                acik[x] = !dur[x] ||
                          (fnMi(kl[x]) && ((x > 0 && !dur[x - 1]) || (x + 1 < m && !dur[x + 1])));
            std::size_t x = 0;
            while (x < m) {
                if (!acik[x]) {
                    ++x;
                    continue;
                }
                std::size_t y = x;
                while (y < m && acik[y]) ++y;
                // A school, street or office named after a person is not personal data.
                bool kurum = false;
                // `k <= y` reaches one word past the run, because the word naming the institution
                // may itself be the one that closed it.
                for (std::size_t k = x; k <= y && k < m; ++k) kurum = kurum || var(sz.kur, kl[k]);
                if (!kurum) {
                    // One candidate holds at most four words. The scan still continues after the
                    // whole run, so the rest doesn't start a candidate of its own.
                    std::size_t g = std::min(y, x + 4);
                    degerlendir(kel[i + x].s, kel[i + g - 1].e, g - x, fnMi(kl[x]));
                }
                x = y;
            }
        };

        std::size_t i = 0;
        while (i < kel.size()) {
            if (!kapKelime(dilim(satir, kel[i].s, kel[i].e))) {
                ++i;
                continue;
            }
            // The group grows while the words are capitalised and exactly one blank apart, so a
            // comma, a colon or a cell border ends it.
            std::size_t j = i + 1;
            while (j < kel.size() && kapKelime(dilim(satir, kel[j].s, kel[j].e)) &&
                   tekBosluk(satir, kel[j - 1].e, kel[j].s))
                ++j;
            adaylar(i, j);
            i = j;
        }
        off = son + 1;
    }
}

// ---- second pass ----

Z numaraliAt(V sLow, Z p, Adaylar& out, Z off) {
    C once = at(sLow, p - 1);
    // Keeps the tail of a larger number or of a decimal from matching: in "1.250 nolu" the scan
    // does not take "250" alone.
    if (rakam(once) || once == u'.' || once == u',') return YOK;
    Z d = rakamSay(sLow, p, 6);
    if (d < 1 || d > 6) return YOK;
    Z q = blanklar(sLow, p + d);
    static const V KEL[] = {u"numaralı", u"numarası", u"nolu", u"no'lu", u"no’lu", u"numarada"};
    for (V k : KEL) {
        if (!basla(sLow, q, k)) continue;
        Z e = q + static_cast<Z>(k.size());
        // A small letter right after the keyword means a longer word, so "12 numaralıdır" is
        // refused.
        if (kucukHarf(at(sLow, e))) return YOK;
        out.push_back({off + p, off + p + d, NO});
        return e;
    }
    return YOK;
}

const V NO_BASLIK[] = {u"no",         u"numara",       u"numarası",      u"okul no", u"okul nosu",
                       u"öğrenci no", u"öğrenci nosu", u"okul numarası", u"öğr no",  u"öğr. no"};

// Lower-cases the cell and folds each run of white space into one blank, then compares the whole
// cell. A heading with any further text in it doesn't count.
bool noBasligi(V hucre) {
    U k;
    bool bos = false;
    for (C c : kucuk(hucre)) {
        if (bosluk(c)) {
            if (!bos) k.push_back(u' ');
            bos = true;
        } else {
            k.push_back(c);
            bos = false;
        }
    }
    return std::find(std::begin(NO_BASLIK), std::end(NO_BASLIK), V(k)) != std::end(NO_BASLIK);
}

bool sadeceRakam(V h) {
    return h.size() >= 1 && h.size() <= 6 && std::all_of(h.begin(), h.end(), rakam);
}

// A line that names a number column in words ("okul no", "numarası") opens a numbered list.
bool listeAcar(V sLow) {
    static const V KEL[] = {u"okul no", u"öğrenci no", u"numara", u"numarası", u"okul numarası"};
    for (Z i = 0; i < static_cast<Z>(sLow.size()); ++i) {
        if (harf(at(sLow, i - 1))) continue;
        for (V k : KEL)
            if (basla(sLow, i, k) && !harf(at(sLow, i + static_cast<Z>(k.size())))) return true;
    }
    return false;
}

bool ikiRakam(V s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (rakam(s[i]) && rakam(s[i + 1])) return true;
    return false;
}

// The first free-standing run of 2-6 digits after the list number of a numbered line.
void listeNumarasi(V satir, Z off, Adaylar& out) {
    Z q = blanklar(satir, 0);
    Z d = rakamSay(satir, q, 3);
    if (d < 1 || d > 3) return;
    q += d;
    if (icinde(at(satir, q), u".)")) ++q;
    Z r = blanklar(satir, q);
    // A blank must part the list number from the text. White space of another kind right after it,
    // such as a no-break space, ends the attempt.
    if (r == q || r >= static_cast<Z>(satir.size()) || bosluk(at(satir, r))) return;
    const Z n = static_cast<Z>(satir.size());
    Z p = r;
    while (true) {
        while (p < n && !(rakam(at(satir, p)) && rakam(at(satir, p + 1)))) ++p;
        if (p >= n) return;
        Z e = p;
        while (e - p < 6 && rakam(at(satir, e))) ++e;
        C once = at(satir, p - 1), sonra = at(satir, e);
        // Refuses parts of dates, times, decimals and longer numbers. In "3. 12.05.2024 Ali 457"
        // the "12" fails because a dot and a digit follow, "05" and "2024" because a dot stands
        // before them, and "457" is taken. A dot that merely ends the sentence does no harm.
        bool red = icinde(once, u"0123456789./:,-") || harf(once) ||
                   icinde(sonra, u"0123456789/:-") || harf(sonra) ||
                   ((sonra == u'.' || sonra == u',') && rakam(at(satir, e + 1)));
        if (!red) {
            out.push_back({off + p, off + e, NO});
            return;
        }
        // Continues after the refused digits. The rest of a run longer than six is refused too,
        // since a digit stands before it.
        p = e;
    }
}

struct Token {
    // `be` is the end of the word's letters and `e` the end with its suffix: for "Ayşe'nin" they
    // are 4 and 8. Spacing is measured from `e`, but masking stops at `be`, so the suffix stays
    // readable.
    Z s, e, be;
    U low;
    bool ek, kap, stop, ad, soyad, unvan;
};

void adTokenleri(V satir, Z off, Adaylar& out) {
    const Sozluk& sz = S();
    std::vector<Token> tok;
    const Z n = static_cast<Z>(satir.size());
    for (Z p = 0; p < n;) {
        if (!harf(satir[static_cast<std::size_t>(p)])) {
            ++p;
            continue;
        }
        Z be = p;
        while (harf(at(satir, be))) ++be;
        Z e = be;
        C k = at(satir, be);
        // Only a small letter after the apostrophe makes a suffix. Otherwise the word ends here
        // and what follows becomes a token of its own.
        if ((k == u'\'' || k == u'’') && kucukHarf(at(satir, be + 1))) {
            e = be + 1;
            while (kucukHarf(at(satir, e))) ++e;
        }
        // The values follow the order of Token's members, so a new member must be added in both
        // places. The last four flags are filled in just below.
        Token t{p,      e,
                be,     kucuk(dilim(satir, p, be)),
                e > be, buyuk(satir[static_cast<std::size_t>(p)]),
                false,  false,
                false,  false};
        t.stop = stopMu(t.low);
        t.ad = adMi(t.low);
        t.soyad = var(sz.snm, t.low);
        t.unvan = var(sz.tit, t.low);
        tok.push_back(std::move(t));
        p = e;
    }
    const std::size_t m = tok.size();
    auto bitisik = [&](std::size_t a, std::size_t b) {
        return b < m && tekBosluk(satir, tok[a].e, tok[b].s);
    };
    // True where a capital says nothing about a name: the first word, a word after closing
    // punctuation or a colon, and one with only a list number before it. Testing p < 8 keeps the
    // slice handed to sadeceListeNo() short.
    auto cumleBasi = [&](std::size_t x) {
        if (x == 0) return true;
        Z p = tok[x].s - 1;
        while (p >= 0 && bosluk(satir[static_cast<std::size_t>(p)])) --p;
        return icinde(at(satir, p), u".!?:;") ||
               (p < 8 && sadeceListeNo(dilim(satir, 0, tok[x].s)));
    };
    auto unvanli = [&](std::size_t x) {
        const Token& k = tok[x];
        return bitisik(x, x + 1) && tok[x + 1].unvan && !k.stop && !var(sz.notit, k.low) &&
               k.be - k.s >= 3;
    };
    std::size_t i = 0;
    while (i < m) {
        const Token& k = tok[i];
        if (k.stop && !k.ad) {
            ++i;
            continue;
        }
        const Token* sonraki = bitisik(i, i + 1) ? &tok[i + 1] : nullptr;
        const bool ortak = var(sz.common, k.low);
        // What lets a word begin a name. Names from fnc that aren't also everyday words need no
        // capital. Other names need a suffix or a capital. A name that is also an everyday word
        // needs more: a name or surname next to it, a title after it, or both a capital and a
        // suffix in mid-sentence. Any longer word followed by a title qualifies as well.
        bool bas = (var(sz.fnc, k.low) && !ortak) || (k.ad && k.ek) || (k.kap && k.ad && !ortak) ||
                   (k.ad && ortak &&
                    ((sonraki && (sonraki->ad || sonraki->soyad)) || unvanli(i) ||
                     (k.kap && !cumleBasi(i) && k.ek))) ||
                   unvanli(i);
        if (bas) {
            // An institution word among these four tokens cancels the start, even if the tokens
            // aren't adjacent. The scan then moves on by a single token.
            for (std::size_t x = i; x < i + 4 && x < m; ++x)
                if (var(sz.kur, tok[x].low)) {
                    bas = false;
                    break;
                }
        }
        if (!bas) {
            ++i;
            continue;
        }
        std::size_t j = i;
        // Adds up to three more words. A suffix closes the name, so in "Ayşe Kaya'nın" the growth
        // stops at the surname. A title stays outside the span, as does a stop word that isn't a
        // name.
        while (j - i < 3 && !tok[j].ek) {
            if (!bitisik(j, j + 1)) break;
            const Token& nx = tok[j + 1];
            if (nx.unvan || (nx.stop && !nx.ad)) break;
            if (!(nx.ad || nx.soyad || nx.low.ends_with(u"oğlu") || nx.kap)) break;
            ++j;
        }
        out.push_back({off + k.s, off + tok[j].be, KISI});
        i = j + 1;
    }
}

void ikinciGecis(V t, V low, Adaylar& out) {
    // State kept from line to line: the index of the number column, the cell count of its heading
    // row, and whether a numbered list is open. The column stays in force until another heading
    // row replaces it, whatever lines come between.
    Z kolon = -1;
    std::size_t kolonSayi = 0;
    bool listeAcik = false;
    Z off = 0;
    const Z n = static_cast<Z>(t.size());
    while (off <= n) {
        Z son = off;
        while (son < n && t[static_cast<std::size_t>(son)] != u'\n') ++son;
        V satir = dilim(t, off, son);
        V sLow = dilim(low, off, son);

        tara(static_cast<Z>(sLow.size()), [&](Z p) { return numaraliAt(sLow, p, out, off); });

        const auto hc = hucreler(satir);
        bool islendi = false;
        bool baslikSatiri = false;
        if (hc.size() >= 2) {
            for (std::size_t x = 0; x < hc.size(); ++x) {
                if (noBasligi(dilim(satir, hc[x].s, hc[x].e))) {
                    kolon = static_cast<Z>(x);
                    kolonSayi = hc.size();
                    baslikSatiri = true;
                    break;
                }
            }
        }
        // A row may have one cell more or fewer than the heading. The larger count is put first
        // because the sizes are unsigned and a negative difference would wrap.
        if (!baslikSatiri && kolon >= 0 && hc.size() >= 2 &&
            (hc.size() > kolonSayi ? hc.size() - kolonSayi : kolonSayi - hc.size()) <= 1) {
            std::vector<Z> yerler{kolon};
            // A row with a missing cell may have its number one place to the left. With the
            // heading "Sıra  Ad  Sınıf  No" the column is 3; "1  Ali Kaya  457" has three cells,
            // so 3 is out of range and 2 finds "457".
            if (hc.size() < kolonSayi) yerler.push_back(kolon - 1);
            for (Z x : yerler) {
                if (x < 0 || x >= static_cast<Z>(hc.size())) continue;
                const Hucre& h = hc[static_cast<std::size_t>(x)];
                V ht = dilim(satir, h.s, h.e);
                if (sadeceRakam(ht)) {
                    out.push_back({off + h.s, off + h.e, NO});
                    islendi = true;
                } else if (ht == u"[NO]") {
                    islendi = true;
                }
                if (islendi) break;
            }
        }

        // A list stays open over its numbered lines and closes at the first other text.
        const V dolu = kirp(satir);
        // A line with two adjacent digits doesn't open a list, since it probably carries a number
        // itself. Blank lines leave an open list as it is.
        if (listeAcar(sLow) && !ikiRakam(satir)) {
            listeAcik = true;
        } else if (listeAcik && !dolu.empty() && !rakam(dolu[0])) {
            listeAcik = false;
        } else if (listeAcik && !islendi) {
            listeNumarasi(satir, off, out);
        }

        adTokenleri(satir, off, out);
        off = son + 1;
    }
}

struct Sonuc16 {
    // The spans are offsets into metin, in ascending order and without overlaps; birlestir()
    // depends on both.
    U metin;
    std::vector<Aday> spans;
};

Sonuc16 maskele16(U t, const std::vector<std::string>& ekler,
                  const std::vector<std::string>& acik) {
    const U low = kucuk(t);
    std::vector<U> ek;
    // utf16(x) is a temporary that lives to the end of this statement, so the view from kirp()
    // must be copied into a U right here.
    for (const auto& x : ekler) ek.emplace_back(kirp(utf16(x)));
    Adaylar aday;
    desenler(t, low, ek, aday);
    adDizileri(t, low, aday);
    ikinciGecis(t, low, aday);
    // By start, the longer one first. The sort is stable, so between equal ranges the candidate
    // pushed earlier wins: the order of the passes, and of the patterns inside desenler(), decides
    // the type.
    std::stable_sort(aday.begin(), aday.end(), [](const Aday& a, const Aday& b) {
        if (a.s != b.s) return a.s < b.s;
        return (a.e - a.s) > (b.e - b.s);
    });
    std::unordered_set<U> acikK;
    for (const auto& x : acik) {
        U k(kirp(utf16(x)));
        if (!k.empty()) acikK.insert(std::move(k));
    }
    // The text is moved before the view is taken, because a move can change where the characters
    // lie. A view of t made earlier would not be valid for r.metin.
    Sonuc16 r{std::move(t), {}};
    V tv = r.metin;
    Z son = 0;
    for (const Aday& c : aday) {
        if (c.s < son) continue;
        // Set before the exemption is looked up, so an exempt span still blocks those that overlap
        // it. If [0, 8) is exempt, a candidate [5, 8) inside it is not masked either.
        son = c.e;
        if (!acikK.empty() && acikK.count(U(kirp(dilim(tv, c.s, c.e))))) continue;
        r.spans.push_back(c);
    }
    return r;
}

}  // namespace

// Going through UTF-16 and back leaves valid UTF-8 unchanged and turns each ill-formed part into
// U+FFFD.
std::string utf8Onar(std::string_view bytes) { return utf8(utf16(bytes)); }

Sonuc maskele(std::string_view utf8Metin, const std::vector<std::string>& ekler,
              const std::vector<std::string>& acik) {
    Sonuc16 r = maskele16(utf16(utf8Metin), ekler, acik);
    std::vector<std::size_t> yer;
    Sonuc out;
    // orig is the repaired text, not the caller's bytes, and the offsets of all spans refer to it.
    // They can differ from offsets in the input when that was ill-formed.
    out.orig = utf8(r.metin, &yer);
    for (const Aday& a : r.spans) {
        Span sp;
        sp.s = yer[static_cast<std::size_t>(a.s)];
        // a.e may equal the length of the text, which is why utf8() also records the offset of the
        // end.
        sp.e = yer[static_cast<std::size_t>(a.e)];
        sp.tip = TIP_ADI[a.tip];
        sp.rep = ETIKET[a.tip];
        sp.orig = out.orig.substr(sp.s, sp.e - sp.s);
        out.spans.push_back(std::move(sp));
    }
    return out;
}

// `acilan` holds indexes into sonuc.spans: those are written in clear, the others as their label.
// "Ali Kaya geldi" with a person span [0, 8) gives "[KİŞİ] geldi", and with {0} the text itself.
// Indexes beyond the list have no effect.
std::string birlestir(const Sonuc& sonuc, const std::set<std::size_t>& acilan) {
    std::string out;
    out.reserve(sonuc.orig.size());
    std::size_t p = 0;
    for (std::size_t x = 0; x < sonuc.spans.size(); ++x) {
        const Span& sp = sonuc.spans[x];
        // Relies on the spans being ordered and apart: with an overlap sp.s - p would wrap to a
        // huge length.
        out.append(sonuc.orig, p, sp.s - p);
        out += acilan.count(x) ? sp.orig : sp.rep;
        p = sp.e;
    }
    out.append(sonuc.orig, p);
    return out;
}

// Masks with the built-in rules alone, without extra texts from the caller and with nothing
// reopened afterwards. Only the exemptions in `acik` keep a match readable.
std::string temizle(std::string_view utf8Metin, const std::vector<std::string>& acik) {
    return birlestir(maskele(utf8Metin, {}, acik));
}

}  // namespace pelmira::servis::kv
