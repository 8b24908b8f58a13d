/*
 * Holds the values that recolour a sprite and tells whether they changed since they were last
 * handed to the drawing. SpriteColorReplacer asks NeedsProcessing, reads the colours and
 * threshold, then calls MarkAsProcessed. These methods go through the virtual getters, so the same
 * code serves a proxy, whose getters read another replacement. A proxy compares against remembered
 * values of its own, so one change to a shared target is noticed separately by the target and by
 * the proxy.
 */
#include "5_kit/rendering/SpriteColorReplacement.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Renderer.h"

#include <algorithm>

namespace Velmora::Rendering {

void SpriteColorReplacement::Register() {
    Engine::ComponentRegistry::Register<SpriteColorReplacement>("SpriteColorReplacement");
    Engine::ComponentRegistry::Register<SpriteColorReplacementProxy>("SpriteColorReplacementProxy");
}

// Leaves out the remembered values, so they start at -1 in the copy and its first check reports a
// change even when the source was already processed.
SpriteColorReplacement::SpriteColorReplacement(const SpriteColorReplacement& _other)
    : ComponentOf<SpriteColorReplacement>(_other),
      referenceColor(_other.referenceColor),
      referenceThreshold(_other.referenceThreshold),
      minColor(_other.minColor),
      maxColor(_other.maxColor),
      intensity(_other.intensity) {}

Engine::Color SpriteColorReplacement::SpriteColor() const {
    if (const auto* renderer = gameObject().GetComponent<Engine::Renderer>()) return renderer->color;
    if (const auto* graphic = gameObject().GetComponent<Engine::Graphic>()) return graphic->color;
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Looks for the renderer before the graphic, as SpriteColor does, so both work on the same
// component. With neither on the object, the colour is dropped.
void SpriteColorReplacement::SetSpriteColor(Engine::Color _color) {
    if (auto* renderer = gameObject().GetComponent<Engine::Renderer>()) {
        renderer->color = _color;
    } else if (auto* graphic = gameObject().GetComponent<Engine::Graphic>()) {
        graphic->color = _color;
    }
}

Engine::Color SpriteColorReplacement::ReplacementColor() const {
    // With intensity 0.25, a red of 0.2 in the minimum and 0.6 in the maximum gives 0.2 + 0.4 *
    // 0.25 = 0.3. An intensity of 1.5 counts as 1.
    const float t = std::clamp(Intensity(), 0.0f, 1.0f);
    const Engine::Color a = MinColor();
    const Engine::Color b = MaxColor();
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Compares exactly and on the unclamped intensity: going from 1.5 to 2 counts as a change though
// the replacement colour stays the same.
bool SpriteColorReplacement::NeedsProcessing() const {
    return ReferenceColor() != previousReferenceColor || ReferenceThreshold() != previousReferenceThreshold ||
           MinColor() != previousMinColor || MaxColor() != previousMaxColor ||
           Intensity() != previousIntensity;
}

void SpriteColorReplacement::MarkAsProcessed() {
    previousReferenceColor = ReferenceColor();
    previousReferenceThreshold = ReferenceThreshold();
    previousMinColor = MinColor();
    previousMaxColor = MaxColor();
    previousIntensity = Intensity();
}

void SpriteColorReplacement::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    Engine::RenderFields::ReadColor(_fields, "referenceColor", referenceColor);
    _fields.Read("referenceThreshold", referenceThreshold);
    Engine::RenderFields::ReadColor(_fields, "minColor", minColor);
    Engine::RenderFields::ReadColor(_fields, "maxColor", maxColor);
    _fields.Read("intensity", intensity);
}

// Asks the target on each call and stores nothing, so a change there shows at once.
Engine::Color SpriteColorReplacementProxy::ReferenceColor() const {
    const SpriteColorReplacement* target = proxyElement.Get();
    return target != nullptr ? target->ReferenceColor() : referenceColor;
}

float SpriteColorReplacementProxy::ReferenceThreshold() const {
    const SpriteColorReplacement* target = proxyElement.Get();
    return target != nullptr ? target->ReferenceThreshold() : referenceThreshold;
}

Engine::Color SpriteColorReplacementProxy::MinColor() const {
    const SpriteColorReplacement* target = proxyElement.Get();
    return target != nullptr ? target->MinColor() : minColor;
}

// Writes to one place only: with a target, the proxy's own field keeps its older value, which
// shows again if the handle later yields null.
void SpriteColorReplacementProxy::SetMinColor(Engine::Color _color) {
    if (SpriteColorReplacement* target = proxyElement.Get()) {
        target->SetMinColor(_color);
    } else {
        minColor = _color;
    }
}

Engine::Color SpriteColorReplacementProxy::MaxColor() const {
    const SpriteColorReplacement* target = proxyElement.Get();
    return target != nullptr ? target->MaxColor() : maxColor;
}

void SpriteColorReplacementProxy::SetMaxColor(Engine::Color _color) {
    if (SpriteColorReplacement* target = proxyElement.Get()) {
        target->SetMaxColor(_color);
    } else {
        maxColor = _color;
    }
}

float SpriteColorReplacementProxy::Intensity() const {
    const SpriteColorReplacement* target = proxyElement.Get();
    return target != nullptr ? target->Intensity() : intensity;
}

void SpriteColorReplacementProxy::SetIntensity(float _intensity) {
    if (SpriteColorReplacement* target = proxyElement.Get()) {
        target->SetIntensity(_intensity);
    } else {
        intensity = _intensity;
    }
}

}  // namespace Velmora::Rendering
