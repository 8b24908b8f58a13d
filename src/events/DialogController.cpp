/*
 * Keeps the list of views and the key lookup in step as views join and leave.
 */
#include "events/DialogController.h"

#include <algorithm>

namespace Velmora::Dialogs {

std::string DialogController::KeyOf(std::string_view key) {
    std::string upper(key);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

void DialogController::AddView(DialogView& view) {
    view.Hide(true);
    const Engine::ObjectHandle<DialogView> handle(view);
    // Adding a view twice keeps one entry.
    if (std::find(views_.begin(), views_.end(), handle) == views_.end()) views_.push_back(handle);
    view.SetController(this);
    // The key is read now; changing it later does not move the mapping.
    viewByKey_[KeyOf(view.Key())] = handle;
}

void DialogController::RemoveView(DialogView& view) {
    const Engine::ObjectHandle<DialogView> handle(view);
    std::erase(views_, handle);
    // Matches by view, not key, so a view that has since taken over the key stays mapped.
    std::erase_if(viewByKey_, [&](const auto& entry) { return entry.second == handle; });
}

DialogView* DialogController::ViewForKey(std::string_view key) const {
    const auto it = viewByKey_.find(KeyOf(key));
    return it != viewByKey_.end() ? it->second.Get() : nullptr;
}

}  // namespace Velmora::Dialogs
