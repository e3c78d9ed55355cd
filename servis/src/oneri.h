// The suggestion endpoints: a teacher's button press becomes one call to the language model
// with a fixed prompt, and the model's reply is checked and cut to the answer form the
// calling screen relies on before it leaves the service.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model.h"
#include "servis.h"

namespace pelmira::servis {

// The ASCII digit runs of a text.
std::set<std::string> digitRuns(const std::string& text);

// Digit runs the sent text does not hold become "……", except inside what belongs to any
// document: dates, years and year ranges, times, class labels (7/B), ordinals before a school
// word ("2. dönem"), list numbers at a line's start, {PLACEHOLDERS} and [LABELS]. Runs shorter
// than minDigits are always kept. The page applies the same rule to the drafts it receives.
std::string blankInvented(const std::string& text, const std::set<std::string>& sent,
                          std::size_t minDigits = 1);

// The outermost JSON object in a model's reply, with code fences, a reasoning block or
// chatter around it; none when there is no object.
std::optional<nlohmann::json> replyObject(const std::string& reply);

// What the endpoints need from the rest of the service.
struct SuggestionHooks {
    // Counts one request of the address; throws ApiError 429 when it has asked too often.
    std::function<void(const std::string& address)> count;
    // Hides personal data in a sample text, leaving the strings the teacher opened.
    std::function<std::string(const std::string& text, const std::vector<std::string>& open)> mask;
};

// Registers POST /api/evrak/oner, /api/belge/benzer, /api/sinav/oner, /api/sinav/performans.
// Without a model they answer 404 with a message, so that the page tries its fallback host.
void addSuggestionRoutes(Router& router, std::shared_ptr<const Model> model, SuggestionHooks hooks,
                         std::function<std::string(const ApiRequest&)> clientAddress);

}  // namespace pelmira::servis
