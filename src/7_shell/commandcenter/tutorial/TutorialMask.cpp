#include "7_shell/commandcenter/tutorial/TutorialMask.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"

namespace Velmora::Tutorial {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;

// Wide enough to reach past any edge of the reference canvas from anywhere on it.
constexpr float kShadeReach = 4000.0f;

void MaskPiece(Engine::GameObject& _parent, const char* _name, Engine::Vector2 _anchorMin,
               Engine::Vector2 _anchorMax, Engine::Vector2 _pivot, Engine::Vector2 _size,
               Engine::Color _color) {
    Engine::GameObject& piece = _parent.CreateChild(_name);
    auto& rect = piece.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin(_anchorMin);
    rect.SetAnchorMax(_anchorMax);
    rect.SetPivot(_pivot);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = piece.AddComponent<Engine::UIImage>();
    image.color = _color;
    image.raycastTarget = false;
}

}  // namespace

void TutorialMask::Awake() {
    if (!built) {
        built = true;
        Engine::GameObject& root = gameObject();
        const Engine::Color shade = Palette::WithAlpha(Palette::SPACE, SHADE_ALPHA);
        // Above and below reach sideways over the corners; left and right span the rectangle's height.
        MaskPiece(root, "ShadeTop", {0, 1}, {1, 1}, {0.5f, 0}, {kShadeReach * 2, kShadeReach}, shade);
        MaskPiece(root, "ShadeBottom", {0, 0}, {1, 0}, {0.5f, 1}, {kShadeReach * 2, kShadeReach}, shade);
        MaskPiece(root, "ShadeLeft", {0, 0}, {0, 1}, {1, 0.5f}, {kShadeReach, 0}, shade);
        MaskPiece(root, "ShadeRight", {1, 0}, {1, 1}, {0, 0.5f}, {kShadeReach, 0}, shade);
        MaskPiece(root, "FrameTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, FRAME_WIDTH}, Palette::ACCENT);
        MaskPiece(root, "FrameBottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, FRAME_WIDTH}, Palette::ACCENT);
        MaskPiece(root, "FrameLeft", {0, 0}, {0, 1}, {0, 0.5f}, {FRAME_WIDTH, 0}, Palette::ACCENT);
        MaskPiece(root, "FrameRight", {1, 0}, {1, 1}, {1, 0.5f}, {FRAME_WIDTH, 0}, Palette::ACCENT);
    }
    // Hidden by its controller: a mask may first wake in the middle of the show that activates it.
    UI::UIGroupManager::Awake();
}

}  // namespace Velmora::Tutorial
