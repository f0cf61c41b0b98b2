#pragma once
// The headless driver of the decode run: what velmora-cli does, callable in-process.
//
//   velmora-cli [--type isup|dss1] [--lang ru|en] [--report FILE] [--output FILE] [--keep] [HEX...]
//   velmora-cli --help | -h
//
// Defaults are the window's: ISUP, Russian, typed input, screen output. HEX arguments
// are joined by blanks into the typed message; --report loads a report as the window
// does. With screen output the output window's final text goes to `out`, byte for
// byte. Every message box goes to `err` as one line "[TITLE] PROMPT"; after a report
// message cut short, one more line names where it begins in the report and its first
// block. Returns 0 when no box was shown, 1 when any box was (a notice too), 2 for bad
// usage (the reason and the usage go to `err`). --help or -h puts the usage in `out`
// and returns 0.
#include <string>
#include <vector>

namespace velmora {

int runHeadless(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace velmora
