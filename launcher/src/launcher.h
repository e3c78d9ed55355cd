// The ordinary start: data folder, log, single instance, port, server, window, lifetime.
#pragma once

#include <string>
#include <vector>

namespace pelmira {

// base/Belgrin/Pelmira, created (with parents) every time; creation errors are ignored.
std::string dataDirUnder(const std::string& base);
// The data folder under the local application-data folder, else under the temporary folder.
std::string dataDir();

// The first browser candidate that exists and is not a folder; "" when none.
std::string findBrowser(const std::vector<std::string>& candidates);

// True when a content server of this product (any version) answers on the port.
bool ping(unsigned short port);

// The browser preferences written once into a fresh profile: ask where to save each download,
// no welcome page.
extern const char* const kProfileSeed;
void seedProfile(const std::string& profileDir);

// The browser's argument vector for an app window of url on the private profile.
std::vector<std::string> windowArgs(const std::string& url, const std::string& profileDir);
void openWindow(const std::string& browser, const std::string& url, const std::string& profileDir);

std::string startPage(unsigned short port);

// Error message for the user: the message box, and the log.
void userError(const std::string& text);

int ordinaryStart();

}  // namespace pelmira
