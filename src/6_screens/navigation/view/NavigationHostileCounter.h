#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/SequenceHandle.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Renderer;
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

// The turn counter in the star map's captions: the turns left before the hostile alert reaches the
// sector's Enter system, whether it is already there, and the turns currently skipped. Each change
// of these numbers plays a blip; a refresh's callback runs when its blip ends (at once when nothing
// changed), and a new refresh completes a running blip first so no callback is lost.
class NavigationHostileCounter : public Engine::ComponentOf<NavigationHostileCounter> {
public:
    using Callback = std::function<void()>;
    // The holders the counter shows and hides.
    enum class Holder { Incoming, IncomingDescription, There, ThereDescription, Delayed, Count };

    NavigationHostileCounter() = default;
    NavigationHostileCounter(const NavigationHostileCounter& _other);

    void RefreshTurnCounter(Callback _callback, bool _fromStart);
    void RefreshCounter(int _turnBeforeHostile, int _turnDelayed, Callback _callback);
    void RefreshDelayed(int _turnDelayed);
    Engine::SequenceHandle BuildBlipSequence(float _duration, Engine::Color _color, float _scale);
    void HideDescription();

    bool IsShown(Holder _holder) const;
    float HolderAlpha(Holder _holder) const;
    bool DelayedIconShown() const;
    const std::string& CounterText() const;
    const std::string& DelayedAmountText() const;
    bool IsBlipping() const { return turnCounterFeedbackSequence.IsActive(); }
    Engine::Color BlipColor() const;
    int LastTurnBeforeHostileSeen() const { return lastTurnBeforeHostileSeen; }
    int LastDelaySeen() const { return lastDelaySeen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void SetShown(Holder _holder, bool _shown);
    void SetHolderAlpha(Holder _holder, float _alpha);
    // Places one blip on a sequence: from `_at`, it grows to `_scale` and fades over `_duration`.
    void InsertBlip(Engine::SequenceHandle& _sequence, float _at, float _duration, Engine::Color _color,
                    float _scale);

    Engine::TextRenderer* globalTurnCounter = nullptr;
    Engine::VectorShapeRenderer* turnCounterFeedback = nullptr;
    Engine::GameObject* holders[static_cast<int>(Holder::Count)] = {};
    float holderAlpha[static_cast<int>(Holder::Count)] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    Engine::GameObject* delayedIcon = nullptr;
    Engine::TextRenderer* delayedAmountText = nullptr;
    Engine::SequenceHandle turnCounterFeedbackSequence;
    int lastDelaySeen = 0;
    int lastTurnBeforeHostileSeen = -1;
};

}  // namespace Velmora::Navigation
