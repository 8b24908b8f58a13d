/*
 * Turns a click into Show calls on one main group and a list of others, then Hide calls on a
 * second list. The click, the start-up hide and the two Force methods share one walk over the
 * shown groups, which skips handles that resolve to nothing.
 */
#include "1_foundation/ui/DisplayOnClick.h"

#include "1_foundation/engine/FieldReader.h"

namespace Velmora::UI {

void DisplayOnClick::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("hideOnStart", hideOnStart);
}

template <typename F>
void DisplayOnClick::EachShown(F f) {
    if (UIGroupManager* group = itemToDisplay.Get()) f(*group);
    for (const auto& handle : otherItemsToDisplay) {
        if (UIGroupManager* group = handle.Get()) f(*group);
    }
}

void DisplayOnClick::Start() {
    if (hideOnStart) EachShown([](UIGroupManager& g) { g.InstantHide(false, false); });
}

void DisplayOnClick::OnPointerClick(Engine::PointerEventData&) {
    EachShown([](UIGroupManager& g) { g.Show(-1.0f); });
    // Runs last, so a group in both lists ends with the hide.
    for (const auto& handle : itemsToHide) {
        if (UIGroupManager* group = handle.Get()) group->Hide(0.0f);
    }
}

void DisplayOnClick::ForceShow(bool instant) {
    EachShown([instant](UIGroupManager& g) {
        if (instant)
            g.InstantShow();
        else
            g.Show(-1.0f);
    });
}

void DisplayOnClick::ForceHide() {
    EachShown([](UIGroupManager& g) { g.Hide(0.0f); });
}

}  // namespace Velmora::UI
