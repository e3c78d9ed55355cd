// The "test" and "sunucu" command-line modes.
#pragma once

#include <ostream>
#include <string>

#include "tree.h"

namespace pelmira {

// Checks the built-in files, then the running server over real HTTP; prints one line per
// check. 0 when all pass, 1 otherwise.
int kendiniDene(std::ostream& out, const TableTree& builtin, const std::string& dataDir,
                const std::string& folder = ".");

// Serves on the first free port of the list until the process is ended; 0 when none is free.
int yalnizSunucu(std::ostream& out);

}  // namespace pelmira
