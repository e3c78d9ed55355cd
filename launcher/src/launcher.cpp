#include "launcher.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content_server.h"
#include "http_client.h"
#include "http_server.h"
#include "logfile.h"
#include "paths.h"
#include "platform.h"
#include "text.h"
#include "version.h"
#include "watch.h"

namespace fs = std::filesystem;

namespace pelmira {

std::string dataDirUnder(const std::string& base) {
    fs::path p = u8path(base) / "Belgrin" / "Pelmira";
    std::error_code ec;
    fs::create_directories(p, ec);
    return pathText(p);
}

std::string dataDir() {
    std::string base = plat::localAppData();
    if (base.empty()) base = plat::tempDir();
    return dataDirUnder(base);
}

std::string findBrowser(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates) {
        std::error_code ec;
        auto st = fs::status(u8path(c), ec);
        if (!ec && fs::exists(st) && !fs::is_directory(st)) return c;
    }
    return {};
}

bool ping(unsigned short port) {
    auto r = httpGet(port, kProbePath, std::chrono::milliseconds(800), 64);
    return r.ok && startsWith(trim(r.body), "pelmira-");
}

const char* const kProfileSeed =
    R"({"download":{"prompt_for_download":true,"directory_upgrade":true},)"
    R"("browser":{"has_seen_welcome_page":true}})";

void seedProfile(const std::string& profileDir) {
    fs::path dir = u8path(profileDir) / "Default";
    fs::path file = dir / "Preferences";
    std::error_code ec;
    // An existing file belongs to the browser and is never touched; a failed check counts as
    // absent.
    if (fs::exists(file, ec) && !ec) return;
    fs::create_directories(dir, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << kProfileSeed;
}

std::vector<std::string> windowArgs(const std::string& url, const std::string& profileDir) {
    return {"--app=" + url,
            "--user-data-dir=" + profileDir,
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
}

void openWindow(const std::string& browser, const std::string& url, const std::string& profileDir) {
    seedProfile(profileDir);
    if (!browser.empty()) {
        std::string err;
        if (plat::startDetached(browser, windowArgs(url, profileDir), &err)) return;
        logfile::line("tarayıcı açılamadı: " + err);
    }
    plat::openDefault(url);
}

std::string startPage(unsigned short port) {
    return "http://127.0.0.1:" + std::to_string(port) + kStartPage;
}

void userError(const std::string& text) {
    logfile::line(text);
    plat::msgBox(text);
}

static void sleepFor(std::chrono::milliseconds d) {
    boost::asio::io_context ioc;
    boost::asio::steady_timer t(ioc, d);
    boost::system::error_code ec;
    t.wait(ec);
}

int ordinaryStart() {
    std::string data = dataDir();
    logfile::open(data);
    std::string profile = pathText(u8path(data) / "Profil");
    std::string browser = findBrowser(plat::browserCandidates());
    bool first = plat::singleInstance();

    if (!first) {
        // The first launcher may still be starting: wait for it on the first port only.
        for (int i = 0; i < 20; ++i) {
            if (ping(kPorts[0])) {
                openWindow(browser, startPage(kPorts[0]), profile);
                return 0;
            }
            sleepFor(std::chrono::milliseconds(500));
        }
    }
    for (unsigned short port : kPorts) {
        if (ping(port)) {
            openWindow(browser, startPage(port), profile);
            return 0;
        }
    }

    LocalServer server(ServerContext{data, &builtinTree()},
                       [](const std::string& s) { logfile::line(s); });
    unsigned short port = server.listenFirstFree(kPorts);
    if (port == 0) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Belgrin %s başlatılamadı: yerel bağlantı noktası (%d-%d) kullanımda.",
                      kProduct, kPorts[0], kPorts[std::size(kPorts) - 1]);
        userError(text);
        return 0;
    }
    server.startInBackground();

    std::string source = diskWWW(data);
    logfile::line("sunucu: " + std::to_string(port) +
                  " kaynak: " + (source.empty() ? std::string("gömülü") : source));

    LifetimeWatch watch(LifetimeWatch::Clock::now());
    openWindow(browser, startPage(port), profile);
    do {
        sleepFor(LifetimeWatch::kTick);
    } while (watch.tick(LifetimeWatch::Clock::now(), plat::profileInUse(profile)));

    logfile::line("tarayıcı kapandı, sunucu duruyor");
    server.stop();
    return 0;
}

}  // namespace pelmira
