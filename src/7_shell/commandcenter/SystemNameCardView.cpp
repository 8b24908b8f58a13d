#include "7_shell/commandcenter/SystemNameCardView.h"

#include "7_shell/commandcenter/CommandCenterController.h"

#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/DeviceText.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/exploration/view/SystemPOIVis.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <string>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

constexpr Engine::Vector2 CARD_SIZE{400, 116};
constexpr float CARD_FADE = 0.25f;
// The star map's line while the map is locked: hidden, as its secondary colour faded would not
// read at the text contrast on the card over the brighter skies (a jump's swirl).
constexpr float LOCKED_ALPHA = 0.0f;

// The card's star map line goes while the star map is locked (a drop pending, the first
// expedition still ahead, the point's event under way); the bridge's row of hints fades its own.
class StarMapLineFade : public Engine::ComponentOf<StarMapLineFade> {
public:
    StarMapLineFade() = default;
    StarMapLineFade(const StarMapLineFade& _other) : ComponentOf(_other) {}

protected:
    void Update() override {
        Engine::CanvasGroup* group = gameObject().GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) return;
        const CommandCenterController* hub = CommandCenterController::Instance();
        const bool open = hub == nullptr || hub->IsToggleStarMapButtonActive();
        group->alpha = open ? 1.0f : LOCKED_ALPHA;
    }
};

// A badge at the card's top right naming the system's alert, hidden at first.
Engine::ObjectHandle<UI::UIGroupManager> AlertBadge(Engine::GameObject& _card, const std::string& _name,
                                                    const char* _key, Engine::Color _color) {
    Engine::GameObject& badge = W::Placed(_card, _name, {1, 1}, {1, 1}, {112, 26}, {-10, -10});
    UI::UIGroupManager& group = W::HiddenGroup(badge, CARD_FADE);
    Engine::GameObject& inside = W::PanelOn(badge, _color, Palette::PANEL);
    badge.GetComponent<Engine::UIImage>()->raycastTarget = false;
    inside.GetComponent<Engine::UIImage>()->raycastTarget = false;
    Engine::GameObject& label = W::Fill(inside, "Label");
    W::BoxText(label, W::SMALL_SIZE, _color, Engine::TextAlignment::Center, false).SetText(i18n::t(_key));
    return Engine::ObjectHandle<UI::UIGroupManager>(group);
}

// A small mark left of the badges: a station's square or an anomaly's diamond.
Engine::ObjectHandle<Engine::Graphic> PresenceMark(Engine::GameObject& _card, const std::string& _name,
                                                   float _right, bool _station) {
    Engine::GameObject& object = W::Placed(_card, _name, {1, 0.5f}, {1, 0.5f}, {20, 20}, {_right, -4});
    auto& shape = object.AddComponent<Dialogs::UIShape>();
    if (_station) {
        shape.AddRect({2, 2}, {16, 16}, Palette::SECONDARY);
        shape.AddRect({6, 6}, {8, 8}, Palette::WithAlpha(Palette::PANEL, 1.0f));
    } else {
        shape.AddPolygon({{10, 20}, {20, 10}, {10, 0}, {0, 10}}, Palette::WARNING);
    }
    object.SetActive(false);
    return Engine::ObjectHandle<Engine::Graphic>(shape);
}

}  // namespace

Engine::ObjectHandle<Exploration::SystemPOIVis> BuildSystemNameCard(Engine::GameObject& _systemUI) {
    // High in the sky between the ship's status panel and the resources, clear of the status
    // panel's dock lists (open at a shop), the officers' heads and the point's action buttons.
    Engine::GameObject& card = W::Placed(_systemUI, "NameCard", {0, 1}, {0, 1}, CARD_SIZE, {380, -64});
    UI::UIGroupManager& group = W::HiddenGroup(card, CARD_FADE);
    // The card's ground, the first image of the card: the alert tints it.
    auto& ground = card.AddComponent<Engine::UIImage>();
    ground.color = Palette::PANEL;
    ground.raycastTarget = false;
    auto& vis = card.AddComponent<Exploration::SystemPOIVis>();
    vis.uiGroupManager = Engine::ObjectHandle<UI::UIGroupManager>(group);

    Engine::GameObject& frame = W::Fill(card, "Frame");
    auto& border = frame.AddComponent<Dialogs::UIShape>();
    border.AddRect({0, 0}, {CARD_SIZE.x, 1}, Palette::BORDER);
    border.AddRect({0, CARD_SIZE.y - 1}, {CARD_SIZE.x, 1}, Palette::BORDER);
    border.AddRect({0, 0}, {1, CARD_SIZE.y}, Palette::BORDER);
    border.AddRect({CARD_SIZE.x - 1, 0}, {1, CARD_SIZE.y}, Palette::BORDER);

    Engine::GameObject& name = W::Placed(card, "Name", {0, 1}, {0, 1}, {240, 30}, {12, -8});
    vis.poiNameText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(name, 22.0f, Palette::TEXT, Engine::TextAlignment::Left, false));
    Engine::GameObject& type = W::Placed(card, "Type", {0, 1}, {0, 1}, {300, 20}, {12, -40});
    vis.poiTypeText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(type, W::SMALL_SIZE, Palette::ACCENT, Engine::TextAlignment::Left, false));
    Engine::GameObject& imperial = W::Placed(card, "ImperialName", {0, 1}, {0, 1}, {320, 20}, {12, -60});
    vis.poiImperialNameText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(imperial, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::Left, false));
    imperial.SetActive(false);
    Engine::GameObject& hint = W::Placed(card, "Hint", {0, 0}, {0, 0}, {376, 24}, {12, 6});
    // The key or the pad's button that opens the star map, for the device in use.
    Widgets::DeviceText::Attach(W::BoxText(hint, W::SMALL_SIZE, Palette::SECONDARY),
                                "velx.ui.topHud.leaveSystem.hint");
    hint.AddComponent<Engine::CanvasGroup>();
    hint.AddComponent<StarMapLineFade>();

    vis.stationPresence = PresenceMark(card, "StationPresence", -12, true);
    vis.anomalyPresence = PresenceMark(card, "AnomalyPresence", -40, false);
    vis.suspiciousPanel =
        AlertBadge(card, "SuspiciousPanel", "velx.navigation.alert.suspicious", Palette::WARNING);
    vis.hostilePanel = AlertBadge(card, "HostilePanel", "velx.navigation.alert.hostile", Palette::ENEMY);
    return Engine::ObjectHandle<Exploration::SystemPOIVis>(vis);
}

}  // namespace Velmora::CommandCenter
