/*
 * Lets squadrons next to a neutral unit compete to capture it. Each Update visits the neighbours,
 * adds time to the entry of each one able to capture, and hands the unit to the first to reach the
 * capture duration. Alongside this, subscriptions on the surrounding cells and on the units in
 * them erase a squadron's entry as soon as it is hurt. These watches depend on the main cell and
 * are rebuilt when it changes. The queries for percentage, remaining time and rank read the same
 * list of entries.
 */
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbilityRam.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

const FightConfiguration& Fight() {
    return FightTuning::Fight();
}

float PirateFactor() {
    return FightTuning::AuxiliarySystems().MutatorPirateCaptureSpeedFactor();
}

}  // namespace

// Starts with Team::none, which the capture code reads as not yet captured.
HcoAbstractBattlefieldCapturable::HcoAbstractBattlefieldCapturable(std::string_view _name,
                                                                   float _captureDuration)
    : HcoSquadron(_name, Team::none, HcoSquadronFactory::FindDefinition(_name), false, -1.0f),
      captureDuration(_captureDuration) {
    SetHasAbilityToMove(false);
    isTakingSpace = isBlocking = true;
    canStealth = true;
    // No neighbour is watched until the main cell changes for the first time.
    mainCellSubscription = OnMainCellChanged.Subscribe(
        [this](HexCellObject&, HexCell* _previous) { OnMainCellChangedCb(_previous); });
}

const FightObjectClass& HcoAbstractBattlefieldCapturable::StaticClass() {
    static const FightObjectClass capturableClass{"HcoAbstractBattlefieldCapturable",
                                                  &HcoSquadron::StaticClass()};
    return capturableClass;
}

void HcoAbstractBattlefieldCapturable::OnMainCellChangedCb(HexCell*) {
    // Every watch of the previous neighbourhood ends; the new one is watched afresh.
    neighbourCellSubscriptions.clear();
    damageSubscriptions.clear();
    HexCell* cell = MainCell();
    // Placed after the clearing, so a unit taken off the grid keeps no watches.
    if (cell == nullptr || cell->Grid() == nullptr) return;
    // The bounds 1, 1 leave out the unit's own cell and cover just the ring around it.
    cell->Grid()->DoOnNeighbors(
        cell,
        [this](HexCell& _around) {
            RegisterNeighbourCell(_around);
            return true;
        },
        1, 1);
}

void HcoAbstractBattlefieldCapturable::RegisterNeighbourCell(HexCell& _cell) {
    neighbourCellSubscriptions.push_back(
        _cell.OnHcoAdded.Subscribe([this](HexCell&, const HexCell::Occupant& _unit) {
            auto* unit = dynamic_cast<HexCellObject*>(_unit.get());
            if (unit == nullptr) return;
            // Done even if the unit cannot capture yet, since it may turn idle later without
            // entering the cell again.
            WatchDamage(*unit);
            if (HcoCanCapture(*unit)) {
                Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                    Tools::Audio::WwiseEventLinkNames::Sfx_Capturable_Activation);
            }
        }));
    neighbourCellSubscriptions.push_back(_cell.OnHcoRemoved.Subscribe([this](HexCell&,
                                                                             const HexCell::Occupant& _unit) {
        // Ends only the damage watch. The progress goes in the next capture update, if that no
        // longer finds the unit able to capture nearby.
        std::erase_if(damageSubscriptions, [&](const auto& _entry) { return _entry.first == _unit.get(); });
    }));
    // Units already in the cell raise no added event, so they are watched here.
    for (const HexCell::Occupant& occupant : _cell.Occupants()) {
        if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get())) WatchDamage(*unit);
    }
}

void HcoAbstractBattlefieldCapturable::WatchDamage(HexCellObject& _unit) {
    if (&_unit == this) return;
    // Stored with the unit's pointer so that the removal callback can find the entry.
    damageSubscriptions.emplace_back(
        &_unit,
        _unit.OnDamageTaken.Subscribe([this](HexCellObject& _hurt, float _amount, const IDamageSource*) {
            OnTakingDamagesCb(_hurt, _amount);
        }));
}

void HcoAbstractBattlefieldCapturable::OnTakingDamagesCb(HexCellObject& _unit, float _amount) {
    // The entry is erased, not reduced: a squadron hit at 4 of 5 seconds starts again from 0. A
    // hit of zero costs nothing.
    if (_amount > 0.0f) DropProgress(&_unit);
}

// Capturables are squadrons too, and once captured they have a side, so they are ruled out here;
// otherwise a captured battery could capture its neighbour.
bool HcoAbstractBattlefieldCapturable::HcoCanCapture(const HexCellObject& _unit) {
    const auto* squadron = dynamic_cast<const HcoSquadron*>(&_unit);
    if (squadron == nullptr || squadron->IsCapturable()) return false;
    if (_unit.Team() != Team::player && _unit.Team() != Team::enemy) return false;
    // A ram charging beside the enemy battleship does not capture.
    const auto* ram = const_cast<HexCellObject&>(_unit).Abilities().GetAbility<HcoAbilityRam>();
    if (ram != nullptr && ram->IsNeighbourWithEnemyBattleship()) return false;
    return _unit.State() == HcoState::idle;
}

void HcoAbstractBattlefieldCapturable::Update(float _deltaTime) {
    // Comes before the squadron's own update, so a capture made now already counts there in the
    // same call.
    UpdateCaptureTimers(_deltaTime);
    HcoSquadron::Update(_deltaTime);
}

void HcoAbstractBattlefieldCapturable::UpdateCaptureTimers(float _deltaTime) {
    // Once a side owns the unit, no more progress builds up, so a capture is not contested here.
    if (Team() != Team::none || MainCell() == nullptr || MainCell()->Grid() == nullptr) return;
    const std::int64_t frame = Engine::Time::FrameCount();
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    // The callback returns true in every case, so this flag is what makes the remaining visits do
    // nothing. If two squadrons would finish in the same update, the first one visited wins.
    bool captured = false;
    MainCell()->Grid()->EveryHcoNeighbors(
        MainCell(),
        [&](IHexCellObject& _candidate) {
            if (captured) return true;
            auto* unit = dynamic_cast<HexCellObject*>(&_candidate);
            if (unit == nullptr || !HcoCanCapture(*unit)) return true;
            auto it = std::find_if(captureTimeDict.begin(), captureTimeDict.end(),
                                   [unit](const auto& _entry) { return _entry.first == unit; });
            CaptureTime progress = it != captureTimeDict.end() ? it->second : CaptureTime{};
            // Stamped even for a deactivated squadron, which gains no time but keeps what it has.
            progress.frameUpdatedAt = frame;
            if (!unit->IsDeactivated()) {
                const bool pirate = battlefield != nullptr &&
                                    battlefield->BattleshipHasAuxiliarySystem(
                                        unit->Team(), PlayerStatus::AuxiliarySystemType::MutatorPirate);
                // With a factor of 1.5, for example, a step of 0.1 seconds counts as 0.15 for a
                // squadron whose battleship has the mutator.
                progress.time += _deltaTime * (pirate ? PirateFactor() : 1.0f);
            }
            if (progress.time >= captureDuration) {
                // Emptied before ActivateFor, so listeners to the capture find no leftover
                // progress. This also invalidates the iterator found above, so the branch must
                // return before the code below uses it.
                captureTimeDict.clear();
                captured = true;
                ActivateFor(unit->Team());
                return true;
            }
            if (it != captureTimeDict.end()) {
                it->second = progress;
            } else {
                captureTimeDict.emplace_back(unit, progress);
            }
            return true;
        },
        1, 1);
    // After a capture the list is already empty. Otherwise an entry without this frame's stamp is
    // dropped: one last stamped in frame 99 goes in frame 100, so leaving or ceasing to be idle
    // for a single update loses all progress.
    if (Team() == Team::none) {
        std::erase_if(captureTimeDict,
                      [frame](const auto& _entry) { return _entry.second.frameUpdatedAt != frame; });
    }
}

void HcoAbstractBattlefieldCapturable::ActivateFor(PlayerStatus::Team _team) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        _team == Team::enemy ? Tools::Audio::WwiseEventLinkNames::Sfx_Capturable_Capture_Enemy
                             : Tools::Audio::WwiseEventLinkNames::Sfx_Capturable_Capture_Player);
    // The team changes before OnCaptured is raised, so its listeners already see the new owner.
    ChangeTeam(_team);
    if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        battlefield->RequireDisapearingText(
            Position(), Tools::Internationalization::i18n::t("velx.fight.capturable.captured"),
            FeedbackColorType::Neutral);
    }
    OnCaptured.Raise(*this);
}

// Points into the list, so the result must not be kept across a change to it. Null means the unit
// has no entry.
const HcoAbstractBattlefieldCapturable::CaptureTime* HcoAbstractBattlefieldCapturable::Progress(
    const HexCellObject* _unit) const {
    if (_unit == nullptr) return nullptr;
    for (const auto& entry : captureTimeDict) {
        if (entry.first == _unit) return &entry.second;
    }
    return nullptr;
}

void HcoAbstractBattlefieldCapturable::DropProgress(const HexCellObject* _unit) {
    std::erase_if(captureTimeDict, [_unit](const auto& _entry) { return _entry.first == _unit; });
}

float HcoAbstractBattlefieldCapturable::GetCapturePercentFor(const HexCellObject* _unit) const {
    const CaptureTime* progress = Progress(_unit);
    // A fraction, not a value out of 100: 2 of 8 seconds gives 0.25.
    return progress != nullptr ? progress->time / captureDuration : 0.0f;
}

float HcoAbstractBattlefieldCapturable::GetCaptureRemainingTime(const HexCellObject* _unit) const {
    const CaptureTime* progress = Progress(_unit);
    // Does not take the pirate factor into account, so such a squadron finishes sooner in real
    // time. A unit without an entry also gets 0, which therefore does not mean that it is about to
    // finish.
    return progress != nullptr ? captureDuration - progress->time : 0.0f;
}

bool HcoAbstractBattlefieldCapturable::IsHcoCapturing(const HexCellObject* _unit) const {
    // An entry alone is not enough, because a squadron deactivated from the start has one with a
    // time of 0.
    return Progress(_unit) != nullptr && GetCapturePercentFor(_unit) > 0.0f;
}

int HcoAbstractBattlefieldCapturable::GetCapturePosition(const HexCellObject* _unit) const {
    const CaptureTime* progress = Progress(_unit);
    if (progress == nullptr) return 1;
    int ahead = 0;
    for (const auto& entry : captureTimeDict) {
        // Only strictly longer times count as ahead, so equals share a rank: times of 3, 3 and 1
        // give ranks 1, 1 and 3. A unit without an entry gets 1 as well.
        if (entry.first != _unit && entry.second.time > progress->time) ++ahead;
    }
    return 1 + ahead;
}

HexCellObject* HcoAbstractBattlefieldCapturable::GetFirstHcoAbleToCapture(const HexCell& _cell) {
    for (const HexCell::Occupant& occupant : _cell.Occupants()) {
        auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
        // Takes the first match in the cell's occupant order, whatever progress it has.
        if (unit != nullptr && HcoCanCapture(*unit)) return unit;
    }
    return nullptr;
}

bool HcoAbstractBattlefieldCapturable::IsReadyToFire() const {
    // One query serves all capturables, so it is passed this unit to tell them apart.
    return Readiness() && Readiness()(*this);
}

// The definition id selects the squadron definition, and the capture time is read once, at
// construction. CaptureTimeInConfig has to be static because it runs before the base class is
// built. The two classes below follow the same pattern.
HcoAntiBattleshipBatteryCapturable::HcoAntiBattleshipBatteryCapturable()
    : HcoAbstractBattlefieldCapturable(DEFINITION_ID, CaptureTimeInConfig()) {}
float HcoAntiBattleshipBatteryCapturable::CaptureTimeInConfig() {
    return Fight().AntiBattleshipCaptureTime();
}

HcoAntiSquadronBatteryCapturable::HcoAntiSquadronBatteryCapturable()
    : HcoAbstractBattlefieldCapturable(DEFINITION_ID, CaptureTimeInConfig()) {}
float HcoAntiSquadronBatteryCapturable::CaptureTimeInConfig() {
    return Fight().AntiSquadronCaptureTime();
}

HcoSquadronHealCapturable::HcoSquadronHealCapturable()
    : HcoAbstractBattlefieldCapturable(DEFINITION_ID, CaptureTimeInConfig()) {}
float HcoSquadronHealCapturable::CaptureTimeInConfig() {
    return Fight().HealCaptureTime();
}

}  // namespace Velmora::Fight
