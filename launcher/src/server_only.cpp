#include "server_only.h"

#include "http_server.h"
#include "launcher.h"
#include "logfile.h"
#include "version.h"

namespace pelmira {

// No window, no log file and no single-instance check: the caller started us on purpose.
int yalnizSunucu(std::ostream& out) {
    LocalServer server(ServerContext{dataDir(), &builtinTree()},
                       [](const std::string& s) { logfile::line(s); });
    unsigned short port = server.listenFirstFree(kPorts);
    if (port == 0) return 0;
    out << "http://127.0.0.1:" << port << "/\n";
    out.flush();
    server.serveHere();
    return 0;
}

}  // namespace pelmira
