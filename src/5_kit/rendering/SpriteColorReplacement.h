#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Rendering {

// Recolours the pixels of its object's sprite (or shape, or canvas image) that lie within
// `referenceThreshold` of `referenceColor` with a colour between `minColor` and `maxColor`
// (`intensity` 0 gives the first, 1 the second). The values travel to the drawing through the
// object's `SpriteColorReplacer`, which rewrites them only after one of them changed: the five
// values are remembered as they were at the last processing.
class SpriteColorReplacement : public Engine::ComponentOf<SpriteColorReplacement> {
public:
    // Magenta: what recoloured art is drawn in.
    static constexpr Engine::Color DEFAULT_REFERENCE_COLOR{1.0f, 0.0f, 1.0f, 1.0f};

    static void Register();

    Engine::Color referenceColor = DEFAULT_REFERENCE_COLOR;
    float referenceThreshold = 0.001f;
    Engine::Color minColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color maxColor{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 0.0f;

    SpriteColorReplacement() = default;
    SpriteColorReplacement(const SpriteColorReplacement& _other);

    virtual Engine::Color ReferenceColor() const { return referenceColor; }
    virtual float ReferenceThreshold() const { return referenceThreshold; }
    virtual Engine::Color MinColor() const { return minColor; }
    virtual void SetMinColor(Engine::Color _color) { minColor = _color; }
    virtual Engine::Color MaxColor() const { return maxColor; }
    virtual void SetMaxColor(Engine::Color _color) { maxColor = _color; }
    virtual float Intensity() const { return intensity; }
    virtual void SetIntensity(float _intensity) { intensity = _intensity; }

    // The colour of the renderer (or canvas graphic) on the same object; white without one.
    Engine::Color SpriteColor() const;
    void SetSpriteColor(Engine::Color _color);

    // The colour the reference becomes: MinColor to MaxColor by Intensity clamped to [0, 1].
    Engine::Color ReplacementColor() const;
    // Whether any of the five values differs from its value at the last processing.
    bool NeedsProcessing() const;
    void MarkAsProcessed();

    void Read(Engine::FieldReader& _fields) override;

private:
    // The values at the last processing; a fresh replacement differs from them on purpose, so
    // that its first late step writes.
    Engine::Color previousReferenceColor{-1.0f, -1.0f, -1.0f, -1.0f};
    float previousReferenceThreshold = -1.0f;
    Engine::Color previousMinColor{-1.0f, -1.0f, -1.0f, -1.0f};
    Engine::Color previousMaxColor{-1.0f, -1.0f, -1.0f, -1.0f};
    float previousIntensity = -1.0f;
};

// A replacement that stands for another one: every value reads and writes `proxyElement`'s, so
// one replacement (a door's colour) can drive the replacers of many objects (its leaves). With no
// element it behaves as a plain replacement.
class SpriteColorReplacementProxy
    : public Engine::ComponentOf<SpriteColorReplacementProxy, SpriteColorReplacement> {
public:
    Engine::ObjectHandle<SpriteColorReplacement> proxyElement;

    Engine::Color ReferenceColor() const override;
    float ReferenceThreshold() const override;
    Engine::Color MinColor() const override;
    void SetMinColor(Engine::Color _color) override;
    Engine::Color MaxColor() const override;
    void SetMaxColor(Engine::Color _color) override;
    float Intensity() const override;
    void SetIntensity(float _intensity) override;
};

}  // namespace Velmora::Rendering
