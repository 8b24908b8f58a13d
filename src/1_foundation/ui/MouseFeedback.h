#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/AbstractLongPressProgressIndicator.h"
#include "1_foundation/ui/Positionning.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velmora::UI {

// The one cursor-feedback object of the UI: it sets the hardware cursor, shows a text beside the
// cursor and a cost display, follows the mouse on desktops, and, as the long-press indicator,
// shows a ring that grows while a long press builds up and flashes when it completes. When two
// start in the same frame the one registered first stays; a later scene's copy gives way.
class MouseFeedback : public Engine::ComponentOf<MouseFeedback, AbstractLongPressProgressIndicator> {
public:
    // What the configuration gives the feedback: the default cursor and the ring's colours.
    struct Look {
        std::shared_ptr<const Engine::Image> defaultCursor;
        Engine::Color neutral{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color positive{1.0f, 1.0f, 1.0f, 1.0f};
    };
    using LookSource = std::function<Look()>;

    static constexpr Engine::Vector2 HOTSTOP_DEFAULT{0.0f, 0.0f};

    MouseFeedback() = default;
    // A copy takes the scene references only.
    MouseFeedback(const MouseFeedback& other);
    ~MouseFeedback() override;

    Engine::ObjectHandle<Engine::UIText> additionalText;
    Engine::ObjectHandle<Engine::GameObject> costContainer;
    Engine::ObjectHandle<Engine::CanvasGroup> longPressIndicatorContainer;
    Engine::ObjectHandle<Engine::UIImage> longPressIndicator;
    Engine::ObjectHandle<Engine::UIImage> longPressIndicatorInnerrRing;
    Engine::ObjectHandle<Engine::UIImage> longPressIndicatorOutterRing;
    Engine::ObjectHandle<Engine::UIText> longPressActionInfo;

    // Where the look comes from (the configuration root, wired at start-up); without one the
    // cursor is the system's and the ring stays white.
    static void SetLookSource(LookSource source);
    static bool HasInstance();
    // The running feedback, looked up in the loaded scenes when not known yet; null when none.
    static MouseFeedback* Instance();

    void ResetDefaultCursor();
    void ResetAll();
    void SetCursor(std::shared_ptr<const Engine::Image> texture, Engine::Vector2 hotSpot = HOTSTOP_DEFAULT);
    void SetCursorWithCenteredHotspot(std::shared_ptr<const Engine::Image> texture);
    void SetDefaultCursor(std::shared_ptr<const Engine::Image> texture);
    void ResetTextAndCursor();
    void SetAdditionalText(std::string_view text, Positionning preferredPositionning = Positionning::Default);
    void UpdateAdditionalTextOffsetPosition(Positionning positionning);
    void SetLongPressActionText(std::string_view text);
    // Puts the feedback at a screen point of its canvas.
    void UpdatePosition(Engine::Vector2 screen);
    void CleanLongPressHideSequence();

    void ShowLongPressProgress(PointerLongPressProgressEventData& progress) override;
    void HideLongPressProgress(Engine::PointerEventData& pointer, bool completed) override;

    const std::shared_ptr<const Engine::Image>& DefaultCursor() const { return defaultCursor_; }
    bool ShowsLongPressFeedback() const { return showLongPressFeedback_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* TextPlacement() const;
    Engine::GameObject* ContainerObject() const;

    std::shared_ptr<const Engine::Image> defaultCursor_;
    std::shared_ptr<const Engine::Image> currentCursor_;
    Engine::Vector2 currentHotSpot_;
    bool cursorApplied_ = false;
    Engine::SequenceHandle longPressHideSequence_;
    bool showLongPressFeedback_ = true;
    bool playSound_ = true;
};

}  // namespace Velmora::UI
