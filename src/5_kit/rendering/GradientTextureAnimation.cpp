/*
 * Drives the strip from Step, which first moves the phase, then runs a pending resize and last
 * writes the material if something changed. Finishing in white links the two stages: the opaque
 * part grows until it fills the strip, which turns the sweep off and starts the resize. The resize
 * has its own flag and timer, so it goes on after the sweep has stopped, and its end raises the
 * callback.
 */
#include "5_kit/rendering/GradientTextureAnimation.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Time.h"

namespace Velmora::Rendering {

// The default curve is a straight ramp, so half of the resize time adds half of `size`.
GradientTextureAnimation::GradientTextureAnimation()
    : resizeCurse(std::vector<Engine::CurveKey>{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}) {}

// Takes the settings and the phase, but no running resize, timer, listeners or material; the copy
// makes its own material when one is first needed.
GradientTextureAnimation::GradientTextureAnimation(const GradientTextureAnimation& _other)
    : ComponentOf<GradientTextureAnimation>(_other),
      tailFadeLength(_other.tailFadeLength),
      opaquePartLength(_other.opaquePartLength),
      headFadeLength(_other.headFadeLength),
      color(_other.color),
      animationDuration(_other.animationDuration),
      animationLoop(_other.animationLoop),
      finishInWhite(_other.finishInWhite),
      initialSize(_other.initialSize),
      size(_other.size),
      resizeDuration(_other.resizeDuration),
      resizeCurse(_other.resizeCurse),
      isTurnedOn(_other.isTurnedOn),
      animationPhaseShift(_other.animationPhaseShift) {}

void GradientTextureAnimation::Register() {
    Engine::ComponentRegistry::Register<GradientTextureAnimation>("GradientTextureAnimation");
}

void GradientTextureAnimation::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("tailFadeLength", tailFadeLength);
    _fields.Read("opaquePartLength", opaquePartLength);
    _fields.Read("headFadeLength", headFadeLength);
    Engine::RenderFields::ReadColor(_fields, "color", color);
    _fields.Read("animationDuration", animationDuration);
    _fields.Read("animationLoop", animationLoop);
    _fields.Read("finishInWhite", finishInWhite);
    _fields.Read("size", size);
    _fields.Read("resizeDuration", resizeDuration);
    _fields.Read("isTurnedOn", isTurnedOn);
}

void GradientTextureAnimation::Start() {
    // The resize adds to this stored size instead of the current one, so growth does not pile up
    // from frame to frame.
    if (auto* rect = gameObject().GetComponent<Engine::RectTransform>()) initialSize = rect->SizeDelta();
}

void GradientTextureAnimation::Update() {
    Step(Engine::Time::DeltaTime());
}

void GradientTextureAnimation::AdjustLengths() {
    if (opaquePartLength > 1.0f) {
        opaquePartLength = 1.0f;
        tailFadeLength = 0.0f;
        headFadeLength = 0.0f;
    } else if (opaquePartLength + tailFadeLength > 1.0f) {
        tailFadeLength = 1.0f - opaquePartLength;
        headFadeLength = 0.0f;
    } else if (opaquePartLength + tailFadeLength + headFadeLength > 1.0f) {
        headFadeLength = 1.0f - opaquePartLength - tailFadeLength;
    }
}

void GradientTextureAnimation::Step(float _deltaTime) {
    auto* rect = gameObject().GetComponent<Engine::RectTransform>();
    if (isTurnedOn) {
        // The share of a full sweep done in this step: 0.02 s of a 0.5 s animation is 0.04. A
        // duration of 0 or less counts as a whole sweep and avoids the division.
        const float step = animationDuration > 0.0f ? _deltaTime / animationDuration : 1.0f;
        animationPhaseShift -= step;
        AdjustLengths();
        if (animationLoop) {
            // Restarts at exactly 1; the overshoot is dropped.
            if (animationPhaseShift < 0.0f) animationPhaseShift = 1.0f;
        } else if (finishInWhite) {
            if (animationPhaseShift < 0.0f) animationPhaseShift = 0.0f;
            // As this grows, AdjustLengths squeezes out the head and then the tail on the
            // following steps. From 0.3 with a duration of 1 s, filling the strip takes about 0.7
            // s.
            opaquePartLength += step;
            if (opaquePartLength > 1.0f) {
                opaquePartLength = 1.0f;
                isTurnedOn = false;
                // With a zero `size` there is no resize, and so no callback from this path.
                if (size.x != 0.0f || size.y != 0.0f) {
                    resize = true;
                    resizeAnimationTimer = 0.0f;
                }
            }
        }
        materialDirty = true;
    }
    if (resize) {
        resizeAnimationTimer += _deltaTime;
        const float p = resizeDuration > 0.0f ? resizeAnimationTimer / resizeDuration : 1.0f;
        if (p < 1.0f) {
            const float k = resizeCurse.Evaluate(p);
            if (rect != nullptr) rect->SetSizeDelta({initialSize.x + size.x * k, initialSize.y + size.y * k});
        } else {
            // Evaluated at 1 and not at p, so a long last frame still lands on the final size.
            const float k = resizeCurse.Evaluate(1.0f);
            if (rect != nullptr) rect->SetSizeDelta({initialSize.x + size.x * k, initialSize.y + size.y * k});
            // Cleared before the callback, so a listener that sets `resize` or `forceResize` again
            // is not overruled.
            resize = false;
            callback.Raise();
        }
    }
    // Handled after the resize block, so a forced resize starts from zero on the next step, also
    // when one was already running.
    if (forceResize) {
        resize = true;
        resizeAnimationTimer = 0.0f;
        forceResize = false;
    }
    if (materialDirty) WriteMaterial();
}

void GradientTextureAnimation::WriteMaterial() {
    if (!material) material = std::make_unique<Engine::Material>();
    Engine::MaterialPropertySet& p = material->properties;
    p.SetFloat("_AnimationPhaseShift", animationPhaseShift);
    p.SetColor("_Color", color);
    p.SetFloat("_TailLengthPercent", tailFadeLength);
    p.SetFloat("_LengthPercent", opaquePartLength);
    p.SetFloat("_HeadLengthPercent", headFadeLength);
    materialDirty = false;
}

const Engine::Material& GradientTextureAnimation::Material() {
    if (!material || materialDirty) WriteMaterial();
    return *material;
}

}  // namespace Velmora::Rendering
