#pragma once

#include "1_foundation/engine/PointerInputModule.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/ui/InputModuleHandlers.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::UI {

class AbstractLongPressProgressIndicator;

// The game's UI input module. Beside the standard pointer events (hover, press, click with click
// counting, drag, drop, scroll) and navigation (move with repeat, submit and cancel from the
// Validate and Back actions, "more info" from CenterLeft) it recognises:
// - long presses: a pointer held still on an object with a long-press start handler starts one
//   after `longPressDelay`, sends progress while held and ends after `longPressDuration` more;
//   a completed one suppresses the click of its release; the registered indicators show it;
// - swipes: a flick covering `minSwipeScreenDiagonalRatio` of the screen diagonal with a smoothed
//   speed above `minSwipeSpeed`, recognised at release and given to every registered swipe
//   handler as a direction; it suppresses the click of its release;
// - the virtual cursor, which stands in for the mouse on a gamepad when `useVirtualCursor` is set.
// In the late phase of every frame it refreshes the input-context stack. Times are unscaled.
class AdvancedStandaloneInputModule
    : public Engine::ComponentOf<AdvancedStandaloneInputModule, Engine::PointerInputModule> {
public:
    enum class LongPressPhase { Pressed = 0, DelayPassed = 1, Triggered = 2 };
    struct SwipeData {
        Engine::Vector2 startPosition;
        float previousTime = 0.0f;
        Engine::Vector2 previousPosition;
        float previousSpeed = 0.0f;
        bool triggered = false;
    };
    struct LongPressData {
        Engine::ObjectHandle<Engine::GameObject> startObject;
        LongPressPhase phase = LongPressPhase::Pressed;
    };

    AdvancedStandaloneInputModule() = default;
    // A copy takes the settings only.
    AdvancedStandaloneInputModule(const AdvancedStandaloneInputModule& other);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;
    bool useVirtualCursor = false;
    // Swipe and long-press recognition; each screen's scene sets them per platform.
    Tools::OverridableBoolProperty handleSwipe;
    float minSwipeScreenDiagonalRatio = 0.05f;
    float minSwipeSpeed = 250.0f;
    Tools::OverridableBoolProperty handleLongPress;
    float longPressDelay = 0.15f;
    float longPressDuration = 0.35f;

    bool UseVirtualCursor() const { return useVirtualCursor; }
    Engine::GameObject* GetCurrentFocusedObject() const { return currentFocusedObject_.Get(); }

    void Process() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;
    bool IsModuleSupported() override;
    // The settings above by name; the two switches as a plain bool or a per-platform record.
    void Read(Engine::FieldReader& fields) override;

    // --- Shared registrations
    static void RegisterSwipeHandler(ISwipeHandler& handler);
    static void UnregisterSwipeHandler(ISwipeHandler& handler);
    static void RegisterLongPressIndicator(AbstractLongPressProgressIndicator& indicator);
    static void UnregisterLongPressIndicator(AbstractLongPressProgressIndicator& indicator);
    static bool IsValidLongPressStart(Engine::GameObject* holder, Engine::PointerEventData& pointer);
    static SwipeDirection GetHorizontalSwipeDirection(Engine::Vector2 offset);
    static SwipeDirection GetVerticalSwipeDirection(Engine::Vector2 offset);
    // Desktop systems ignore input while the window has no focus.
    static bool ShouldIgnoreEventsOnNoFocus();
    // What the window reports about its focus.
    static void SetApplicationFocused(bool focused);
    static bool ApplicationFocused();
    // Forgets the shared registrations and the focus (tests).
    static void ResetShared();

protected:
    void LateUpdate() override;
    MouseState& GetMousePointerEventData() override;

    bool ProcessTouchEvents();
    void ProcessTouchPress(Engine::PointerEventData& pointer, bool pressed, bool released);
    void ProcessMouseEvent();
    void ProcessMousePress(ButtonState& button);
    bool TryHandleSwipeGesture(Engine::PointerEventData& pointer, bool released);
    FramePressState AdvancedStateForMouseButton(int button) const;
    Engine::Vector2 GetRawMoveVector() const;
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    // With nothing selected (a click beside every control clears the selection), the keys and the
    // gamepad still reach the listening input context: a move or the validate action selects its
    // first control, the cancel action presses its cancel button. True when it acted.
    bool RefocusListeningContext();

private:
    // The press and release steps shared by touches and mouse buttons.
    void ProcessPressStep(Engine::PointerEventData& pointer, bool pressed, bool released, bool isTouch,
                          bool trackSwipe, bool holdFrame);
    void UpdateLongPress(Engine::PointerEventData& pointer);
    LongPressData* FindLongPress(int pointerId);
    void RemoveLongPress(int pointerId);
    SwipeData* FindSwipe(int pointerId);
    void RemoveSwipe(int pointerId);
    Engine::Vector2 PointerPosition() const;
    static void HideAllIndicators(Engine::PointerEventData& pointer, bool completed);

    float prevActionTime_ = 0.0f;
    Engine::Vector2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;
    Engine::Vector2 lastMousePosition_;
    Engine::Vector2 mousePosition_;
    Engine::ObjectHandle<Engine::GameObject> currentFocusedObject_;
    Engine::PointerEventData* inputPointerEvent_ = nullptr;  // one of this module's own records
    std::vector<std::pair<int, SwipeData>> swipeDataByPointerId_;
    std::vector<std::pair<int, LongPressData>> runningLongPresses_;
};

}  // namespace Velmora::UI
