/*
 * Shows a battleship's auxiliary system as a badge and reacts to pointer, touch and pad. Create
 * builds it hidden, Init hands it the system and the battleship, and Show redraws it before fading
 * it in. The input handlers lead to SetHovered, which changes the colours, the information popup
 * and, with isInCC set, the icon's spin and a panel of the host. Colour tweens live in
 * hoverSequence and turns in rotationSequence; each is killed before it is replaced. Start fetches
 * the popup and the overlay from the host, and until then hovering works without them.
 */
#include "6_screens/infopanels/MutatorUI.h"

#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/InfoSubject.h"
#include "6_screens/infopanels/ModifierIconSprites.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/Colorifier.h"
#include "1_foundation/ui/IdentifiableElementExtensions.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::InfoPanels {

using Tools::PlatformOverride;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
    _color.a = _alpha;
    return _color;
}

// Separates the two ways of hovering: phones and consoles use click and selection, other platforms
// use pointer enter and exit.
bool PhoneOrConsole() {
    return PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
}

// The selection's tint over the badge, light enough to read the badge through.
constexpr float FEEDBACK_ALPHA = 0.25f;

}  // namespace

MutatorUI::~MutatorUI() = default;

MutatorUI& MutatorUI::Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                             bool _inCC) {
    Engine::GameObject& root =
        WidgetKit::Rect(_parent, std::move(_name), {1, 1}, {1, 1}, {220, 52}, _position, {1, 1});
    auto& group = root.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.15f;
    // Hidden (it is built hidden but active), the badge lets the pointer through to what the screen
    // shows in its place (the system map's list of points stands where the bridge shows it).
    group.blocksRaycasts = true;
    MutatorUI& badge = root.AddComponent<MutatorUI>();
    badge.container = &group;
    badge.isInCC = _inCC;
    WidgetKit::Image(root, Palette::BORDER, true);
    // The faction's colour fills the square behind the icon; the name and the class read on the
    // panel's dark ground.
    WidgetKit::Image(WidgetKit::Fill(root, "Panel", 1.0f), Palette::PANEL);
    // The square of 50 starts at 1 inside a badge 52 high, which leaves one unit of border around
    // it.
    badge.background =
        &WidgetKit::Image(WidgetKit::TopLeft(root, "Background", {1, 1}, {50, 50}), Palette::PANEL);
    // Starting at 6 with a size of 40, its centre falls on 26, the same point as the background's
    // 1 + 25 and the icon's pivot.
    Engine::GameObject& emitter = WidgetKit::TopLeft(root, "Emiter", {6, 6}, {40, 40});
    badge.emiter = &WidgetKit::Image(emitter, {1, 1, 1, 0.5f});
    // Pivoted on its centre, so the icon spins in place.
    Engine::GameObject& icon =
        WidgetKit::Rect(root, "Icon", {0, 1}, {0, 1}, {32, 32}, {26, -26}, {0.5f, 0.5f});
    badge.mutatorSystemIcon = &WidgetKit::Image(icon, {1, 1, 1, 1});
    // The name has an object of its own because RefreshMutator switches off the label's parent in
    // the reduced form; directly under the root, that would switch off the whole badge.
    Engine::GameObject& nameLine = WidgetKit::TopLeft(root, "NameLine", {54, 6}, {160, 20});
    badge.mutatorNameText = &WidgetKit::Label(nameLine, "Name", {0, 0}, {160, 20}, 14.0f, Palette::TEXT);
    badge.mutatorNameText->EditSettings().bold = true;
    badge.mutatorNameText->EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    badge.battleshipKlassText =
        &WidgetKit::Label(root, "Class", {54, 28}, {160, 18}, 14.0f, Palette::SECONDARY);
    badge.battleshipKlassText->EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    // The pad's selection, lit over the badge on consoles only.
    Engine::GameObject& feedback = WidgetKit::Fill(root, "SelectedFeedback");
    // Starts fully transparent; RefreshMutator gives it a colour through the Colorifier.
    WidgetKit::Image(feedback, WithAlpha(Palette::ACCENT, 0.0f));
    badge.selectedFeedback = &feedback.AddComponent<UI::Colorifier>();
    feedback.SetActive(PlatformOverride::IsConsole());
    group.InstantHide(true, false);
    return badge;
}

Engine::Color MutatorUI::FactionColor() const {
    const Fight::BattleshipDefinition* definition =
        battleship != nullptr ? battleship->BattleshipDef() : nullptr;
    // Without a battleship or a definition the neutral colour stands in.
    return definition != nullptr ? definition->GetFactionColor() : Palette::Colors().DefaultNeutral();
}

void MutatorUI::Init(const std::shared_ptr<PlayerStatus::AuxiliarySystem>& _mutator,
                     const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship) {
    mutator = _mutator;
    battleship = _battleship;
    // Redraws without showing. A null mutator returns early from the refresh and leaves the old
    // picture in place.
    RefreshMutator();
}

void MutatorUI::Show(float _delay) {
    // Picks up what has changed since Init, such as entering a fight, before the badge becomes
    // visible.
    RefreshMutator();
    if (container != nullptr) container->Show(_delay);
}

void MutatorUI::Hide() {
    if (container != nullptr) container->Hide(0.0f);
}

void MutatorUI::RefreshMutator() {
    if (mutator == nullptr) return;
    const Engine::Color faction = FactionColor();
    const Fight::BattleshipDefinition* definition =
        battleship != nullptr ? battleship->BattleshipDef() : nullptr;
    if (mutatorNameText != nullptr) {
        Engine::GameObject* line = mutatorNameText->gameObject().Parent();
        // The line is touched only when its state differs from what isReduced asks for.
        if (line != nullptr && line->ActiveSelf() == isReduced) line->SetActive(!isReduced);
        mutatorNameText->SetText(mutator->I18nName());
    }
    if (battleshipKlassText != nullptr && definition != nullptr) {
        // A stub shows its prefix and raw id instead of a translation; otherwise an id of "abc" is
        // looked up as "velx.battleship.class.abc". With no definition the label keeps its text.
        battleshipKlassText->SetText(definition->IsStub() ? std::string(STUB_PREFIX) + definition->Id()
                                                          : Tools::Internationalization::i18n::t(
                                                                "velx.battleship.class." + definition->Id()));
    }
    const bool empire = definition != nullptr && definition->Faction() == FactionName::empire;
    // In a fight the background and the selection tell the teams apart; elsewhere they carry the
    // faction's colour. The emitter and the icon below use the faction in both cases.
    if (GameState::IsInFight()) {
        const PlayerStatus::Team team = battleship != nullptr ? battleship->Team() : PlayerStatus::Team::none;
        if (background != nullptr)
            background->color = WithAlpha(PlayerStatus::TeamExtensions::GetTeamBgColor(team), 0.5f);
        if (selectedFeedback != nullptr)
            selectedFeedback->SetColor(
                WithAlpha(PlayerStatus::TeamExtensions::GetTeamColor(team), FEEDBACK_ALPHA));
    } else {
        // The empire's ground is denser, 0.75 against 0.5, except on consoles, where all factions
        // get 0.5. SetHovered returns to these same values, so the two places must change
        // together.
        if (background != nullptr)
            background->color = WithAlpha(faction, empire && !PlatformOverride::IsConsole() ? 0.75f : 0.5f);
        if (selectedFeedback != nullptr) selectedFeedback->SetColor(WithAlpha(faction, FEEDBACK_ALPHA));
    }
    if (emiter != nullptr) emiter->color = WithAlpha(faction, 0.5f);
    if (mutatorSystemIcon != nullptr) {
        const AuxiliarySystemDefinition* system = mutator->GetDefinition();
        mutatorSystemIcon->SetSprite(system != nullptr ? ModifierIconSprites::Get(system->Icon()) : nullptr);
        mutatorSystemIcon->color = isInCC ? WithAlpha(faction, 0.75f) : faction;
    }
}

void MutatorUI::StartSpin() {
    if (!isInCC || mutatorSystemIcon == nullptr) return;
    // Stops the earlier turn first, since two loops would both add their steps to the icon.
    rotationSequence.Kill(false);
    // The tween keeps this plain pointer, which is why OnDestroy has to kill the sequence.
    Engine::Transform* icon = &mutatorSystemIcon->gameObject().transform();
    const float duration = rotationDuration;
    rotationSequence = Engine::Tweens::Sequence();
    // One turn about the vertical axis, added to wherever the icon stands; looping for ever.
    auto turned = std::make_shared<float>(0.0f);
    // The shared number holds the angle already applied in this turn; it is the tween's starting
    // value and goes back to 0 on completion.
    rotationSequence.Append(Engine::Tweens::To([turned] { return *turned; },
                                               [icon, turned](float _angle) {
                                                   Engine::Vector3 euler = icon->LocalEulerAngles();
                                                   // Only the step since the last call is applied:
                                                   // going from 90 to 96 lowers y by 6. The icon thus
                                                   // turns on from whatever angle a hover left it at.
                                                   euler.y -= _angle - *turned;
                                                   *turned = _angle;
                                                   icon->SetLocalEulerAngles(euler);
                                               },
                                               360.0f, duration)
                                .SetEase(Engine::Ease::Linear)
                                .OnComplete([turned] { *turned = 0.0f; }));
    rotationSequence.SetLoops(-1);
}

void MutatorUI::Start() {
    StartSpin();
    if (IInfoPanelsHost* host = InfoPanelsHost::Get()) {
        // A popup or overlay assigned beforehand is kept. Without a host both may stay null, which
        // the other methods check for.
        if (unitInfoPopup == nullptr) unitInfoPopup = host->UnitInfoPopup();
        if (overlay == nullptr) overlay = host->ClickThroughOverlay();
    }
}

void MutatorUI::TweenColor(Engine::UIImage* _image, Engine::Color _target) {
    if (_image == nullptr) return;
    // Joins the current hoverSequence, so SetHovered must have created a new one before calling
    // this. Joined tweens run side by side, and they hold the plain image pointer until killed.
    hoverSequence.Join(Engine::Tweens::To([_image] { return _image->color; },
                                          [_image](Engine::Color _c) { _image->color = _c; }, _target,
                                          APPARITION_DURATION));
}

void MutatorUI::SetHovered(bool _hovered) {
    // The handles remember only the latest sequence, so one left running could not be stopped
    // later and would go on writing the same colours or angles.
    hoverSequence.Kill(false);
    if (isInCC) rotationSequence.Kill(false);
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence.SetUpdate(true);
    const Engine::Color faction = FactionColor();
    const bool empire = battleship != nullptr && battleship->BattleshipDef() != nullptr &&
                        battleship->BattleshipDef()->Faction() == FactionName::empire;
    const PlayerStatus::Team team = battleship != nullptr ? battleship->Team() : PlayerStatus::Team::none;
    IInfoPanelsHost* host = InfoPanelsHost::Get();
    // Does nothing until both the popup and the system are known.
    auto showPopup = [this] {
        if (unitInfoPopup != nullptr && mutator != nullptr)
            unitInfoPopup->ShowBesideWidget(InfoSubject::Of(mutator), WidgetKit::RectOf(gameObject()));
    };
    if (_hovered) {
        TweenColor(mutatorSystemIcon, {1, 1, 1, 1});
        if (isInCC) {
            // The host's panel is hidden before the popup opens in its place. Both happen in the
            // sequence's callback at time 0, so killing the sequence before it begins also cancels
            // them.
            hoverSequence.InsertCallback(0.0f, [host, showPopup] {
                if (host != nullptr) {
                    if (PhoneOrConsole())
                        host->HideCoreSystem();
                    else
                        host->HideInhibitedFight();
                }
                showPopup();
            });
            if (mutatorSystemIcon != nullptr) {
                // Brings the icon upright from its present angles. It takes over rotationSequence,
                // so the next StartSpin or hover stops it like any other turn.
                Engine::Transform* icon = &mutatorSystemIcon->gameObject().transform();
                rotationSequence = Engine::Tweens::Sequence();
                rotationSequence.Append(
                    Engine::Tweens::To([icon] { return icon->LocalEulerAngles(); },
                                       [icon](Engine::Vector3 _e) { icon->SetLocalEulerAngles(_e); },
                                       Engine::Vector3{0, 0, 0}, APPARITION_DURATION));
            }
        } else {
            // This badge covers no panel of the host, so the popup opens at once.
            showPopup();
            if (GameState::IsInFight())
                TweenColor(background, WithAlpha(PlayerStatus::TeamExtensions::GetTeamColor(team), 0.5f));
            else if (!PlatformOverride::IsConsole())
                TweenColor(background, WithAlpha(faction, empire ? 0.85f : 0.75f));
        }
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Mutator);
        // Leaving early keeps the toggle sound to the start of a hover; its end is silent.
        return;
    }
    if (unitInfoPopup != nullptr) unitInfoPopup->Hide(-1.0f);
    if (isInCC) {
        TweenColor(mutatorSystemIcon, WithAlpha(faction, DEFAULT_ALPHA));
        // Starts the endless turn again, which the kill above had stopped.
        StartSpin();
        if (host != nullptr) {
            // Brings back the panel that the hover hid, so the test must match the one in the
            // callback.
            if (PhoneOrConsole())
                host->ShowCoreSystem(0.0f);
            else
                host->ShowInhibitedFightIfPossible(0.0f);
        }
    } else {
        TweenColor(mutatorSystemIcon, faction);
        // Returns to the colours RefreshMutator sets at rest. Consoles outside a fight are left
        // out because the hover did not change their ground.
        if (GameState::IsInFight())
            TweenColor(background, WithAlpha(PlayerStatus::TeamExtensions::GetTeamBgColor(team), 0.5f));
        else if (!PlatformOverride::IsConsole())
            TweenColor(background, WithAlpha(faction, empire ? 0.75f : 0.5f));
    }
}

void MutatorUI::SetSelected() {
    // On other platforms a click or a selection ends here, since pointer enter and exit already
    // handle the hover.
    if (mutator == nullptr || !PhoneOrConsole()) return;
    OnHovered.Raise(*this, true);
    SetHovered(true);
    if (overlay != nullptr) {
        overlay->SetActive(true);
        // The overlay comes from the host and may carry another handler. Clearing it leaves this
        // badge as the one that answers the next click, and repeated selections do not pile up.
        overlay->OnClick.Clear();
        overlaySubscription = overlay->OnClick.Subscribe([this] { SetHoverOff(); });
    }
}

void MutatorUI::SetHoverOff() {
    if (overlay != nullptr) overlay->SetActive(false);
    // Does not raise OnHovered; OnDeselect does that itself before coming here.
    SetHovered(false);
}

void MutatorUI::OnPointerEnter(Engine::PointerEventData&) {
    if (mutator == nullptr || PhoneOrConsole()) return;
    OnHovered.Raise(*this, true);
    SetHovered(true);
}

void MutatorUI::OnPointerExit(Engine::PointerEventData&) {
    if (mutator == nullptr || PhoneOrConsole()) return;
    OnHovered.Raise(*this, false);
    SetHovered(false);
}

void MutatorUI::OnPointerClick(Engine::PointerEventData&) {
    SetSelected();
}

void MutatorUI::OnSelect(Engine::BaseEventData&) {
    SetSelected();
}

void MutatorUI::OnDeselect(Engine::BaseEventData&) {
    OnHovered.Raise(*this, false);
    SetHoverOff();
}

bool MutatorUI::HasIdentifiableElement() const {
    const AuxiliarySystemDefinition* definition = mutator != nullptr ? mutator->GetDefinition() : nullptr;
    // Without a system or its definition there is nothing to identify.
    return definition != nullptr && definition->HasTag(Tools::Tag("content=brenvale_addon"));
}

const Engine::Camera* MutatorUI::ProjectionCamera() const {
    return UI::IdentifiableElementExtensions::ExGetCameraFromCanvas(*this);
}

void MutatorUI::OnEnable() {
    // The overlay is given this object's address, so enabling and disabling must stay paired.
    UI::IdentifierOverlay::RegisterElement(this);
}

void MutatorUI::OnDisable() {
    UI::IdentifierOverlay::UnregisterElement(this);
}

void MutatorUI::OnDestroy() {
    // The tweens hold plain pointers to the icon and images, and the overlay's handler holds this
    // badge, so all three are released before the badge goes.
    hoverSequence.Kill(false);
    rotationSequence.Kill(false);
    overlaySubscription = {};
}

}  // namespace Velmora::InfoPanels
