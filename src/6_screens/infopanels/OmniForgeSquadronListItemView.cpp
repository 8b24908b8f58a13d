/*
 * Shows one squadron in the forge's list: wrecked or not, still forgeable or at its limit,
 * selected or not. _Init draws the row and redraws it whenever the player's fuel changes, until
 * _Reset ends that subscription. A copied row first remembers where its parts sat under the
 * source, and Awake looks up the same places under its own root.
 */
#include "6_screens/infopanels/OmniForgeSquadronListItemView.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/exploration/OmniForgeItem.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::InfoPanels {

OmniForgeSquadronListItemView::OmniForgeSquadronListItemView(const OmniForgeSquadronListItemView& _other)
    : ListItemButtonUI(_other),
      wreckedSection(_other.wreckedSection),
      maxReachedSection(_other.maxReachedSection),
      paySection(_other.paySection),
      selectedImage(_other.selectedImage) {
    // The handles copied above still point at the source row's parts, so their paths from the
    // source's root are recorded for Awake to resolve.
    const Engine::GameObject& root = _other.gameObject();
    copiedParts = {UI::ChildPath::Of(root, _other.wreckedSection.Get()),
                   UI::ChildPath::Of(root, _other.maxReachedSection.Get()),
                   UI::ChildPath::Of(root, _other.paySection.Get()),
                   UI::ChildPath::Of(root, _other.selectedImage.Get())};
}

OmniForgeSquadronListItemView::~OmniForgeSquadronListItemView() = default;

void OmniForgeSquadronListItemView::Awake() {
    if (copiedParts.has_value()) {
        Engine::GameObject& root = gameObject();
        // Same order as copiedParts in the copy constructor; the two are matched by index.
        Engine::ObjectHandle<Engine::GameObject>* parts[] = {&wreckedSection, &maxReachedSection, &paySection,
                                                             &selectedImage};
        for (std::size_t i = 0; i < copiedParts->size(); ++i)
            *parts[i] = Engine::ObjectHandle<Engine::GameObject>((*copiedParts)[i].Resolve(root));
        copiedParts.reset();
    }
    // Runs after the parts are resolved, so whatever the base does already finds this row's own
    // parts.
    ListItemButtonUI::Awake();
}

// Null when the row has no item or one of another kind; callers check for it.
Exploration::OmniForgeItem* OmniForgeSquadronListItemView::Item() const {
    return dynamic_cast<Exploration::OmniForgeItem*>(ListItem().get());
}

// Without a player the row is neither drawn nor subscribed.
void OmniForgeSquadronListItemView::_Init() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) return;
    UpdateButtonAppearance();
    fuelChanged = player->OnFuelChanged.Subscribe([this](int, int) { UpdateButtonAppearance(); });
}

void OmniForgeSquadronListItemView::_Reset() {
    if (GameState::PlayerState() == nullptr) return;
    ListItemButtonUI::_Reset();
    fuelChanged.Reset();
}

void OmniForgeSquadronListItemView::SetSelected(bool _selected) {
    selected = _selected;
    if (Engine::GameObject* image = selectedImage.Get()) image->SetActive(_selected);
}

// Asks CanBeForged, not the SquadronCanBeForged that chooses the visible section below; a row
// without an item is inactive.
bool OmniForgeSquadronListItemView::IsActive() {
    const Exploration::OmniForgeItem* item = Item();
    return item != nullptr && item->CanBeForged();
}

void OmniForgeSquadronListItemView::UpdateButtonAppearance() {
    ListItemButtonUI::UpdateButtonAppearance();
    // Set after the base has drawn, so the marker is on whatever the base chose.
    if (Engine::GameObject* marker = scrap.Get()) marker->SetActive(true);
    const Exploration::OmniForgeItem* item = Item();
    // With no item the three sections keep their last state.
    if (item == nullptr) return;
    const PlayerStatus::SquadronState* squadron = item->SquadronState();
    if (Engine::GameObject* wrecked = wreckedSection.Get())
        wrecked->SetActive(squadron != nullptr && squadron->Wrecked());
    // Exactly one of the pay and maximum sections shows; the wrecked section is independent and
    // can appear beside either.
    const bool withinReach = item->SquadronCanBeForged();
    if (Engine::GameObject* pay = paySection.Get()) pay->SetActive(withinReach);
    if (Engine::GameObject* max = maxReachedSection.Get()) max->SetActive(!withinReach);
}

// A long press starts only on mobile and console, and there only for an item that can be forged.
bool OmniForgeSquadronListItemView::ValidateLongPressStart(Engine::PointerEventData&) {
    if (!Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole()) return false;
    return IsActive();
}

}  // namespace Velmora::InfoPanels
