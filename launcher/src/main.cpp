// Belgrin Pelmira launcher: serves the built-in application on 127.0.0.1 and opens it in a
// browser app window; "sunucu" serves only, "test" checks the build.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "launcher.h"
#include "platform.h"
#include "selftest.h"
#include "server_only.h"
#include "tree.h"

int main(int argc, char** argv) {
    plat::hideConsole();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    switch (pelmira::parseArgs(args)) {
        case pelmira::Mode::server:
            return pelmira::yalnizSunucu(std::cout);
        case pelmira::Mode::update:
            plat::msgBox("Pelmira ayrı bir üründür; Sortana güncellemesi uygulanmaz.");
            return 0;
        case pelmira::Mode::selftest:
            return pelmira::kendiniDene(std::cout, pelmira::builtinTree(), pelmira::dataDir());
        case pelmira::Mode::start:
            break;
    }
    return pelmira::ordinaryStart();
}
