/*
 * Keeps three resource counters in step with the player state that GameState currently holds.
 * Start builds the counters, subscribes to scene changes and takes up the state; each scene change
 * then checks for another state and redraws. A resource event goes through OnResourceChanged,
 * which redraws all the counters before it plays a sound and floats the offset. The callbacks
 * capture this object, so OnDestroy drops the subscriptions.
 */
#include "6_screens/fight/hud/ResourcesUI.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/ResourceElementUI.h"

#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"

#include <string>

namespace Velmora::Fight {

using Widgets::WidgetKit;

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

ResourcesUI::~ResourcesUI() = default;

void ResourcesUI::Build() {
    if (fuelUI != nullptr) return;
    const auto counter = [this](const char* _name, std::string_view _icon, float _x) -> ResourceElementUI& {
        // Counters are 96 wide and placed 104 apart, which leaves a gap of 8 between neighbours.
        auto& element = WidgetKit::Rect(gameObject(), _name, {0, 1}, {0, 1}, {96, 32}, {_x, 0}, {0, 1})
                            .AddComponent<ResourceElementUI>();
        element.Build(_icon);
        return element;
    };
    fuelUI = &counter("Fuel", IconPaths::Fuel, 0.0f);
    // Read by UpdateDisplay, so it takes effect at the next refresh; the other two counters keep
    // the default of false.
    fuelUI->dangerWhenZero = true;
    scrapUI = &counter("Scrap", IconPaths::Scrap, 104.0f);
    commandosUI = &counter("Commandos", IconPaths::Commandos, 208.0f);
}

void ResourcesUI::Start() {
    Build();
    sceneSubscription = GameState::OnMainSceneChanged().Subscribe([this](SceneName, SceneName) {
        FollowPlayerState();
        RefreshDisplay();
    });
    FollowPlayerState();
    RefreshDisplay();
}

void ResourcesUI::FollowPlayerState() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // The same address alone is not proof of the same state, since a new object can reuse freed
    // memory; the first subscription must also still be active.
    if (player == followed && !resourceSubscriptions.empty() && resourceSubscriptions.front().Active())
        return;
    // The old subscriptions go before the null check, so losing the player state also ends the
    // listening.
    resourceSubscriptions.clear();
    followed = player;
    if (player == nullptr) return;
    const auto follow = [this](Engine::Event<int, int>& _event, ResourceType _type) {
        // Only the event's first value, the change, is used; the amounts are read back from the
        // player state.
        resourceSubscriptions.push_back(
            _event.Subscribe([this, _type](int _offset, int) { OnResourceChanged(_type, _offset); }));
    };
    follow(player->OnFuelChanged, ResourceType::Fuel);
    follow(player->OnScrapChanged, ResourceType::Scrap);
    follow(player->OnCommandosChanged, ResourceType::Commando);
}

void ResourcesUI::RefreshDisplay() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr || fuelUI == nullptr) return;
    fuelUI->UpdateDisplay(player->Fuel(), 0);
    scrapUI->UpdateDisplay(player->Scrap(), 0);
    commandosUI->UpdateDisplay(player->Commandos(), 0);
}

void ResourcesUI::OnResourceChanged(ResourceType _type, int _offset) {
    RefreshDisplay();
    // Both sound tables are indexed by the enum value, so their order must stay Commando 0, Fuel
    // 1, Scrap 2. A fuel change of -3 gives index 1 and plays ResourceLoseFuel.
    static constexpr WwiseEventLinkNames gains[] = {WwiseEventLinkNames::ResourceWinCommandos,
                                                    WwiseEventLinkNames::ResourceWinFuel,
                                                    WwiseEventLinkNames::ResourceWinScrap};
    static constexpr WwiseEventLinkNames losses[] = {WwiseEventLinkNames::ResourceLoseCommandos,
                                                     WwiseEventLinkNames::ResourceLoseFuel,
                                                     WwiseEventLinkNames::ResourceLoseScrap};
    const auto index = static_cast<std::size_t>(_type);
    if (_offset > 0) WwiseEventLinks::TriggerNamedLink(gains[index], &gameObject());
    if (_offset < 0) WwiseEventLinks::TriggerNamedLink(losses[index], &gameObject());
    // A zero change still refreshes the numbers but makes no sound and floats nothing. Past this
    // point the element exists, because Start builds the counters before it subscribes.
    if (_offset == 0) return;
    // A loss keeps its minus sign, a gain shows no sign.
    UI::GaugeFeedback::CreateGaugeFeedback(std::to_string(_offset), ElementOf(_type)->FeedBackTransform(),
                                           UI::FeedbackColorType::Auto);
}

ResourceElementUI* ResourcesUI::ElementOf(ResourceType _type) const {
    switch (_type) {
        case ResourceType::Fuel:
            return fuelUI;
        case ResourceType::Scrap:
            return scrapUI;
        case ResourceType::Commando:
            return commandosUI;
    }
    // Reached only by a value outside the three enumerators; GlowResource tests for this null,
    // which it also gets before Build.
    return nullptr;
}

void ResourcesUI::GlowResource(ResourceType _type, Engine::Color _color) {
    if (ResourceElementUI* element = ElementOf(_type)) element->Glow(_color);
}

void ResourcesUI::OnDestroy() {
    sceneSubscription.Reset();
    resourceSubscriptions.clear();
}

}  // namespace Velmora::Fight
