#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class ScrollRect;
class Toggle;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Events {
class EventDefinition;
}

namespace Velmora::UI {
class TextInputField;
}

namespace Velmora::Exploration {

// A developer tool of the system view: a panel listing the game's events (those not tagged
// "special=wip", filtered by a part of their id typed in its field) that plays the one picked at
// once on a new "Test system" point of interest of the current system, at a sun or a beacon,
// with a shop or not. The system view shows it while the player may act and the configuration's
// debug switch is on (which needs the debug shortcuts allowed), so the shipped game never shows
// it. The panel is built the first time it is shown. It changes the run only through the point of
// interest it adds.
class DebugEventSelector : public Engine::ComponentOf<DebugEventSelector> {
public:
    // Real seconds after the last change of the filter before the list is built again.
    static constexpr double REBUILD_DELAY = 0.3;
    static constexpr std::string_view EXCLUDED_EVENTS = "!special=wip";
    static constexpr std::string_view TEST_POI_NAME = "Test system";
    static constexpr std::string_view NOT_IN_LIST = "Current poi Event not in list (is it a story event?)";
    // A system holding this many points or more loses its second point twice.
    static constexpr int MAX_POI = 5;

    DebugEventSelector() = default;
    DebugEventSelector(const DebugEventSelector& _other) : ComponentOf<DebugEventSelector>(_other) {}
    ~DebugEventSelector() override;

    static void Register();

    // Shows the panel (and, at the end of the frame, selects the current point's event without
    // playing it) or hides it.
    void SetShown(bool _shown);
    bool IsShown() const;

    // Lists the events that pass the filters again, sorted by id, one row each.
    void BuildPossibleEventList();
    // Turns on the row of `_index` (scrolled to), plays its event when `_play`, and shows
    // "<index>/<count>".
    void SelectEvent(int _index, bool _play);
    // The next row's event, played; nothing when the list is empty.
    void OnNextButtonClicked();
    // Plays the event of the current point of interest again.
    void OnRetryButtonClicked();
    void OnDropDownValueSelected(int _index);
    // Adds the test point of interest for the event to the current system and goes there.
    void TestEvent(const Events::EventDefinition& _event);

    const std::vector<const Events::EventDefinition*>& Definitions() const { return definitions; }
    int EventIndex() const { return eventIndex; }
    const std::string& MessageText() const;
    // How many times the list was built.
    int BuildCount() const { return buildCount; }
    UI::TextInputField* FilterInput() const;
    Engine::Toggle* IsSunToggle() const;
    Engine::Toggle* HasShopToggle() const;
    Engine::Toggle* Row(int _index) const;

private:
    void BuildPanel();
    void OnFilterChanged();
    void ScrollTo(int _index);
    Engine::Routine RebuildAfterDelay();
    Engine::Routine SelectCurrentAtEndOfFrame();

    Engine::ObjectHandle<Engine::GameObject> panel;
    Engine::ObjectHandle<Engine::UIText> messageText;
    Engine::ObjectHandle<Engine::GameObject> listItemPrefab;
    Engine::ObjectHandle<Engine::ScrollRect> scrollRect;
    Engine::ObjectHandle<UI::TextInputField> filterInput;
    Engine::ObjectHandle<Engine::Toggle> isSun;
    Engine::ObjectHandle<Engine::Toggle> hasShop;
    std::vector<Engine::ObjectHandle<Engine::Toggle>> items;
    std::vector<const Events::EventDefinition*> definitions;
    std::vector<Engine::Subscription> rowSubscriptions;
    std::vector<Engine::Subscription> subscriptions;
    Engine::RoutineHandle pendingRebuild;
    int eventIndex = -1;
    int buildCount = 0;
    bool programmaticallySettingDropdownValue = false;
};

}  // namespace Velmora::Exploration
