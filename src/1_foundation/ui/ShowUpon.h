#pragma once

#include "1_foundation/ui/SelectableListenerUI.h"

#include <cstdint>

namespace Velmora::UI {

// A selectable listener that shows its groups either while the component is enabled or, like its
// base, while its control is selected.
class ShowUpon : public Engine::ComponentOf<ShowUpon, SelectableListenerUI> {
public:
    enum class ShowStrategy : std::int32_t { ShowUponEnable = 0, ShowUponSelect = 1 };

    ShowUpon() = default;
    ShowUpon(const ShowUpon& other) : ComponentOf(other), showStrategy(other.showStrategy) {}

    ShowStrategy showStrategy = ShowStrategy::ShowUponEnable;

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    // The base's settings and "showStrategy" (0 upon enable, 1 upon select).
    void Read(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::UI
