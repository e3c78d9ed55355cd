#include "selftest.h"

#include <filesystem>

#include "content_server.h"
#include "http_client.h"
#include "http_server.h"
#include "logfile.h"
#include "paths.h"
#include "version.h"

namespace pelmira {

namespace {

struct Checker {
    std::ostream& out;
    int failures = 0;
    void line(bool pass, const std::string& text) {
        out << (pass ? "\u2713 " : "\u2717 ") << text << "\n";
        if (!pass) ++failures;
    }
};

bool has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

int kendiniDene(std::ostream& out, const TableTree& builtin, const std::string& dataDir,
                const std::string& folder) {
    Checker c{out};
    const std::string version = kVersion;
    for (const char* name : {"index.html", "yukle.html", "sw.js", "rehberlik-ek.js", "planlar.js",
                             "planlar-ui.js", "paket.js", "ekler.js", "bep-havuz.js",
                             "ng-cozumle.js", "gizlilik.html", "manifest.webmanifest", "xlsx.js"})
        c.line(builtin.has(name), std::string("gömülü ") + name);
    for (const char* name : {"qx/index.html", "vrn/index.html", "Ravelin/manifest.json"})
        c.line(!builtin.has(name), std::string("gömülü değil ") + name);

    ServerContext ctx;
    ctx.builtin = &builtin;
    ctx.dataDir = dataDir;
    LocalServer server(std::move(ctx), [](const std::string& s) { logfile::line(s); });
    if (!server.listen(0)) {
        c.line(false, "dinleme");
        out.flush();
        return 1;
    }
    server.startInBackground();
    unsigned short port = server.port();
    // Our own server in this process: a generous limit only guards against a hang.
    auto get = [port](const char* path) { return httpGet(port, path, std::chrono::seconds(60)); };

    auto ping = get(kProbePath);
    c.line(ping.status == 200 && ping.body == kProbeAnswer, "ping " + ping.body);

    auto page = get("/");
    c.line(page.status == 200 && has(page.body, "<title>Pelmira</title>") &&
               has(page.body, "v" + version + "</small>") && has(page.body, "Belgrin"),
           "/ " + std::to_string(page.status) + " (" + kProduct + " " + kVersion + ")");
    c.line(
        page.status == 200 && !has(page.body, "v1.12.0</small>") && !has(page.body, "Sortana 1.0"),
        "başlık QX/paket değil");

    auto sw = get("/sw.js");
    c.line(sw.status == 200 && has(sw.body, "caches.delete"), "sw temizleyici");

    auto loader = get("/yukle.html");
    c.line(loader.status == 200 && has(loader.body, "Belgrin – Yükleniyor") &&
               has(loader.body, "index.html") && has(loader.body, "<title>Pelmira</title>"),
           "/yukle.html " + std::to_string(loader.status));

    auto paket = get("/paket.js");
    c.line(paket.status == 200 && has(paket.body, "\"ad\": \"Pelmira\"") &&
               has(paket.body, "\"surum\": \"" + version + "\"") &&
               has(paket.body, "\"tur\": \"sinif\""),
           "/paket.js " + std::to_string(paket.status));

    c.line(rehberlikPaketiMi(folder).has_value(), "güncelleme denetimi yanlış klasörü reddeder");

    server.stop();

    std::string source = diskWWW(dataDir);
    out << "kaynak: " << (source.empty() ? std::string("gömülü") : source) << "\n";
    if (c.failures == 0) {
        out << "TAMAM\n";
    } else {
        out << "HATA: " << c.failures << "\n";
    }
    out.flush();
    return c.failures == 0 ? 0 : 1;
}

}  // namespace pelmira
