#pragma once

#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Vector2.h"

#include <string>

namespace Velmora::UI {

// A popup with information about one thing, placed next to what the pointer or selection is on (a
// UI element or a world object): it follows a world source, hides when its source goes away, and
// keeps one popup shown per display channel. Its rectangle is anchored at the canvas's top-left
// corner (y 0 at the top, negative downward). It fades through the UIGroupManager on its object.
class PopupUI : public Engine::Component {
public:
    static constexpr float BOTTOM_MARGIN = 120.0f;

    PopupUI() = default;
    PopupUI(const PopupUI& other)
        : Component(other),
          displayChannel(other.displayChannel),
          fixedPosition(other.fixedPosition),
          instantHideAtAwake(other.instantHideAtAwake),
          worldBottomClearance(other.worldBottomClearance) {}
    ~PopupUI() override;

    std::string displayChannel = "default";
    bool fixedPosition = true;
    bool instantHideAtAwake = true;
    Engine::Vector2 fixedAnchor;
    Engine::ObjectHandle<Engine::GameObject> source;
    Engine::ObjectHandle<Engine::Camera> cameraForPositioning;
    // The room a popup that follows an object of the world keeps free over the screen's bottom
    // edge (in canvas units), for the controls a screen stands there.
    float worldBottomClearance = 0.0f;

    // Shows in its channel, hiding the channel's other popup first.
    void Show();
    void InstantShow(Engine::GameObject* newSource);
    // A negative duration uses the group's own.
    virtual void Hide(float duration);
    void InstantHide();

    Engine::RectTransform* RectTransform();
    UIGroupManager* UiGroupManager();
    // The popup most recently shown in a channel, or none (tests and diagnostics).
    static PopupUI* InChannel(const std::string& channel);

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { UnregisterFromChannel(); }

    void RefreshPositionFromWorldSource();
    static Engine::Camera* UICamera();
    virtual float ComputedWidth();
    float ComputedHeight();
    float CanvasWidth();
    float CanvasHeight();
    void UnregisterFromChannel();

private:
    // Whether it was shown before its first frame: the hide it starts with must not undo that show.
    bool started = false;
    bool shownBeforeStart = false;
};

}  // namespace Velmora::UI
