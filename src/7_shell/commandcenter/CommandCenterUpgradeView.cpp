// The command centre's battleship upgrade screen: built over the HUD with the system view's
// button that opens it, attached to the player battleship's upgrades, and toggled for the system
// view through the hub's system-view mode (SystemViewMode).

#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/infopanels/upgrades/UpgradeUI.h"

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// Opens or closes the upgrade screen from the keyboard (X) or the pad (right trigger) while the
// system view's upgrade button shows.
class UpgradeButtonInput : public Engine::ComponentOf<UpgradeButtonInput> {
public:
    UpgradeButtonInput() = default;
    UpgradeButtonInput(const UpgradeButtonInput& _other) : ComponentOf(_other) {}

protected:
    void Update() override {
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        if (!UI::InputManager::Pressed("RightShoulder2")) return;
        if (Exploration::SystemViewController* view = Exploration::SystemViewController::Instance())
            view->OnUpgradeButtonFromInput();
    }
};

}  // namespace

void CommandCenterView::BuildUpgradeView(Engine::GameObject& _hud, Engine::GameObject& _systemUI) {
    // The system view's button, at the bottom right left of the system map's button and of a
    // point's actions card, which take the corner in turn.
    Engine::GameObject& button =
        W::Placed(_systemUI, "UpgradeButton", {1, 0}, {1, 0}, {200, BOTTOM_CONTROLS_HEIGHT},
                  {-(20.0f + POI_ACTIONS_WIDTH + 8.0f), BOTTOM_CONTROLS_Y});
    upgradeButtonGroup = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(button, 0.25f));
    auto& border = button.AddComponent<Engine::UIImage>();
    border.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(button, "Inside");
    W::RectOf(inside).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    Engine::GameObject& caption = W::Fill(button, "Caption");
    Widgets::ActionCaption::Attach(
        W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false),
        i18n::t("velx.upgrade.open"), "RightShoulder2");
    upgradeButtonClicked = button.AddComponent<Engine::Button>().onClick.Subscribe([] {
        if (Exploration::SystemViewController* view = Exploration::SystemViewController::Instance())
            view->OnUpgradeButtonClick();
    });
    // The input sits on the system view's group, which stays active while the button fades.
    _systemUI.AddComponent<UpgradeButtonInput>();

    InfoPanels::UpgradeUI& screen = InfoPanels::UpgradeUI::Create(_hud);
    screen.resources = Engine::ObjectHandle<Fight::ResourcesUI>(ResourcesUI());
    screen.closeRequest = [] {
        if (CommandCenterView* view = Instance()) view->ToggleUpgradeView();
    };
    screen.menuIsOpen = [] { return Root::RootScene::MenuIsOpen(); };
    upgradeUI = Engine::ObjectHandle<InfoPanels::UpgradeUI>(screen);
}

InfoPanels::UpgradeUI* CommandCenterView::UpgradeUI() const {
    return upgradeUI.Get();
}

void CommandCenterView::AttachUpgradeViewToPlayer() {
    InfoPanels::UpgradeUI* screen = upgradeUI.Get();
    std::shared_ptr<PlayerStatus::BattleshipState> ship = RunState::PlayerBattleship();
    if (screen == nullptr || ship == nullptr || ship->UpgradeModel() == nullptr) return;
    if (upgradeShip.lock() == ship) return;
    upgradeShip = ship;
    screen->AttachTo(*ship->UpgradeModel());
}

void CommandCenterView::ToggleUpgradeView(Callback _onClosed) {
    AttachUpgradeViewToPlayer();
    if (InfoPanels::UpgradeUI* screen = upgradeUI.Get()) screen->Toggle(std::move(_onClosed));
}

void CommandCenterView::HideUpgradeView() {
    if (InfoPanels::UpgradeUI* screen = upgradeUI.Get()) screen->Hide();
}

}  // namespace Velmora::CommandCenter
