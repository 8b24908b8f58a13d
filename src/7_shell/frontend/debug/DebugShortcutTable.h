#pragma once

#include "7_shell/frontend/debug/Shortcut.h"

#include <string>
#include <vector>

namespace Velmora::Platform {

// The developer layer's one table of cheats: built in its written order, sorted once by category
// then name with the locale's text comparison, then checked for chords that begin with another
// chord (each clash is reported and the table is still used).
class DebugShortcutTable {
public:
    // The list groups of the table's rows.
    static constexpr int STANDALONE = 1;
    static constexpr int MOBILE = 2;
    static constexpr int STANDALONE_AND_MOBILE = 3;
    static constexpr int CONSOLES = 4;
    static constexpr int NONE = 0;

    // The table, sorted and checked.
    static std::vector<Shortcut> Build();
    // The rows in their written order.
    static std::vector<Shortcut> Create();
    static void Sort(std::vector<Shortcut>& _shortcuts);
    // One text per clash, "SHORTCUT: <i> and <j> have same base shortcut keys", each also
    // reported as an assertion.
    static std::vector<std::string> CheckIntegrity(const std::vector<Shortcut>& _shortcuts);
};

}  // namespace Velmora::Platform
