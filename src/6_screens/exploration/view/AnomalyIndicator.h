#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <functional>
#include <string>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Events {
class EventDefinition;
}

namespace Velmora::Navigation {
class POI;
}

namespace Velmora::Exploration {

// The holographic indicator of the system view that announces a signal anomaly when the ship
// arrives at a point whose threat is visible, and reveals what it was (story, negative, positive,
// police, forced fight or nothing special) when the event ends, in a colour and with a sound that
// match. Presentation only: it changes no game state. The command centre view builds its parts
// and hands them over.
class AnomalyIndicator : public Engine::ComponentOf<AnomalyIndicator> {
public:
    using Callback = std::function<void()>;

    // What a scan reveals, from the event's first matching tag.
    enum class Result { Story, Negative, Positive, LocalRuler, ForcedFight, Normal };

    Engine::ObjectHandle<Engine::CanvasGroup> everything;
    Engine::ObjectHandle<Engine::Graphic> anomalyIndicator1;
    Engine::ObjectHandle<Engine::Graphic> anomalyIndicator2;
    Engine::ObjectHandle<Engine::Graphic> anomalyMainImage1;
    Engine::ObjectHandle<Engine::Graphic> anomalyMainImage2;
    Engine::ObjectHandle<Engine::Graphic> background;
    Engine::ObjectHandle<Engine::GameObject> signalAnomalyContainer;
    Engine::ObjectHandle<Engine::UIText> signalAnomalyText;
    Engine::ObjectHandle<Engine::GameObject> encounteredAnomalyContainer;
    Engine::ObjectHandle<Engine::UIText> encounteredAnomalyText;
    Engine::ObjectHandle<Engine::GameObject> invisibilityContainer;
    Engine::ObjectHandle<Engine::Graphic> invisibilityImage;
    Engine::ObjectHandle<Engine::UIText> invisibilityText;
    Engine::Vector2 endPosition{};

    float scanPhaseDuration = 0.5f;
    float selectionPhaseDuration = 0.3f;
    float specificInitAlpha = 0.5f;
    float indicatorScale = 4.0f;
    float mainImageStartingScale = 0.7f;
    float panelSize = 360.0f;

    AnomalyIndicator() = default;
    // A copy has the tuning, none of the parts or the running sequence.
    AnomalyIndicator(const AnomalyIndicator& _other);

    // Announces the anomaly of `_poi`, then calls back (at once when there is nothing to scan).
    // A new scan drops the previous one and its callback.
    void StartScan(Navigation::POI* _poi, Callback _callback);
    // Reveals the result for `_poi`, then calls back when the reveal ends.
    void FinishScanning(Navigation::POI* _poi, Callback _callback);
    void Reset();
    void ResetAnomalyIndicators();
    void ClearScanningSequence();
    bool IsScanning() const;

    static Result ResultOf(const Events::EventDefinition* _event);
    static const char* GetTextFromEvent(const Events::EventDefinition* _event);
    static Engine::Color GetColorFromEvent(const Events::EventDefinition* _event);
    static Tools::Audio::WwiseEventLinkNames GetSoundFromEvent(const Events::EventDefinition* _event);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetEverythingAlpha(float _alpha);
    Engine::TweenHandle FadeEverything(float _alpha, float _duration);

    Engine::SequenceHandle scanningSequence;
};

}  // namespace Velmora::Exploration
