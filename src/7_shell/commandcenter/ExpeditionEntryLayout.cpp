/*
 * Adds the expedition card to the system view's point actions and keeps its labels equal to the
 * texts of a hidden summary. The summary holds the state and the start action; the card polls it
 * in Update and copies what changed. The button and the "Action1" input both end in StartFromCard,
 * which checks that a start is allowed before passing the click on. Once linked, the system view
 * holds handles to both the card and the summary.
 */
#include "7_shell/commandcenter/ExpeditionEntryLayout.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/navigation/view/ExpeditionInfo.h"

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// The expedition's card among the point's actions. Navigation::ExpeditionInfo keeps the summary
// (on a child that is never drawn: it lays itself out for the star map); the card shows its texts
// and starts the officer's choice on its button or on "Action1" (F, the gamepad's X).
class ExpeditionEntryCard : public Engine::ComponentOf<ExpeditionEntryCard> {
public:
    Engine::ObjectHandle<Navigation::ExpeditionInfo> info;
    Engine::ObjectHandle<Engine::UIText> title, requirements, reason, start;
    Engine::ObjectHandle<Engine::GameObject> startButton;
    Engine::Subscription clicked;

    ExpeditionEntryCard() = default;
    // The base alone is copied: the handles and the button's subscription start empty, so a copy
    // neither shows nor starts anything until it is linked itself.
    ExpeditionEntryCard(const ExpeditionEntryCard& _other) : ComponentOf(_other) {}

    void StartFromCard() {
        // Both ways in pass here, so the guards hold for the button and the key alike. The main
        // scene must be Exploration, and a system view that says the user can't act blocks the
        // start; with no system view instance that second test is skipped.
        if (GameState::MainScene() != SceneName::Exploration) return;
        Exploration::SystemViewController* view = Exploration::SystemViewController::Instance();
        if (view != nullptr && !view->UserCanAct()) return;
        if (Navigation::ExpeditionInfo* summary = info.Get()) summary->StartOfficerSelectionClicked();
    }

protected:
    void Update() override {
        Navigation::ExpeditionInfo* summary = info.Get();
        if (summary == nullptr) return;
        // While the summary shows no title, its content takes the title's place and the
        // requirements are blanked, so none from an earlier point stay under it.
        Copy(title, summary->TitleShown() ? summary->Title() : summary->Content());
        Copy(requirements, summary->TitleShown() ? summary->Requirements() : Empty());
        Copy(reason, summary->ReasonShown() ? summary->Reason() : Empty());
        if (Engine::GameObject* object = startButton.Get();
            object != nullptr && object->ActiveSelf() != summary->StartButtonShown())
            object->SetActive(summary->StartButtonShown());
        if (Engine::UIText* caption = start.Get()) {
            // The caption's text belongs to ActionCaption, which is why its colour alone is
            // changed here.
            const Engine::Color color =
                summary->StartButtonInteractable() ? Palette::TEXT : Palette::SECONDARY;
            if (caption->color != color) caption->color = color;
        }
        // The labels are refreshed before this test, so they stay current while a menu is open or
        // inputs are off; just the key is ignored then.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        if (UI::InputManager::Pressed("Action1")) StartFromCard();
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    // Compares first because Update repeats these calls; equal text leaves the label untouched.
    static void Copy(const Engine::ObjectHandle<Engine::UIText>& _label, const std::string& _text) {
        if (Engine::UIText* label = _label.Get(); label != nullptr && label->Text() != _text)
            label->SetText(_text);
    }
};

Engine::UIText& CardLabel(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                          Engine::Vector2 _size, float _textSize, Engine::Color _color) {
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    return W::BoxText(object, _textSize, _color, Engine::TextAlignment::TopLeft, true);
}

}  // namespace

void LinkExpeditionEntry(Exploration::SystemViewController& _systemView) {
    UI::UIGroupManager* actions = _systemView.poiActionbuttons.Get();
    // A set expeditionInfo means the card is already linked, so a second call adds nothing.
    // Without the action group the handle stays empty, and a later call can still make the link.
    if (actions == nullptr || _systemView.expeditionInfo) return;
    Engine::GameObject& card = W::Fill(actions->gameObject(), "ExpeditionPanel");
    Engine::GameObject& inside = W::PanelOn(card);
    auto& entry = card.AddComponent<ExpeditionEntryCard>();
    Engine::GameObject& summary = card.CreateChild("ExpeditionInfo");
    // Switched off before the component is added and left so; the card reads the summary through
    // its handle.
    summary.SetActive(false);
    auto& info = summary.AddComponent<Navigation::ExpeditionInfo>();
    entry.info = Engine::ObjectHandle<Navigation::ExpeditionInfo>(info);
    entry.title = Engine::ObjectHandle<Engine::UIText>(
        CardLabel(inside, "Title", {16, 10}, {348, 26}, W::BODY_SIZE, Palette::TEXT));
    entry.requirements = Engine::ObjectHandle<Engine::UIText>(
        CardLabel(inside, "Requirements", {16, 38}, {348, 40}, W::SMALL_SIZE, Palette::SECONDARY));
    // The reason runs from 16 to 176 and the button from 184 to 364, where the labels above also
    // end (16 + 348), so the two share a row without touching.
    entry.reason = Engine::ObjectHandle<Engine::UIText>(
        CardLabel(inside, "Reason", {16, 84}, {160, 32}, W::SMALL_SIZE, Palette::WARNING));
    // Wide enough for its caption and the key or pad button after it ("Choose an officer  X").
    Engine::GameObject& button =
        W::Placed(inside, "StartOfficerSelection", {0, 1}, {0, 1}, {180, 32}, {184, -80});
    auto& border = button.AddComponent<Engine::UIImage>();
    border.color = Palette::ACCENT;
    Engine::GameObject& fill = W::Fill(button, "Inside");
    W::RectOf(fill).SetSizeDelta({-2, -2});
    auto& fillImage = fill.AddComponent<Engine::UIImage>();
    fillImage.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fillImage.raycastTarget = false;
    auto& click = button.AddComponent<Engine::Button>();
    Engine::GameObject& caption = W::Fill(button, "Caption");
    Engine::UIText& text =
        W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false);
    Widgets::ActionCaption::Attach(text, i18n::t("velx.expedition.start"), "Action1");
    entry.start = Engine::ObjectHandle<Engine::UIText>(text);
    entry.startButton = Engine::ObjectHandle<Engine::GameObject>(button);
    // The callback holds a handle, not a reference, so a click that comes after the card is gone
    // does nothing.
    Engine::ObjectHandle<ExpeditionEntryCard> handle(entry);
    entry.clicked = click.onClick.Subscribe([handle] {
        if (ExpeditionEntryCard* owner = handle.Get()) owner->StartFromCard();
    });
    card.SetActive(false);
    _systemView.expeditionPanel = Engine::ObjectHandle<Engine::GameObject>(card);
    _systemView.expeditionInfo = Engine::ObjectHandle<Navigation::ExpeditionInfo>(info);
}

}  // namespace Velmora::CommandCenter
