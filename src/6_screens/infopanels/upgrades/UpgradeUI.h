#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"

#include <functional>
#include <vector>

namespace Velmora::Engine {
class Button;
class CanvasGroup;
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {
class ResourcesUI;
}

namespace Velmora::PlayerStatus {
class UpgradeModel;
enum class UpgradeType;
}  // namespace Velmora::PlayerStatus

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::InfoPanels {

class UpgradeItemUI;

// The battleship upgrade screen of the command centre: every upgrade of the player's battleship
// in four columns (squadrons, weapons, hull, systems), each a widget with its next price and
// pips, and an information panel with the selected upgrade's description, current and next
// level. It is built once from the battleship's upgrade model and then only refreshed. The
// arrows, the pad's cross or stick pick a widget, Return or A buys its next level, Escape or B
// closes the screen.
class UpgradeUI : public Engine::ComponentOf<UpgradeUI>, public UI::IAndroidBackButtonListener {
public:
    using Callback = std::function<void()>;
    // Where the first widget of a column stands under its heading, and the gap between widgets.
    static constexpr float FIRST_WIDGET_Y = 32.0f;
    static constexpr float WIDGET_SPACING = 8.0f;

    UpgradeUI() = default;
    // A copy has no parts and shows no model.
    UpgradeUI(const UpgradeUI& _other) : ComponentOf(_other) {}
    ~UpgradeUI() override;

    Engine::GameObject* upgradeItemHolder = nullptr;
    Engine::GameObject* squadronItemHolder = nullptr;
    Engine::GameObject* weaponsItemHolder = nullptr;
    Engine::GameObject* hullItemHolder = nullptr;
    Engine::GameObject* subsystemsItemHolder = nullptr;
    UI::UIGroupManager* group = nullptr;
    UI::UIGroupManager* upgradeInfo = nullptr;
    Engine::UIText* upgradeInfoText = nullptr;
    Engine::UIText* upgradeInfoCurrentLevelTitleText = nullptr;
    Engine::UIText* upgradeInfoCurrentLevelText = nullptr;
    Engine::CanvasGroup* upgradeInfoNextLevel = nullptr;
    Engine::GameObject* upgradeInfoNextLevelBorder = nullptr;
    Engine::UIText* upgradeInfoNextLevelTitleText = nullptr;
    Engine::UIText* upgradeInfoNextLevelText = nullptr;
    Engine::UIText* upgradeInfoNextLevelPriceText = nullptr;
    Engine::GameObject* notEnoughScrap = nullptr;
    Engine::Button* upgradeButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::ObjectHandle<Fight::ResourcesUI> resources;
    // What the back button and the close control ask for (the command centre's toggle); without
    // it they toggle the screen.
    Callback closeRequest;
    // Whether the game's own menu is over the screen (its keys are then not the screen's).
    std::function<bool()> menuIsOpen;

    // Draws the screen over `_parent` (the hub's HUD canvas), hidden.
    static UpgradeUI& Create(Engine::GameObject& _parent);
    // The holder of a type's column; none for a type without one.
    Engine::GameObject* ColumnOf(PlayerStatus::UpgradeType _type) const;

    void AttachTo(PlayerStatus::UpgradeModel& _model);
    void Toggle(Callback _callback);
    void Hide();
    bool IsShown() const;
    void OnUpgradeButtonClicked();

    // The widgets in creation order, and the selected one.
    const std::vector<UpgradeItemUI*>& Widgets() const { return upgradeItemUIList; }
    UpgradeItemUI* Selected() const { return upgradeItemUI; }
    void SelectUpgradeItem(UpgradeItemUI* _widget);
    void ShowUpgradeData(UpgradeItemUI* _widget, int _index);

    // IAndroidBackButtonListener
    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshNextLevel(UpgradeItemUI* _widget);
    void RefreshUpgradeButton();
    void RequestClose();
    // Moves the selection by `_step` widgets within its column, or to the next column.
    void MoveSelection(int _step, bool _acrossColumns);

    PlayerStatus::UpgradeModel* upgradeModel = nullptr;
    std::vector<UpgradeItemUI*> upgradeItemUIList;
    std::vector<Engine::Subscription> widgetSubscriptions;
    Engine::Subscription scrapChanged;
    Engine::Subscription groupHidden;
    std::vector<Callback> pendingCallbacks;
    Engine::Subscription closeClicked;
    Engine::Subscription buyClicked;
    Engine::SequenceHandle selectedTween;
    UpgradeItemUI* upgradeItemUI = nullptr;
    bool backRegistered = false;
    int openedFrame = -1;
};

}  // namespace Velmora::InfoPanels
