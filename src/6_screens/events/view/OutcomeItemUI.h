#pragma once

#include "1_foundation/definitions/OutcomeFeedbackType.h"
#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::Outcomes {

// One outcome item on screen: a glyph of its kind in a small badge and its label (the amount of a
// resource, the name of anything else), coloured by the feedback it gives. The outcome panel's
// columns and the dialog choices' costs show these.
class OutcomeItemUI : public Engine::ComponentOf<OutcomeItemUI> {
public:
    static constexpr float RESOURCE_WIDTH = 88.0f;
    static constexpr float OBJECT_WIDTH = 240.0f;
    static constexpr float HEIGHT = 28.0f;

    // Builds the widget under `_parent`.
    static OutcomeItemUI& Create(Engine::GameObject& _parent, bool _isResource);

    void Init(const OutcomeItem& _item, OutcomeFeedbackType _feedbackType, bool _isResource, bool _absolute);
    // A given label for a kind of item (the costs that are not plain items).
    void Init(const std::string& _label, OutcomeItemType _type);
    void SetOutcomeFeedbackType(OutcomeFeedbackType _type);

    const OutcomeItem& Item() const { return item; }
    std::string Label() const;
    const std::string& I18NHoverDescriptionKey() const { return hoverKey; }

private:
    void DrawGlyph(OutcomeItemType _type);

    OutcomeItem item;
    std::string hoverKey;
    Engine::ObjectHandle<Engine::UIText> mainLabel;
    Engine::ObjectHandle<Engine::GameObject> icon;
};

}  // namespace Velmora::Outcomes
