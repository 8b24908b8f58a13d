#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/tools/CardinalDirection.h"

#include <vector>

namespace Velmora::Engine {
class Camera;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::UI {

class InputContext;

// Computes the explicit gamepad links of the selectable controls beneath its container: a
// horizontal or vertical chain, or a spatial layout from the controls' centres or from their
// rectangles' corners; links left empty at the edges are filled from an outside control. It
// selects a configured member when it comes to the fore. Runs only on consoles; elsewhere the
// controls keep the navigation the scene gave them.
class UINavigationGroup : public Engine::ComponentOf<UINavigationGroup> {
public:
    enum class Mode {
        Horizontal = 1,
        Vertical = 2,
        CardinalSpaceFromCenter = 3,
        CardinalSpaceFromCorners = 4
    };
    enum class SelectionStrategy { None = 0, WhenEnabled = 1, OnInputContextListening = 2 };

    UINavigationGroup() = default;
    UINavigationGroup(const UINavigationGroup& other);

    Mode mode = Mode::Horizontal;
    float cardinalSpaceFromCornersThreshold = 20.0f;
    Engine::ObjectHandle<Engine::Camera> referenceWorldCamera;
    bool topMostSelectablesOnly = true;
    bool allowDirectionOverwrite = true;
    bool allowNonInteractableSelectable = false;
    std::vector<Engine::ObjectHandle<Engine::Selectable>> excludeFromNavigation;
    Engine::ObjectHandle<Engine::Selectable> outOfBoundNavigation;
    bool updateNavOnEnable = true;
    int updateNavOnEnableFrameDelay = 0;
    SelectionStrategy selectionStrategy = SelectionStrategy::None;
    int indexToSelect = 0;
    Engine::ObjectHandle<InputContext> linkedInputContext;

    void UpdateNavigation();
    void UpdateNavigation(Engine::Transform& parent, Mode withMode, Engine::Camera* worldCamera, bool topMost,
                          bool allowOverwrite, bool allowDisabledSelectable,
                          const std::vector<Engine::ObjectHandle<Engine::Selectable>>* exclude);
    void DelayedUpdateNavigation(int countFrameToWait, bool selectFirstAfter);
    bool TrySelectItem();
    const std::vector<Engine::ObjectHandle<Engine::Selectable>>& SelectablesBuffer() const {
        return selectablesBuffer_;
    }
    bool NavWasUpdated() const { return navWasUpdated_; }
    void OnListeningInputContextChangedCb();
    // The plain settings by name; cameras, controls and contexts are wired by their screen.
    void Read(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ScreenCorners {
        Engine::Selectable* selectable = nullptr;
        Engine::Vector2 bottomLeft, topLeft, topRight, bottomRight;
    };

    Engine::Routine DelayedRefresh(int countFrameToWait, bool selectFirstAfter, bool fromEnable);
    void RunRefresh(bool selectFirstAfter, bool fromEnable);
    void GetSelectablesInChildren(Engine::GameObject& parent, bool topMost, bool allowNonInteractable);
    void UpdateLinearNavigation(Mode withMode);
    void UpdateSpatialNavigationCenter(Engine::Camera* camera, bool allowOverwrite);
    void UpdateSpatialNavigationCorner(Engine::Camera* camera, bool allowOverwrite);
    void CheckSides(Engine::Vector2 selfP1, Engine::Vector2 selfP2, Tools::CardinalDirection direction,
                    Engine::Vector2 candP1, Engine::Vector2 candP2, float& best, Engine::Navigation& record,
                    Engine::Selectable* candidate);
    static float GetNearestSideSqrDistance(Engine::Vector2 selfP1, Engine::Vector2 selfP2,
                                           Tools::CardinalDirection direction, Engine::Vector2 candP1,
                                           Engine::Vector2 candP2);
    void RefreshOutOfBoundNavigation();
    static Engine::Vector2 ToScreen(Engine::Vector3 world, Engine::Camera* camera);
    const ScreenCorners* CornersOf(const Engine::Selectable* selectable) const;

    std::vector<Engine::ObjectHandle<Engine::Selectable>> selectablesBuffer_;
    bool navWasUpdated_ = false;
    Engine::Subscription listeningSub_;
    // Scratch of the spatial computations, reused between runs.
    std::vector<std::pair<Engine::Selectable*, Engine::Vector2>> centres_;
    std::vector<ScreenCorners> corners_;
};

}  // namespace Velmora::UI
