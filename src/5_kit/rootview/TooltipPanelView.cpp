/*
 * Wakes into a ready tooltip: it stacks a border image, an inset fill and a text under its own
 * object, then adds the toolkit's panel component beside itself and points it at the box and the
 * text. The pieces have to exist before the panel is configured, and hiding comes last.
 */
#include "5_kit/rootview/TooltipPanelView.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/TooltipPanel.h"

namespace Velmora::RootView {

using Widgets::Palette;

void TooltipPanelView::Awake() {
    using B = Widgets::WidgetKit;
    Engine::GameObject& box = B::Centred(gameObject(), "Content", {0, 0});
    auto& border = box.AddComponent<Engine::UIImage>();
    border.color = Palette::BORDER;
    border.raycastTarget = false;
    Engine::GameObject& inside = B::Fill(box, "Inside");
    // Two units less each way than the box it fills, so the border image shows as a thin rim
    // around the fill.
    static_cast<Engine::RectTransform&>(inside.transform()).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    // The panel colour is used fully opaque, whatever alpha the palette gives it.
    fill.color = {Palette::PANEL.r, Palette::PANEL.g, Palette::PANEL.b, 1.0f};
    fill.raycastTarget = false;
    Engine::UIText& text = B::CentredText(box, "Text", {0, 0}, {0, 0}, B::SMALL_SIZE, Palette::TEXT,
                                          Engine::TextAlignment::Left);
    text.raycastTarget = false;

    auto& panel = gameObject().AddComponent<UI::TooltipPanel>();
    // A second panel (a scene's own) gives way to this one as soon as it wakes.
    if (gameObject().IsBeingDestroyed()) return;
    panel.ForceStayActive = true;
    panel.fitMaxWidth = TEXT_MAX_WIDTH;
    panel.fitPadding = {10.0f, 6.0f};
    panel.content = &box;
    panel.infoText = &text;
    panel.InstantHide(false, false);
}

void TooltipPanelView::Register() {
    Engine::ComponentRegistry::Register<TooltipPanelView>("TooltipPanelView");
}

}  // namespace Velmora::RootView
