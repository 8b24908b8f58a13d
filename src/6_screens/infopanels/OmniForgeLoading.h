#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class Sprite;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::InfoPanels {

// The forging animation over the forge screen: the squadron's picture slides from its current
// mark to the next while the bar fills, and the forge's action runs at 2.15 s, half-way through.
// The whole run takes 3.3 s, then the panel hides and raises Complete.
class OmniForgeLoading : public Engine::Component {
public:
    static constexpr float FADE = 0.15f;
    static constexpr float FILL_END = 2.15f;
    static constexpr float MARKS_END = 2.65f;
    static constexpr float FADE_OUT_START = 3.15f;
    static constexpr float DURATION = 3.3f;

    OmniForgeLoading() = default;
    // A copy has no parts and no animation.
    OmniForgeLoading(const OmniForgeLoading& _other) : Component(_other) {}
    ~OmniForgeLoading() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<OmniForgeLoading>(*this);
    }

    Engine::Event<> Complete;

    // --- The layout's parts (a missing one skips its step).
    Engine::ObjectHandle<Engine::GameObject> overlay;
    Engine::ObjectHandle<Engine::CanvasGroup> panel;
    Engine::ObjectHandle<Engine::UIImage> progressBar;
    Engine::ObjectHandle<Engine::UIText> message;
    Engine::ObjectHandle<Engine::UIText> currentMark;
    Engine::ObjectHandle<Engine::UIText> nextMark;
    // The marks' texts and icons (their rectangles move).
    Engine::ObjectHandle<Engine::GameObject> marks;
    Engine::ObjectHandle<Engine::GameObject> marksIcon;
    Engine::ObjectHandle<Engine::UIImage> currentMarkIcon;
    Engine::ObjectHandle<Engine::UIImage> nextMarkIcon;
    Engine::ObjectHandle<Engine::UIImage> squadronImageCurrent;
    Engine::ObjectHandle<Engine::UIImage> squadronImageNext;
    Engine::ObjectHandle<Engine::UIImage> squadronImageMask;

    bool Forging() const { return forging; }

    void Init(const std::string& _currentMarkName, const std::string& _nextMarkName,
              std::shared_ptr<const Engine::Sprite> _squadronIcon,
              std::shared_ptr<const Engine::Sprite> _currentMarkIcon,
              std::shared_ptr<const Engine::Sprite> _nextMarkIcon);
    // Runs the animation and `_callback` at 2.15 s; with `_instant` only the callback, at once.
    void StartForging(std::function<void()> _callback, bool _instant);
    // Back to the start pose, shown but transparent.
    void Reset();
    // Overlay off, panel transparent.
    void hide();

protected:
    void OnDestroy() override;

private:
    Engine::SequenceHandle forgingSequence;
    bool forging = false;
};

}  // namespace Velmora::InfoPanels
