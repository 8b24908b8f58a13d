#pragma once

#include "engine/Component.h"
#include "engine/ObjectHandle.h"
#include "events/DialogView.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

// Drives the dialogs of a screen on its speaker views. This is the least the scene behaviours
// need: the registry of views and of their speaker keys, which views join and leave at run time.
class DialogController : public Engine::ComponentOf<DialogController> {
public:
    // Hides the view, adds it to the views, links it to this controller and maps its key, in
    // upper case, to it (replacing a view that had the same key).
    void AddView(DialogView& view);
    // Takes the view out of the views and the key map.
    void RemoveView(DialogView& view);

    const std::vector<Engine::ObjectHandle<DialogView>>& Views() const { return views_; }
    // The view mapped to the key (compared in upper case), or nothing.
    DialogView* ViewForKey(std::string_view key) const;

    // Speaker keys compare in upper case (ASCII letters).
    static std::string KeyOf(std::string_view key);

private:
    std::vector<Engine::ObjectHandle<DialogView>> views_;
    std::map<std::string, Engine::ObjectHandle<DialogView>, std::less<>> viewByKey_;
};

}  // namespace Velmora::Dialogs
