/*
 * Hides the unit popups on request and lets the movable popup follow the hovered unit. Popups are
 * fetched through callbacks at each use, and both an empty callback and a null result mean there
 * is nothing to do.
 */
#include "6_screens/fight/view/BattlefieldInfoPopups.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HcoSquadronViz.h"
#include "6_screens/fight/view/HcoViz.h"
#include "6_screens/fight/view/IMovableUnitInfoPopup.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/admirals/player/IUnitInfoPopupUI.h"
#include "4_game/fight/flow/Battlefield.h"

namespace Velmora::Fight {

void BattlefieldInfoPopups::HideUnitPopups() {
    for (const auto* source : {&enemyUnitInfoPopupUI, &playerUnitInfoPopupUI}) {
        if (IUnitInfoPopupUI* popup = *source ? (*source)() : nullptr) popup->Hide();
    }
}

void BattlefieldInfoPopups::HideAll() {
    HideUnitPopups();
    if (IMovableUnitInfoPopup* popup = movableUnitInfoPopup ? movableUnitInfoPopup() : nullptr) popup->Hide();
}

void BattlefieldInfoPopups::OnHoveredChangedCb(HexCellObject& _hovered) {
    const bool desktop = isDesktop ? isDesktop() : Tools::PlatformOverride::IsStandalone();
    IMovableUnitInfoPopup* popup = movableUnitInfoPopup ? movableUnitInfoPopup() : nullptr;
    if (!desktop || popup == nullptr) return;
    HexCellObject* shown = _hovered.ParasitedHco() != nullptr ? _hovered.ParasitedHco() : &_hovered;
    if (_hovered.Hovered() && shown->CanPlayerSeeSomething() && !Battlefield::SurrenderOffered()) {
        const BattlefieldUI* hub = BattlefieldUI::Instance();
        Engine::GameObject* anchor = nullptr;
        if (hub != nullptr) {
            // Squadrons and other units have their visuals in separate lookups. A squadron without
            // a visual gets no anchor and is not tried in the other one.
            if (const auto* squadron = dynamic_cast<const HcoSquadron*>(shown)) {
                if (HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(squadron))
                    anchor = &viz->gameObject();
            } else if (HcoViz* viz = hub->GetHcoVizFromHco(shown)) {
                anchor = &viz->gameObject();
            }
        }
        // With no visual to anchor at, the popup is left as it is.
        if (anchor != nullptr) popup->ShowFor(*shown, anchor->transform());
        return;
    }
    // Hides only a popup that still belongs to this unit or the one it parasites. If the pointer
    // enters B before A reports being left, the popup already shows B and stays.
    if (popup->IsLinkedTo(_hovered) || popup->IsLinkedTo(*shown)) popup->Hide();
}

}  // namespace Velmora::Fight
