// pelmira-servis: the account and data service that a school, a district or a province runs
// for Pelmira's optional synchronisation and its yearly data files.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "secenekler.h"
#include "text.h"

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
    // The model's key comes from a file or the environment, never from the command line
    // (which every user of the machine can read), and is never written anywhere.
    if (!opt->modelKeyFile.empty()) {
        std::ifstream f(opt->modelKeyFile, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        if (!f) {
            log("model anahtarı dosyası okunamadı: " + opt->modelKeyFile);
            return 1;
        }
        opt->cfg.model.key = pelmira::trim(ss.str());
    } else if (const char* k = std::getenv("PELMIRA_MODEL_KEY")) {
        opt->cfg.model.key = pelmira::trim(k);
    }
    if (opt->cfg.model.url.empty()) {
        log("öneri hizmeti kapalı (--model-url verilmedi)");
    } else {
        // Only the host: a path may carry a key of its own.
        auto a = parseModelUrl(opt->cfg.model.url, nullptr);
        log("öneri modeli: " + a->host + ":" + a->port + " (" + opt->cfg.model.name + ")");
    }
    opt->cfg.maxBody = opt->server.maxBody;
    Service svc(
        opt->cfg, [url] { return openDb(url); }, clock);
    return serve(svc, opt->server, log);
}
