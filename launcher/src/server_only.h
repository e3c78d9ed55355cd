// The "sunucu" command-line mode: the application served to any browser by hand.
#pragma once

#include <ostream>

namespace pelmira {

// Serves on the first free port of the list until the process is ended, after printing its
// address; 0 at once when no port is free.
int yalnizSunucu(std::ostream& out);

}  // namespace pelmira
