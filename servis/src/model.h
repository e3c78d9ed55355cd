// The language model behind the suggestion endpoints: one OpenAI-compatible chat-completions
// call over plain HTTP (a school's own llama.cpp or Ollama server), blocking, with deadlines
// and a cap on the answer's size. It runs on the service's worker threads.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace pelmira::servis {

struct ModelConfig {
    std::string url;  // http://host[:port]/path; empty: no model, the endpoints stay closed
    std::string name = "yerel";
    std::string key;  // sent as a bearer token when set; never logged
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds timeout{120000};  // the whole exchange
    std::size_t maxAnswer = 2u << 20;           // bytes of the model server's answer
    unsigned parallel = 2;                      // model calls at once; more are refused
};

struct ModelAddress {
    std::string host, port, path;
};

// The parts of an http:// address, or the reason (in Turkish) it cannot be used.
std::optional<ModelAddress> parseModelUrl(const std::string& url, std::string* err);

// Why a call produced nothing; each kind has its own status and message for the caller.
enum class ModelFault { unreachable, timeout, refused, badAnswer };

struct ModelError {
    ModelFault fault;
    std::string detail;  // for the log: a status or a socket error, never model text
};

class Model {
  public:
    explicit Model(ModelConfig cfg);
    bool enabled() const { return !cfg_.url.empty(); }
    const ModelConfig& config() const { return cfg_; }

    // The assistant's reply to the two messages (throws ModelError). JSON output is asked
    // for; a server that refuses that request is asked once more without it.
    std::string chat(const std::string& system, const std::string& user, int maxTokens) const;

  private:
    struct Exchange {
        unsigned status = 0;
        std::string body;
    };
    Exchange post(const std::string& body) const;
    ModelConfig cfg_;
    ModelAddress addr_;
};

}  // namespace pelmira::servis
