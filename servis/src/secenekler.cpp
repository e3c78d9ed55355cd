/*
 * Turns the argument list into one Options value, or into a Turkish sentence saying why it can't.
 * parseOptions walks the list once: plain switches are handled first, everything after them takes
 * the next argument as its value, and numbers go through number() with a range for each option.
 * The first wrong argument ends the parse, so a caller gets either a complete Options or none.
 * Repeating an option replaces its earlier value, except --origin, which adds to a list.
 */
#include "secenekler.h"

#include <charconv>

namespace pelmira::servis {

// The defaults are typed into this text and not read from the structs, so a changed default, such
// as Options::db, has to be changed here too.
const char* const kUsage =
    "Kullanım: pelmira-servis [seçenekler]\n"
    "  --port N             dinlenecek kapı (varsayılan 8787)\n"
    "  --host ADRES         dinlenecek adres (varsayılan 0.0.0.0, tüm arayüzler)\n"
    "  --db ADRES           sqlite:<dosya> (varsayılan sqlite:pelmira-servis.db)\n"
    "                       ya da postgresql://kullanici@sunucu/veritabani\n"
    "  --data KLASÖR        /data/ altında yayımlanan dosyalar (meb-guncel.json, mevzuat.json)\n"
    "  --origin URL         bu kökenden gelen tarayıcı isteklerine izin ver (birden çok kez\n"
    "                       verilebilir; 127.0.0.1:47441-47445 her zaman izinlidir)\n"
    "  --workers N          istekleri işleyen iş parçacığı sayısı (varsayılan 8)\n"
    "  --trust-proxy        istemci adresini X-Forwarded-For başlığının son öğesinden al\n"
    "                       (yalnız bir yük dengeleyicinin arkasında)\n"
    "  --session-days N     oturum süresi, gün (varsayılan 180; her kullanımda uzar)\n"
    "  --limit-address N    bir adresten 10 dakikada en çok giriş/kayıt denemesi (60)\n"
    "  --limit-account N    bir hesaba 10 dakikada en çok hatalı giriş (10)\n"
    "  --max-changes N      bir eşitlemede en çok değişiklik (1000)\n"
    "  --max-body BAYT      en büyük istek gövdesi (16777216)\n"
    "  --quota-mb N         bir hesabın sunucuda tutabileceği veri, MB (64)\n"
    "  --access-log         her isteği (yöntem, yol, durum, süre) standart hataya yaz\n"
    "\n"
    "Öneri hizmeti (/api/evrak/oner, /api/belge/benzer, /api/sinav/oner,\n"
    "/api/sinav/performans); --model-url verilmezse bu adresler 404 ve \"Bu sunucuda öneri\n"
    "hizmeti açık değil.\" iletisiyle yanıt verir:\n"
    "  --model-url URL      OpenAI uyumlu sohbet tamamlama adresi, yalnız http://\n"
    "                       (örneğin http://10.0.0.5:8080/v1/chat/completions; okulun\n"
    "                       kendi llama.cpp ya da Ollama sunucusu)\n"
    "  --model AD           istekte gönderilecek model adı (varsayılan yerel)\n"
    "  --model-key-file DOSYA  modele Bearer anahtarı olarak gönderilecek anahtarın dosyası\n"
    "                       (ya da PELMIRA_MODEL_KEY ortam değişkeni; hiçbir yere yazılmaz)\n"
    "  --model-timeout SN   bir model yanıtı için en uzun bekleme, saniye (120)\n"
    "  --model-parallel N   aynı anda en çok model isteği; fazlası 503 alır (2)\n"
    "  --limit-suggest N    bir adresten 10 dakikada en çok öneri isteği (60)\n"
    "İstek ve yanıt metinleri hiçbir zaman günlüğe yazılmaz.\n";

namespace {

// Accepts s only when the whole of it is a number from lo to hi, both included. from_chars skips
// no spaces and takes no plus sign, and it reports an empty text or an overflow through ec. out is
// written only on success, so a refused value leaves the earlier one in place.
template <class T>
bool number(const std::string& s, T& out, T lo, T hi) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The pointer test catches trailing characters: for "80x" parsing stops at the x with v = 80
    // and no error, yet p is not the end.
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

// args must not include the program's own name, since the loop reads options from index 0. err may
// be null, and is left untouched on success.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* err) {
    Options o;
    auto fail = [&](const std::string& why) -> std::optional<Options> {
        if (err) *err = why;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not end the loop, so a wrong argument after it still makes the whole parse
        // fail.
        if (a == "-h" || a == "--help" || a == "--yardim") {
            o.help = true;
            continue;
        }
        if (a == "--trust-proxy") {
            o.cfg.trustProxy = true;
            continue;
        }
        if (a == "--access-log") {
            o.server.accessLog = true;
            continue;
        }
        // From here on an option needs a value, so a new switch without one has to be handled
        // above this line or it would swallow the next argument. An unknown option in last place
        // ends here too, which is why the message names both causes.
        if (i + 1 >= args.size())
            return fail(a + " için bir değer gerekli ya da seçenek tanınmıyor.");
        const std::string& v = args[++i];
        bool ok = true;
        std::int64_t n = 0;
        if (a == "--port") {
            unsigned p = 0;
            // Parsed as unsigned and held to 65535, so the cast below loses nothing.
            ok = number<unsigned>(v, p, 0, 65535);
            o.server.port = static_cast<unsigned short>(p);
        } else if (a == "--host") {
            o.server.host = v;
        } else if (a == "--db") {
            ok = !dbKind(v).empty();
            o.db = v;
        } else if (a == "--data") {
            o.cfg.dataDir = v;
        } else if (a == "--origin") {
            // Only the scheme is checked, in lower case; the Service constructor normalises the
            // rest before comparing.
            ok = v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0;
            o.cfg.origins.push_back(v);
        } else if (a == "--workers") {
            ok = number<unsigned>(v, o.server.workers, 1, 256);
        } else if (a == "--session-days") {
            ok = number<std::int64_t>(v, n, 1, 3650);
            // Days to milliseconds in 64 bits: 180 days are 15,552,000,000, already too many for
            // 32.
            o.cfg.limits.sessionMs = n * 24 * 3600 * 1000;
        } else if (a == "--limit-address") {
            ok = number<std::int64_t>(v, o.cfg.limits.perAddress, 1, 1000000);
        } else if (a == "--limit-account") {
            ok = number<std::int64_t>(v, o.cfg.limits.failPerAccount, 1, 1000000);
        } else if (a == "--max-changes") {
            ok = number<std::size_t>(v, o.cfg.limits.maxChanges, 1, 1000000);
        } else if (a == "--max-body") {
            ok = number<std::size_t>(v, o.server.maxBody, 1024, std::size_t(1) << 30);
            // A single value's limit follows the body limit when this option is given.
            o.cfg.limits.maxValue = o.server.maxBody;
        } else if (a == "--quota-mb") {
            ok = number<std::int64_t>(v, n, 1, 1 << 20);
            // Megabytes to bytes: 64 << 20 is 67,108,864.
            o.cfg.limits.quota = n << 20;
        } else if (a == "--model-url") {
            std::string why;
            // parseModelUrl gives its own reason, which replaces the general message below.
            if (!parseModelUrl(v, &why)) return fail(why);
            o.cfg.model.url = v;
        } else if (a == "--model") {
            ok = !v.empty() && v.size() <= 200;
            o.cfg.model.name = v;
        } else if (a == "--model-key-file") {
            o.modelKeyFile = v;
        } else if (a == "--model-timeout") {
            ok = number<std::int64_t>(v, n, 1, 3600);
            o.cfg.model.timeout = std::chrono::seconds(n);
        } else if (a == "--model-parallel") {
            ok = number<unsigned>(v, o.cfg.model.parallel, 1, 256);
        } else if (a == "--limit-suggest") {
            ok = number<std::int64_t>(v, o.cfg.limits.suggestPerAddress, 1, 1000000);
        } else {
            return fail("Tanınmayan seçenek: " + a);
        }
        // A branch may already have stored a refused value in o; returning here discards that o.
        if (!ok) return fail(a + " için geçersiz değer.");
    }
    return o;
}

}  // namespace pelmira::servis
