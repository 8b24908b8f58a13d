#pragma once

#include "1_foundation/ui/PopupUI.h"

#include "1_foundation/engine/GameObject.h"

#include <algorithm>
#include <array>

namespace Velmora::UI {

// A popup about an item of type T: show it for the item at a source, then fill its content.
template <typename T>
class TypedPopupUI : public PopupUI {
public:
    using PopupUI::PopupUI;
    using PopupUI::Show;

    virtual void Fill(const T& item) = 0;

    // At the fixed anchor plus an offset, whatever fixedPosition says.
    void Show(const T& item, Engine::GameObject* sourceRect, Engine::Vector2 offset) {
        source = sourceRect;
        if (sourceRect != nullptr) {
            if (Engine::RectTransform* rect = RectTransform())
                rect->SetAnchoredPosition({fixedAnchor.x + offset.x, fixedAnchor.y + offset.y});
        }
        Show();
        Fill(item);
    }

    // Next to a world object, followed every frame unless the position is fixed.
    void Show(const T& item, Engine::GameObject* worldSource, Engine::Camera* camera) {
        source = worldSource;
        if (Engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(fixedAnchor);
        if (worldSource != nullptr && !fixedPosition) {
            cameraForPositioning = camera;
            RefreshPositionFromWorldSource();
        }
        Show();
        Fill(item);
    }

    // Beside a UI element: at the top-right corner of its parent (its grandparent by default), or
    // at the parent's point along the canvas's top when the parent is the anchor; never closer
    // than BOTTOM_MARGIN to the bottom.
    void Show(const T& item, Engine::GameObject* sourceRect, Engine::GameObject* parent,
              bool parentIsAnchor) {
        source = sourceRect;
        Engine::RectTransform* rect = RectTransform();
        if (rect != nullptr) rect->SetAnchoredPosition(fixedAnchor);
        if (sourceRect != nullptr && !fixedPosition && rect != nullptr) {
            if (parent == nullptr && sourceRect->Parent() != nullptr) parent = sourceRect->Parent()->Parent();
            auto* parentRect =
                parent != nullptr ? dynamic_cast<Engine::RectTransform*>(&parent->transform()) : nullptr;
            if (parentRect != nullptr) {
                std::array<Engine::Vector3, 4> corners;
                parentRect->GetWorldCorners(corners);
                if (parentIsAnchor) {
                    rect->SetPosition(parentRect->Position());
                    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
                } else {
                    rect->SetPosition(corners[2]);
                }
                Engine::Vector2 anchored = rect->AnchoredPosition();
                anchored.y = std::max(anchored.y, -(CanvasHeight() - BOTTOM_MARGIN - ComputedHeight()));
                rect->SetAnchoredPosition(anchored);
            }
        }
        Show();
        Fill(item);
    }
};

}  // namespace Velmora::UI
