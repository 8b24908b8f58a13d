/*
 * Maps a direction to one of the four links of a navigation record, through a single lookup that
 * both the getter and the setter use. A direction without a link asserts in that lookup and yields
 * null, which both callers check.
 */
#include "1_foundation/ui/UINavExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::UI {

namespace {

using Tools::CardinalDirection;

// The pointer leads into the record passed in, so it must not outlive that record.
Engine::ObjectHandle<Engine::Selectable>* Link(Engine::Navigation& navigation, CardinalDirection dir) {
    switch (dir) {
        case CardinalDirection::Up:
            return &navigation.selectOnUp;
        case CardinalDirection::Right:
            return &navigation.selectOnRight;
        case CardinalDirection::Down:
            return &navigation.selectOnDown;
        case CardinalDirection::Left:
            return &navigation.selectOnLeft;
        case CardinalDirection::None:
            break;
    }
    const std::string name =
        dir == CardinalDirection::None ? std::string("None") : std::to_string(static_cast<int>(dir));
    Engine::PlatformLog::Assert("Unimplemented for Cardinal Direction " + name);
    return nullptr;
}

}  // namespace

Engine::Selectable* UINavExtensions::EGet(const Engine::Navigation& navigation, CardinalDirection dir) {
    // Link needs a record it may change, so the lookup runs on a copy and the caller's record
    // stays untouched.
    Engine::Navigation copy = navigation;
    const Engine::ObjectHandle<Engine::Selectable>* link = Link(copy, dir);
    return link != nullptr ? link->Get() : nullptr;
}

void UINavExtensions::ESet(Engine::Navigation& navigation, CardinalDirection dir,
                           Engine::Selectable* destination) {
    if (Engine::ObjectHandle<Engine::Selectable>* link = Link(navigation, dir)) *link = destination;
}

}  // namespace Velmora::UI
