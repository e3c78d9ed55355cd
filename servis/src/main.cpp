// pelmira-servis: the account and data service that a school, a district or a province runs
// for Pelmira's optional synchronisation and its yearly data files.
#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>

#include "secenekler.h"

using namespace pelmira::servis;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string err;
    auto opt = parseOptions(args, &err);
    if (!opt) {
        std::cerr << "pelmira-servis: " << err << "\n\n" << kUsage;
        return 2;
    }
    if (opt->help) {
        std::cout << kUsage;
        return 0;
    }
    static std::mutex logMutex;
    LogFn log = [](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::cerr << "pelmira-servis: " << line << std::endl;
    };
    if (!cryptoInit()) {
        log("libsodium başlatılamadı");
        return 1;
    }
    std::string url = opt->db;
    try {
        openDb(url)->migrate();
    } catch (const DbError& e) {
        log(std::string("veritabanı hazırlanamadı: ") + e.what());
        return 1;
    }
    // The address may carry a password: only its kind is reported.
    log("veritabanı: " + dbKind(url) +
        (opt->cfg.dataDir.empty() ? "" : ", veri klasörü: " + opt->cfg.dataDir));
    Accounts::Clock clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    opt->cfg.maxBody = opt->server.maxBody;
    Service svc(
        opt->cfg, [url] { return openDb(url); }, clock);
    return serve(svc, opt->server, log);
}
