/*
 * Runs an endless two-part colour tween on a text label. Enabling the component starts it,
 * disabling or destroying it kills it, and the sequence handle is the state that tells whether a
 * glow is running.
 */
#include "1_foundation/ui/TextColorGlower.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"

namespace Velmora::UI {

void TextColorGlower::Read(Engine::FieldReader& _fields) {
    Engine::RenderFields::ReadColor(_fields, "startColor", startColor);
    Engine::RenderFields::ReadColor(_fields, "endColor", endColor);
    _fields.Read("colorChangeDuration", colorChangeDuration);
}

void TextColorGlower::StartGlow() {
    // Without this a second StartGlow would leave two sequences writing the same colour.
    CleanGlowSequence();
    if (!glowingText) {
        if (Engine::UIText* own = gameObject().GetComponent<Engine::UIText>())
            glowingText = Engine::ObjectHandle<Engine::UIText>(*own);
    }
    if (!glowingText) return;
    // The lambdas hold a copy of the handle, not `this`, and resolve it at each call, so a label
    // that is gone is skipped.
    Engine::ObjectHandle<Engine::UIText> label = glowingText;
    const auto get = [label] {
        const Engine::UIText* text = label.Get();
        return text != nullptr ? text->color : Engine::Color{};
    };
    const auto set = [label](Engine::Color _color) {
        if (Engine::UIText* text = label.Get()) text->color = _color;
    };
    // Nothing writes `startColor` up front: the label reaches it at the end of the second part.
    glowSequence = Engine::Tweens::Sequence();
    glowSequence.Append(Engine::Tweens::To(get, set, endColor, colorChangeDuration));
    glowSequence.Append(Engine::Tweens::To(get, set, startColor, colorChangeDuration));
    glowSequence.SetUpdate(true).SetLoops(-1);
}

void TextColorGlower::CleanGlowSequence() {
    if (glowSequence.IsActive()) glowSequence.Kill(false);
    glowSequence = {};
}

}  // namespace Velmora::UI
