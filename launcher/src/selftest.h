// The "test" command-line mode: checks a build without opening a window.
#pragma once

#include <ostream>
#include <string>

#include "tree.h"

namespace pelmira {

// Checks the built-in files, then the running server over real HTTP; prints one line per
// check. 0 when all pass, 1 otherwise.
int kendiniDene(std::ostream& out, const TableTree& builtin, const std::string& dataDir,
                const std::string& folder = ".");

}  // namespace pelmira
