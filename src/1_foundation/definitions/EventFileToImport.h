#pragma once

#include <string>

namespace Velmora::Events {

// One event file of the import tooling: its name and whether to import it, with the label the
// configuration editor shows.
struct EventFileToImport {
    std::string display;
    std::string fileName;
    bool shouldImport = false;

    // "[Import: True] events_en.txt".
    void UpdateEditorLabel() {
        display = std::string("[Import: ") + (shouldImport ? "True" : "False") + "] " + fileName;
    }

    template <class V>
    void Visit(V& _v) {
        _v("display", display);
        _v("fileName", fileName);
        _v("shouldImport", shouldImport);
    }
};

}  // namespace Velmora::Events
