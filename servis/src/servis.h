// The account and data service's request handling, independent of sockets: a route table,
// JSON errors, CORS and the published data files. Further services of the product register
// their paths with routes().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db.h"
#include "hesap.h"
#include "model.h"

namespace pelmira::servis {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct ApiRequest {
    std::string method = "GET";
    std::string target = "/";
    Headers headers;
    std::string body;
    std::string remote;                               // the peer's address as the socket saw it
    std::string header(std::string_view name) const;  // case-insensitive; "" when absent
    std::string path() const;                         // target without the query
};

struct ApiReply {
    unsigned status = 200;
    Headers headers;
    std::string body;
    std::string internal;  // what went wrong inside, for the log; never sent
    std::string header(std::string_view name) const;
    void set(std::string_view name, std::string value);
};

ApiReply jsonReply(unsigned status, std::string body);
// {"error": message, "message": message}: the account calls show `error`, the suggestion
// calls `message`.
ApiReply errorReply(unsigned status, const std::string& message);
// The request's JSON object; throws ApiError 415 for another content type, 400 for no object.
nlohmann::json objectBody(const ApiRequest& req);

using Handler = std::function<ApiReply(const ApiRequest&)>;

class Router {
  public:
    void add(std::string method, std::string path, Handler h);
    // Every path that begins with prefix (the longest prefix wins).
    void addPrefix(std::string method, std::string prefix, Handler h);
    // 404 for an unknown path, 405 (with Allow) for a known path and another method.
    ApiReply dispatch(const ApiRequest& req) const;
    std::vector<std::string> methodsFor(const std::string& path) const;

  private:
    const std::map<std::string, Handler>* find(const std::string& path) const;
    std::map<std::string, std::map<std::string, Handler>> exact_;
    std::map<std::string, std::map<std::string, Handler>> prefix_;
};

struct Config {
    std::vector<std::string> origins;  // allowed besides the launcher's loopback origins
    std::string dataDir;               // published files for /data/; empty: none
    Limits limits;
    bool trustProxy = false;  // take the client's address from X-Forwarded-For
    std::size_t maxBody = 16u << 20;
    ModelConfig model;  // the suggestion endpoints' language model; no address: closed
};

class Service {
  public:
    Service(Config cfg, std::function<std::unique_ptr<Db>()> open, Accounts::Clock clock);
    ApiReply handle(const ApiRequest& req);
    Router& routes() { return router_; }
    const Config& config() const { return cfg_; }
    bool originAllowed(const std::string& origin) const;
    // The client's address for the rate limits.
    std::string clientAddress(const ApiRequest& req) const;

  private:
    ApiReply dataFile(const ApiRequest& req) const;
    Config cfg_;
    DbPool pool_;
    Accounts::Clock clock_;
    std::shared_ptr<const Model> model_;
    Router router_;
};

// The launcher's loopback origins: http://127.0.0.1:47441 … 47445.
std::vector<std::string> launcherOrigins();
std::string normaliseOrigin(std::string origin);

}  // namespace pelmira::servis
