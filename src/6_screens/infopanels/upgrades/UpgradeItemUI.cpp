/*
 * Draws one upgrade as a row that can be selected and handles buying its next level. Create builds
 * the parts, and AttachTo then ties them to an item and its model and must run before the row
 * shows anything of use. Changes of the scrap or of the model's levels come back through one
 * refresh, which recomputes price, button and pips in UpdateState and, on a selected row,
 * announces the row again. The row does not select itself: it raises events, and the screen that
 * listens answers with Select or DeSelect. A purchase takes the scrap first, then raises the
 * level, then asks for a save.
 */
#include "6_screens/infopanels/upgrades/UpgradeItemUI.h"

#include "6_screens/infopanels/upgrades/UpgradeLevelItemUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/ResourceType.h"
#include "6_screens/fight/hud/ResourcesUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"

#include <string>

namespace Velmora::InfoPanels {

using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// Consoles count as touch here too, so on both kinds of platform hovering selects nothing and the
// pulse of the next pip starts with the selection.
bool Touch() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

Engine::Color Primary(float _alpha) {
    return Palette::WithAlpha(Palette::Colors().PrimaryColor(), _alpha);
}
Engine::Color Neutral(float _alpha) {
    return Palette::WithAlpha(Palette::Colors().DefaultNeutral(), _alpha);
}

// The tween keeps the bare image pointer and writes through it on later frames, so whoever starts
// one has to kill it before the image goes away.
Engine::TweenHandle ColorTo(Engine::UIImage* _image, Engine::Color _end, float _duration) {
    return Engine::Tweens::To([_image] { return _image->color; },
                              [_image](Engine::Color _c) { _image->color = _c; }, _end, _duration)
        .SetUpdate(true);
}

// Tells the widget when the pointer is on its increase button.
// A click on it while it is off (the player cannot pay) still makes the scrap counter glow.
class IncreaseButtonHover : public Engine::ComponentOf<IncreaseButtonHover>,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler,
                            public Engine::IPointerClickHandler {
public:
    IncreaseButtonHover() = default;
    // The widget pointer is left out of the copy and falls back to its null initialiser, so a
    // copied component ignores the pointer until it is given a widget.
    IncreaseButtonHover(const IncreaseButtonHover& _other) : ComponentOf(_other) {}
    UpgradeItemUI* widget = nullptr;
    void OnPointerEnter(Engine::PointerEventData&) override {
        if (widget != nullptr) widget->OnNextLevelHovered(true);
    }
    void OnPointerExit(Engine::PointerEventData&) override {
        if (widget != nullptr) widget->OnNextLevelHovered(false);
    }
    void OnPointerClick(Engine::PointerEventData&) override {
        // The button sits on the same object as this component, and its interactable flag is the
        // one UpdateState sets. While the flag is on, the button's own onClick leads to the
        // purchase, so this handler stays out of it.
        const Engine::Button* button = gameObject().GetComponent<Engine::Button>();
        if (widget != nullptr && button != nullptr && !button->interactable) widget->RunResourceWarning();
    }
};

}  // namespace

UpgradeItemUI::~UpgradeItemUI() = default;

// Builds the parts with no item behind them; price, pips and button state come with AttachTo. The
// returned component belongs to the object created under the parent, so destroying that object
// ends the row.
UpgradeItemUI& UpgradeItemUI::Create(Engine::GameObject& _parent) {
    // The "(Clone)" ending matters: the screen looks for it in the name and puts the upgrade's
    // title in its place.
    Engine::GameObject& root =
        WidgetKit::Rect(_parent, "UpgradeItemUI(Clone)", {0, 1}, {0, 1}, {WIDTH, HEIGHT}, {}, {0, 1});
    auto& widget = root.AddComponent<UpgradeItemUI>();
    widget.background = &WidgetKit::Image(root, Neutral(0.25f), true);
    widget.pico = &WidgetKit::Image(WidgetKit::TopLeft(root, "Pico", {0, 0}, {4, HEIGHT}), Neutral(0.0f));
    widget.upgradeTitle = &WidgetKit::Label(root, "Title", {12, 8}, {216, 20}, 14.0f, Palette::TEXT,
                                            Engine::TextAlignment::Left);
    widget.upgradeTitle->EditSettings().bold = true;
    // The price beside the increase button, under the title.
    widget.upgradeCost = &WidgetKit::Label(root, "Cost", {132, 38}, {56, 20}, 14.0f, Palette::TEXT,
                                           Engine::TextAlignment::Right);
    // Pips are placed 20 apart, so the width of 120 has room for six of them.
    Engine::GameObject& holder = WidgetKit::TopLeft(root, "UpgradeLevelItemHolder", {8, 38}, {120, 20});
    widget.upgradeLevelItemHolder = &holder;
    // The increase button, at the bottom right; "max" in its place at the maximum.
    Engine::GameObject& button = WidgetKit::TopLeft(root, "IncreaseLevelButton", {196, 32}, {32, 26});
    WidgetKit::Image(button, Palette::ACCENT, true);
    WidgetKit::Image(WidgetKit::Fill(button, "Inside", 1.0f), Palette::WithAlpha(Palette::PANEL, 1.0f));
    // A 14 by 2 bar and a 2 by 14 post cross at the button's centre and form the plus sign.
    WidgetKit::Image(WidgetKit::Rect(button, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 2}), Palette::TEXT);
    WidgetKit::Image(WidgetKit::Rect(button, "Post", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 14}), Palette::TEXT);
    widget.increaseLevelButton = &button.AddComponent<Engine::Button>();
    button.AddComponent<IncreaseButtonHover>().widget = &widget;
    Engine::GameObject& max = WidgetKit::TopLeft(root, "MaxReached", {192, 36}, {36, 20});
    // In the text colour: the accent blue is too faint on a chosen row's lighter background.
    WidgetKit::Text(max, i18n::t("velx.upgrade.maxreached"), 14.0f, Palette::TEXT,
                    Engine::TextAlignment::Right);
    // Starts hidden because it shares its place with the increase button; UpdateState shows one or
    // the other.
    max.SetActive(false);
    widget.maxReached = &max;
    return widget;
}

// The subscribed callbacks hold this widget's address. They are dropped before a new item is
// attached, so that the old model no longer refreshes the row, and again when the row is
// destroyed.
void UpgradeItemUI::DropListeners() {
    scrapChanged.Reset();
    levelUpgraded.Reset();
    buttonClicked.Reset();
    pipSubscriptions.clear();
}

// Can be called again to show another item: old listeners and pips go first, then the new ones are
// made. The item and the model are kept as plain pointers, so both have to outlive the row or its
// next AttachTo.
void UpgradeItemUI::AttachTo(PlayerStatus::UpgradeItem& _item, PlayerStatus::UpgradeModel& _model) {
    DropListeners();
    upgradeItem = &_item;
    upgradeModel = &_model;
    // -2 is neither a price nor the -1 of the maximum, so the UpdateState call below is sure to
    // write the cost tag, even when the new item has the same price as the old one.
    shownPrice = -2;
    if (upgradeLevelItemHolder != nullptr)
        while (upgradeLevelItemHolder->ChildCount() > 0)
            Engine::EngineObject::DestroyImmediate(*upgradeLevelItemHolder->GetChild(0));
    // These pointers led to the pips just destroyed, and UpdateState walks the list, so it has to
    // be emptied before that.
    pips.clear();
    for (int index = 0; upgradeLevelItemHolder != nullptr && index < _item.MaxLevel(); ++index) {
        UpgradeLevelItemUI& pip = UpgradeLevelItemUI::Create(*upgradeLevelItemHolder, index);
        // The pip with index 0 is flagged as the first, which gives it the warning colour while it
        // is not bought.
        pip.AttachTo(index, _item, _model, index == 0);
        pipSubscriptions.push_back(
            pip.OnLevelItemHovered.Subscribe([this](int _index) { OnLevelHoveredCb(_index); }));
        pips.push_back(&pip);
    }
    // Runs after the pips are made so that it can reset them, and it also subscribes to the
    // increase button again, since DropListeners has let go of it.
    UpdateState();
    if (upgradeTitle != nullptr)
        upgradeTitle->SetText(PlayerStatus::UpgradeItem::GetUpgradeTitle(_item.Type()));
    if (background != nullptr) background->color = Neutral(0.25f);
    if (pico != nullptr) pico->color = Neutral(0.0f);
    // The order counts: UpdateState stops the pulse on the pips, so on a selected row
    // OnNextLevelHovered has to come after it to start the pulse on the pip that is now next. The
    // last event lets the screen rewrite its texts about the current level.
    auto refresh = [this] {
        UpdateState();
        if (!selected) return;
        OnNextLevelHovered(true);
        OnUpgradeItemHovered.Raise(this);
    };
    // The row refreshes on a scrap change because the same price can become affordable, or stop
    // being so, without its level changing.
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        scrapChanged = player->OnScrapChanged.Subscribe([refresh](int, int) { refresh(); });
    // The upgraded item is ignored, so raising another upgrade of the same model refreshes this
    // row as well.
    levelUpgraded = _model.OnLevelUpgraded().Subscribe([refresh](PlayerStatus::UpgradeItem&) { refresh(); });
}

// Gives -1 in three cases: no item attached, the maximum reached, or no configuration loaded.
// Callers take a negative value as nothing to buy.
int UpgradeItemUI::NextPrice() const {
    if (upgradeItem == nullptr || upgradeItem->CurrentLevel() >= upgradeItem->MaxLevel()) return -1;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->UpgradeConfiguration().GetUpgradePrice(*upgradeItem)
                                    : -1;
}

bool UpgradeItemUI::CanAffordNext() const {
    const int price = NextPrice();
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    // The sign is tested first so that the -1 of NextPrice does not reach CanPayScrap as if it
    // were an amount.
    return price >= 0 && player != nullptr && player->CanPayScrap(price);
}

// Pip indices start at 0 while levels count what is bought, so the current level is also the index
// of the next pip. At level 2 of 5, pips 0 and 1 are bought and pips[2] is returned; at level 5
// there is none.
UpgradeLevelItemUI* UpgradeItemUI::NextPip() const {
    if (upgradeItem == nullptr) return nullptr;
    const int level = upgradeItem->CurrentLevel();
    return level >= 0 && level < upgradeItem->MaxLevel() && level < static_cast<int>(pips.size())
               ? pips[level]
               : nullptr;
}

// Recomputes the row from the item, the configuration and the player's scrap, and keeps only the
// last price written. It can be called as often as needed, but it ends the pulse on the pips, so a
// caller that wants the pulse has to start it again.
void UpgradeItemUI::UpdateState() {
    if (upgradeItem == nullptr) return;
    const int current = upgradeItem->CurrentLevel();
    const int maximum = upgradeItem->MaxLevel();
    // A level above the configured maximum is reported and then treated like the maximum, because
    // the test below uses >= and not equality.
    if (current > maximum) {
        Engine::PlatformLog::Assert(
            "Trying to upgrade " + std::to_string(static_cast<int>(upgradeItem->Type())) + " to level " +
            std::to_string(current) + " but maximum is " + std::to_string(maximum) + " in configuration");
    }
    const bool atMax = current >= maximum;
    const int price = atMax ? -1 : NextPrice();
    const bool affordable = !atMax && CanAffordNext();
    if (maxReached != nullptr) maxReached->SetActive(atMax);
    if (increaseLevelButton != nullptr) {
        increaseLevelButton->gameObject().SetActive(!atMax);
        // Switching the button off does not hide it: it stays in view so that a click on it can
        // still set off the scrap warning.
        increaseLevelButton->interactable = affordable;
        // Held once: the scrap changes call this every time.
        if (!buttonClicked.Active())
            buttonClicked = increaseLevelButton->onClick.Subscribe([this] { OnIncreaseButtonClicked(); });
    }
    // The tag is written only when the price changes, so following the scrap writes nothing.
    if (upgradeCost != nullptr && price != shownPrice) {
        shownPrice = price;
        upgradeCost->SetText(atMax ? std::string("-") : std::to_string(price));
    }
    // After a purchase the pulse belongs to another pip, so the whole list is reset instead of
    // looking for the one that was pulsing.
    for (UpgradeLevelItemUI* pip : pips) pip->HideNext();
}

// Does nothing when there is no item, when the maximum is reached or when the scrap is enough, so
// callers need not check first. The counters are held by a handle and asked for at the moment of
// use; without them there is no glow.
void UpgradeItemUI::RunResourceWarning() {
    if (upgradeItem == nullptr || upgradeItem->IsAtMaxLevel() || CanAffordNext()) return;
    if (Fight::ResourcesUI* counters = resources.Get())
        counters->GlowResource(Fight::ResourceType::Scrap, Palette::Colors().WarningColor());
}

// Payment and upgrade go together: the level is raised only once TryPayScrap has agreed, and a
// refusal leaves it as it was.
bool UpgradeItemUI::TryUpgrade() {
    if (upgradeItem == nullptr || upgradeModel == nullptr) return false;
    const int price = NextPrice();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // The tests run from left to right, so TryPayScrap, which takes the scrap, is reached only
    // with a price of 0 or more and an existing player.
    if (price < 0 || player == nullptr || !player->TryPayScrap(price, Outcomes::OutcomeContext::Upgrade)) {
        Engine::PlatformLog::Assert("Trying to buy something too expensive !");
        return false;
    }
    upgradeModel->ApplyOneUpgrade(upgradeItem->Type());
    // The save is asked for after both the payment and the new level, so that neither is recorded
    // without the other.
    GameState::ScheduleSave();
    // On touch platforms the screen answers this event by selecting the row again, which brings
    // its current level text up to date after the purchase.
    OnUpgradeItemClicked.Raise(*this);
    return true;
}

// The two steps exclude each other: the warning needs a price the player cannot pay, the purchase
// one that he can. At the maximum neither happens, and TryUpgrade is not called just to report a
// failure.
void UpgradeItemUI::OnIncreaseButtonClicked() {
    RunResourceWarning();
    if (CanAffordNext()) TryUpgrade();
}

void UpgradeItemUI::OnNextLevelHovered(bool _entered) {
    UpgradeLevelItemUI* next = NextPip();
    // At the maximum there is no next pip, so entering falls through to the same event as leaving,
    // and the screen goes back to the selected upgrade.
    if (_entered && next != nullptr) {
        OnUpgradeItemNextLevelButtonHovered.Raise(this, -1);
        next->ShowNext();
        return;
    }
    if (next != nullptr) next->HideNext();
    OnUpgradeItemNextLevelButtonHovered.Raise(nullptr, -1);
}

// A pip sends -1 when the pointer leaves it. That cannot be passed on with this widget, because a
// widget with -1 means its next level; the event therefore carries no widget.
void UpgradeItemUI::OnLevelHoveredCb(int _index) {
    if (_index < 0)
        OnUpgradeItemNextLevelButtonHovered.Raise(nullptr, -1);
    else
        OnUpgradeItemNextLevelButtonHovered.Raise(this, _index);
}

// Shows the selected look and raises no selection event, so the screen can call it while handling
// one without a loop.
void UpgradeItemUI::Select() {
    selected = true;
    // The running fade is stopped first, or two sequences would write the same colours at once.
    if (animation.IsActive()) animation.Kill();
    if (background != nullptr && pico != nullptr) {
        animation = Engine::Tweens::Sequence();
        animation.Append(ColorTo(background, Touch() ? Primary(0.33f) : Neutral(0.33f), 0.15f))
            .Join(ColorTo(pico, Neutral(1.0f), 0.15f));
        animation.SetUpdate(true);
    }
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
    // Without hover there is no pointing at the increase button, so on touch platforms the
    // selection itself starts the pulse; DeSelect ends it again.
    if (Touch())
        if (UpgradeLevelItemUI* next = NextPip()) next->ShowNext();
}

// Fades back to the colours AttachTo sets, 0.25 for the background and fully clear for the side
// bar, from wherever an interrupted Select left them.
void UpgradeItemUI::DeSelect() {
    selected = false;
    if (animation.IsActive()) animation.Kill();
    if (background != nullptr && pico != nullptr) {
        animation = Engine::Tweens::Sequence();
        animation.Append(ColorTo(background, Neutral(0.25f), 0.25f))
            .Join(ColorTo(pico, Neutral(0.0f), 0.15f));
        animation.SetUpdate(true);
    }
    if (Touch())
        if (UpgradeLevelItemUI* next = NextPip()) next->HideNext();
}

void UpgradeItemUI::OnPointerEnter(Engine::PointerEventData&) {
    if (!Touch()) OnUpgradeItemHovered.Raise(this);
}

// The empty widget tells the screen to drop its selection and hide the info area.
void UpgradeItemUI::OnPointerExit(Engine::PointerEventData&) {
    if (!Touch()) OnUpgradeItemHovered.Raise(nullptr);
}

// Raised on every platform; it is the screen that limits its answer to touch.
void UpgradeItemUI::OnPointerDown(Engine::PointerEventData&) {
    OnUpgradeItemClicked.Raise(*this);
}

void UpgradeItemUI::OnSelect(Engine::BaseEventData&) {
    OnUpgradeItemClicked.Raise(*this);
}

// Lets a long press begin only when the purchase it ends with could be paid at that moment.
bool UpgradeItemUI::ValidateLongPressStart(Engine::PointerEventData&) {
    return Touch() && upgradeItem != nullptr && !upgradeItem->IsAtMaxLevel() && CanAffordNext();
}

void UpgradeItemUI::OnPointerLongPressStart(Engine::PointerEventData&) {
    UI::MouseFeedback* feedback = UI::MouseFeedback::Instance();
    if (feedback == nullptr) return;
    const bool open = Touch() && upgradeItem != nullptr && !upgradeItem->IsAtMaxLevel();
    feedback->SetLongPressActionText(open ? i18n::t("upgrade.action") : std::string());
}

// TryUpgrade checks the price and the scrap itself, so a change during the press ends in a
// reported refusal and not in an unpaid level.
void UpgradeItemUI::OnPointerLongPressEnd(Engine::PointerEventData&) {
    RunResourceWarning();
    TryUpgrade();
}

// The fade writes to images of this row and the listeners call into it, so both have to end with
// it.
void UpgradeItemUI::OnDestroy() {
    DropListeners();
    if (animation.IsActive()) animation.Kill();
}

}  // namespace Velmora::InfoPanels
