#pragma once

#include "1_foundation/ui/AbstractOverrider.h"

#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/OverridableProperties.h"

namespace Velmora::UI {

// Writes a transform's local scale and local position per platform, the position with an offset
// for the listed languages.
template <typename T>
class AbstractTransformOverrider : public AbstractOverrider<T> {
public:
    bool controlScale = false;
    Tools::OverridableVector3Property scale{Engine::Vector3{1, 1, 1}};
    bool controlLocalPosition = false;
    Tools::OverridableVector3Property localPosition;
    std::vector<Tools::SupportedLanguages> positionApplicableLanguages;
    Tools::OverridableVector3Property l10nLocalPositionOffset;

    // Builds the language keys from the lists (after the component's data is loaded).
    virtual void OnAfterDeserialize() {
        deserializedPositionLanguageKeys =
            AbstractOverrider<T>::DeserializeLanguageKeys(positionApplicableLanguages);
    }

protected:
    void ApplySpecifics() override {
        T* target = this->OverridedComponent();
        if (target == nullptr) return;
        if (controlScale) target->SetLocalScale(scale.Value());
        if (controlLocalPosition) {
            Engine::Vector3 p = localPosition.Value();
            if (AbstractOverrider<T>::ContainsCurrentLanguage(deserializedPositionLanguageKeys)) {
                const Engine::Vector3 o = l10nLocalPositionOffset.Value();
                p = {p.x + o.x, p.y + o.y, p.z + o.z};
            }
            target->SetLocalPosition(p);
        }
    }

    std::vector<std::string> deserializedPositionLanguageKeys;
};

}  // namespace Velmora::UI
