/*
 * Holds twelve texts, one per cursor state, which start empty and are filled from outside through
 * Visit. The class has no setters and checks nothing: an accessor returns whatever text was read,
 * and a field that was never written comes back as an empty string. The accessors return
 * references into the object, so they last only as long as it does.
 */
#pragma once

#include <string>

namespace Velmora {

// The mouse cursor textures.
class CursorsConfiguration {
public:
    const std::string& ActionNotPossible() const { return actionNotPossible; }
    const std::string& DefaultCursor() const { return defaultCursor; }
    const std::string& ClickableCursor() const { return clickableCursor; }
    const std::string& ClickedCursor() const { return clickedCursor; }
    const std::string& UnclickableCursor() const { return unclickableCursor; }
    const std::string& FastforwardCursor() const { return fastforwardCursor; }
    const std::string& RepairCursor() const { return repairCursor; }
    const std::string& ControlCursor() const { return controlCursor; }
    const std::string& ChaseCursor() const { return chaseCursor; }
    const std::string& TargetCursor() const { return targetCursor; }
    const std::string& MoveCursor() const { return moveCursor; }
    const std::string& CriticalLockedCursor() const { return criticalLockedCursor; }

    // Passes each field by reference with its key, so the same list serves a visitor that reads
    // and one that writes. The keys are the names a visitor sees; a field left out here stays
    // empty.
    template <class V>
    void Visit(V& _v) {
        _v("actionNotPossible", actionNotPossible);
        _v("defaultCursor", defaultCursor);
        _v("clickableCursor", clickableCursor);
        _v("clickedCursor", clickedCursor);
        _v("unclickableCursor", unclickableCursor);
        _v("fastforwardCursor", fastforwardCursor);
        _v("repairCursor", repairCursor);
        _v("controlCursor", controlCursor);
        _v("chaseCursor", chaseCursor);
        _v("targetCursor", targetCursor);
        _v("moveCursor", moveCursor);
        _v("criticalLockedCursor", criticalLockedCursor);
    }

private:
    std::string actionNotPossible;
    std::string defaultCursor;
    std::string clickableCursor;
    std::string clickedCursor;
    std::string unclickableCursor;
    std::string fastforwardCursor;
    std::string repairCursor;
    std::string controlCursor;
    std::string chaseCursor;
    std::string targetCursor;
    std::string moveCursor;
    std::string criticalLockedCursor;
};

}  // namespace Velmora
