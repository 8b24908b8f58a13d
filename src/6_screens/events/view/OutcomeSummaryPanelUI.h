#pragma once

#include "1_foundation/definitions/OutcomeFeedbackType.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <vector>

namespace Velmora::Outcomes {

class OutcomeItem;
class OutcomeItemUI;

// One column of the outcome panel: a row of resources above the rows of other items, sized to
// what it holds.
class OutcomeSummaryPanelUI : public Engine::ComponentOf<OutcomeSummaryPanelUI> {
public:
    static constexpr float ROW_SPACING = 4.0f;

    Engine::ObjectHandle<Engine::GameObject> resourcesItemsHolder;
    Engine::ObjectHandle<Engine::GameObject> objectsItemsHolder;
    float resourceItemHeight = 28.0f;
    float objectItemHeight = 28.0f;

    // Builds a column under the parent, `_width` wide.
    static OutcomeSummaryPanelUI& Create(Engine::GameObject& _parent, float _width);

    void Clean();
    void AddOutcomeItem(const OutcomeItem& _outcomeItem, OutcomeFeedbackType _feedbackType);
    // 8, plus one resource row when there are resources, plus the object rows and the gaps between
    // them; 0 for an empty column. The column is shown only when it holds widgets.
    float AdjustHeightToContent();
    static float HeightFor(int _resources, int _objects, float _resourceHeight, float _objectHeight);
    int ResourceCount() const;
    int ObjectCount() const;
};

}  // namespace Velmora::Outcomes
