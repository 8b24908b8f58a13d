/*
 * Turns the unit's engaged target to its own side once the timer allows it. Damage and
 * ShouldResetTimer send the timer back, CanAct repeats the target test, and Act then either
 * captures a fresh host or takes back one that already carries a parasite. After a fresh capture
 * the two units refer to each other, and removal callbacks on both of them end that link whichever
 * goes first.
 */
#include "2_rules/fight/model/HcoAbilityParasite.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/IBattlefieldGround.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

float HcoAbilityParasite::TimerDuration() const {
    return Settings().GetParasiteDelayForTier(hco.Tier());
}

void HcoAbilityParasite::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
    // A parasite that leaves the fight no longer rides in its host.
    ownerRemoveSubscription = hco.OnRemove().Subscribe([this](IRemovableUpdatable&) {
        // The host may be gone, taken back or ridden by another parasite by now, so its pointer is
        // cleared only if it still names this unit.
        if (const auto captured = capturedHost.lock()) {
            if (captured->ParasitedByHco() == &hco) captured->SetParasitedByHco(nullptr);
        }
        capturedHost.reset();
    });
}

void HcoAbilityParasite::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
    ownerRemoveSubscription = Engine::Subscription();
    hostRemoveSubscription = Engine::Subscription();
}

void HcoAbilityParasite::OnTakingDamagesCb(HexCellObject&, float _amount, const IDamageSource*) {
    if (_amount > 0.0f) ResetTimer(false);
}

// A missing target, a battleship part or a turret sends the timer back. A target whose definition
// is not a SquadronDefinition passes the turret test.
bool HcoAbilityParasite::ShouldResetTimer() const {
    const HexCellObject* target = hco.EngagedTargetHco();
    if (target == nullptr || dynamic_cast<const HcoBattleshipPart*>(target) != nullptr) return true;
    const auto* definition = dynamic_cast<const SquadronDefinition*>(target->Definition().get());
    return definition != nullptr && definition->Type() == SquadronType::turret;
}

bool HcoAbilityParasite::CanAct() const {
    return BaseCanAct() && !ShouldResetTimer();
}

void HcoAbilityParasite::Act() {
    HexCellObject* host = hco.EngagedTargetHco();
    // ShouldResetTimer does not look for the Parasite ability, so the timer can fill against such
    // a target and the action then ends here without effect.
    if (host == nullptr || host->Abilities().Contains(HcoAbilityName::Parasite)) return;
    IBattlefieldGround* ground = Ground();
    // The former team must be read before ChangeTeam, because afterwards the host reports its new
    // side and the wrong dock would be released.
    const PlayerStatus::Team formerTeam = host->Team();
    const bool formerBattleship = ground != nullptr && ground->HasBattleship(formerTeam);
    const bool ownBattleship = ground != nullptr && ground->HasBattleship(Team());
    host->ChangeTeam(Team());
    // On a recapture this unit keeps its cell and does not become the new rider; the host merely
    // loses its parasite mark.
    if (HexCellObject* previousParasite = host->ParasitedByHco()) {
        // Taken back from the other side's parasite.
        if (ownBattleship) ground->ReplaceHcoOnDock(Team(), hco, *host);
        if (formerBattleship) ground->ForceUndock(formerTeam, *previousParasite, true);
        host->SetParasitedByHco(nullptr);
    } else {
        if (formerBattleship) ground->ForceUndock(formerTeam, *host, true);
        hco.SetMainCell(nullptr);
        hco.SetParasitedHco(host);
        host->SetParasitedByHco(&hco);
        // A weak reference, so this ability does not keep the host alive after the fight lets go
        // of it.
        capturedHost = host->weak_from_this();
        hostRemoveSubscription = host->OnRemove().Subscribe([this](IRemovableUpdatable&) {
            hostRemoveSubscription = Engine::Subscription();
            // The link is dropped before the life goes to zero, so the owner's removal callback
            // finds no host left to update.
            capturedHost.reset();
            hco.SetLife(0.0f);
        });
    }
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Sfx_Drone_Parasite);
    ShowTextAndIcon(
        host->Position(), Tools::Internationalization::i18n::t("velx.hco.ability.parasite.captured"),
        HcoAbilityNameExtensions::GetIcon(HcoAbilityName::Parasite),
        Team() == PlayerStatus::Team::player ? FeedbackColorType::Player : FeedbackColorType::Enemy);
}

}  // namespace Velmora::Fight
