/*
 * Drives the unit info popups through getter callbacks, asked again at each use, so both an unset
 * getter and a null popup are tolerated. Hover changes move one floating popup that only desktop
 * play uses, while the enemy and player popups are only hidden here.
 */
#include "fight/view/BattlefieldInfoPopups.h"

#include "fight/view/BattlefieldUI.h"
#include "fight/view/HcoSquadronViz.h"
#include "fight/view/HcoViz.h"
#include "fight/view/IMovableUnitInfoPopup.h"

#include "engine/GameObject.h"
#include "fight/admirals/player/IUnitInfoPopupUI.h"
#include "fight/model/HcoSquadron.h"
#include "fight/model/HexCellObject.h"
#include "tools/PlatformOverride.h"

namespace Velmora::Fight {

void BattlefieldInfoPopups::HideUnitPopups() {
    for (const auto* source : {&enemyUnitInfoPopupUI, &playerUnitInfoPopupUI}) {
        if (IUnitInfoPopupUI* popup = *source ? (*source)() : nullptr) popup->Hide();
    }
}

void BattlefieldInfoPopups::OnHoveredChangedCb(HexCellObject& _hovered) {
    const bool desktop = isDesktop ? isDesktop() : Tools::PlatformOverride::IsStandalone();
    IMovableUnitInfoPopup* popup = movableUnitInfoPopup ? movableUnitInfoPopup() : nullptr;
    if (!desktop || popup == nullptr) return;
    // An object carrying a parasite shows the parasite's information in its place, and the anchor
    // is looked up for that same object.
    HexCellObject* shown = _hovered.ParasitedHco() != nullptr ? _hovered.ParasitedHco() : &_hovered;
    if (_hovered.Hovered() && shown->CanPlayerSeeSomething()) {
        const BattlefieldUI* hub = BattlefieldUI::Instance();
        Engine::GameObject* anchor = nullptr;
        if (hub != nullptr) {
            if (const auto* squadron = dynamic_cast<const HcoSquadron*>(shown)) {
                if (HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(squadron)) anchor = &viz->gameObject();
            } else if (HcoViz* viz = hub->GetHcoVizFromHco(shown)) {
                anchor = &viz->gameObject();
            }
        }
        // Without a view to anchor to, the popup stays as it was.
        if (anchor != nullptr) popup->ShowFor(*shown, anchor->transform());
        return;
    }
    // Hides only a popup linked to this object or its parasite, so a late "no longer hovered"
    // can't close one already opened for another object.
    if (popup->IsLinkedTo(_hovered) || popup->IsLinkedTo(*shown)) popup->Hide();
}

}  // namespace Velmora::Fight
