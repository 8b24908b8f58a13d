/*
 * Applies the effects of a spawned unit to whatever shares its cell. Registration puts risks on
 * the cell, hits the units already there and subscribes to arrivals; the arrival callback then
 * repeats the entry effects for each newcomer. Entry damage and unsummoning happen at once, while
 * a teleport is only requested through shouldTryTeleport and carried out in the next Update.
 * Update also renews modifiers, counts down the life span and deals the damage over time. Leaving
 * the cell or being removed gives back the subscription and the risks.
 */
#include "2_rules/fight/model/HcoSpawned.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

using I18n = Tools::Internationalization::i18n;

// Starting at a drawn position, the first item in list order (wrapping once round) that passes the
// test; every step moves on, so the walk ends after one round.
HexCell* PickWithCondition(const std::vector<HexCell*>& _cells, Tools::SeededRandomizer& _randomizer,
                           const std::function<bool(HexCell&)>& _condition) {
    // Returning before the draw means an empty list does not use up a number of the battlefield's
    // shared random sequence.
    if (_cells.empty()) return nullptr;
    const int count = static_cast<int>(_cells.size());
    const int start = _randomizer.Range(0, count);
    for (int i = 0; i < count; ++i) {
        HexCell* cell = _cells[static_cast<std::size_t>((start + i) % count)];
        if (cell != nullptr && _condition(*cell)) return cell;
    }
    return nullptr;
}

}  // namespace

// The source is only examined for being a projectile; no pointer to it is kept, so it need not
// outlive this unit.
HcoSpawned::HcoSpawned(const HcoSpawnedData& _data, const IHcoSpawnedSource* _source,
                       PlayerStatus::Team _team)
    : HexCellObject(_team, _data.spawnedHcoKey),
      data(_data),
      lifeSpanDurationTimer(_data.hcoLifeSpan),
      sourceIsProjectile(dynamic_cast<const Projectile*>(_source) != nullptr) {
    // Each tick deals DOT_DAMAGE (1), so the rate sets the time between ticks: 4 damage per second
    // gives one every 0.25 s. Without a positive rate the timer stays infinite.
    if (HasDamageOverTime()) damageTimer = 1.0f / data.damagePerSec;
    isBlocking = isTakingSpace = data.blocking;
    SetCannotBeAttackedBase();
}

HcoSpawned::~HcoSpawned() = default;

const FightObjectClass& HcoSpawned::StaticClass() {
    static const FightObjectClass spawnedClass{"HcoSpawned", &HexCellObject::StaticClass()};
    return spawnedClass;
}

std::string HcoSpawned::ToString() const {
    return "HcoSpawned " + std::to_string(Id()) + " " +
           std::string(PlayerStatus::TeamExtensions::Name(Team()));
}

// A disabled entry stops after its state, whatever else it holds. An enabled one named "Mine" that
// only blocks gives "Mine[Enabled] - Blocking".
std::string HcoSpawned::EditorLabel(const HcoSpawnedData& _data, const std::string& _previousLabel) {
    std::string label = _previousLabel + "[" + (_data.enabled ? "Enabled" : "Disabled") + "]";
    if (!_data.enabled) return label;
    if (_data.battlegroundItemType != BattlegroundItemType::Nothing) {
        label += " battlegroundItemType: " + std::to_string(static_cast<int>(_data.battlegroundItemType));
    }
    if (!_data.spawnedHcoKey.empty()) label += " hco: " + _data.spawnedHcoKey;
    if (!_data.modifiers.empty()) label += " - modifiers(" + std::to_string(_data.modifiers.size()) + ")";
    if (_data.unsummon) label += " - Unsummon";
    if (_data.teleportDistance > 0) label += " - Teleport";
    if (_data.blocking) label += " - Blocking";
    if (_data.damagePerSec > 0.0f) label += " - damagePerSec(" + std::to_string(_data.damagePerSec) + ")";
    return label;
}

// Anything that teleports shares the space instability text; only the others have a text under
// their own key.
std::string HcoSpawned::Name() const {
    if (data.teleportDistance < 1)
        return I18n::t("velx.fight.hco.hover.spawned." + data.spawnedHcoKey + ".name");
    const std::string distance = std::to_string(data.teleportDistance);
    return I18n::t("velx.environment.space-instability", {"TELEPORT_DISTANCE", distance});
}

std::string HcoSpawned::Info() const {
    const std::string distance = std::to_string(data.teleportDistance);
    if (data.teleportDistance < 1) {
        return I18n::t("velx.fight.hco.hover.spawned." + data.spawnedHcoKey + ".info",
                       {"TELEPORT_DISTANCE", distance});
    }
    return I18n::t("velx.environment.space-instability.description", {"TELEPORT_DISTANCE", distance});
}

void HcoSpawned::RegisterOnMainCell() {
    RegisterRisks();
    HexCellObject::RegisterOnMainCell();
    HexCell* cell = MainCell();
    if (cell == nullptr) return;
    if (data.damagesUponEntering > 0.0f) {
        // Works on a copy, so the loop stays valid even if the damage changes the cell's occupant
        // list.
        const std::vector<HexCell::Occupant> occupants = cell->Occupants();
        for (const HexCell::Occupant& occupant : occupants) {
            auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
            if (unit != nullptr && unit != this)
                unit->TryReceiveDirectDamages(data.damagesUponEntering, this);
        }
    }
    // Subscribed only after the units already present were hit, so the callback deals with later
    // arrivals alone.
    cellSubscription = cell->OnHcoAdded.Subscribe(
        [this](HexCell& _cell, const HexCell::Occupant& _unit) { OnHcoAddedOnMyCellCb(_cell, _unit); });
    if (data.teleportDistance > 0) shouldTryTeleport = true;
    if (data.unsummon) Unsummon();
    AddModifiers();
}

void HcoSpawned::Unsummon() {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield != nullptr && MainCell() != nullptr)
        battlefield->TryUnsummonOnCell(*MainCell(), sourceIsProjectile, this);
}

// Lets go of this cell's event and risks before the base class drops the cell. Otherwise arrivals
// on the old cell would still trigger this unit.
void HcoSpawned::CleanMainCell() {
    cellSubscription = Engine::Subscription();
    UnRegisterRisks();
    HexCellObject::CleanMainCell();
}

void HcoSpawned::CleanUponRemoval() {
    cellSubscription = Engine::Subscription();
    UnRegisterRisks();
    hasUpdatedAtLeastOnce = false;
    candidatesCellDest.clear();
    HexCellObject::CleanUponRemoval();
}

// Uses shared_from_this, so a shared_ptr must already own the unit when it is put on a cell.
// Registering on a second cell without UnRegisterRisks first would overwrite riskCell and leave
// the old cell's risks behind.
void HcoSpawned::RegisterRisks() {
    HexCell* cell = MainCell();
    if (cell == nullptr) return;
    riskCell = cell;
    const std::shared_ptr<const PlayerStatus::ITeamed> self = shared_from_this();
    if (data.damagePerSec > 0.0f) cell->AddRisk(self, CellRiskType::DOT, data.damagePerSec);
    if (data.damagesUponEntering > 0.0f) cell->AddRisk(self, CellRiskType::Other, data.damagesUponEntering);
    if (data.teleportDistance > 0) cell->AddRisk(self, CellRiskType::Other, 1.0f);
}

// Goes by the remembered riskCell rather than MainCell, so it does not depend on the current cell.
// A second call does nothing, which lets both clean-up methods use it.
void HcoSpawned::UnRegisterRisks() {
    if (riskCell != nullptr) riskCell->RemoveRisksFrom(this);
    riskCell = nullptr;
}

// Modifiers are not handed out here; a newcomer gets them from AddModifiers in the next Update.
void HcoSpawned::OnHcoAddedOnMyCellCb(HexCell&, const std::shared_ptr<IHexCellObject>& _unit) {
    auto* unit = dynamic_cast<HexCellObject*>(_unit.get());
    if (unit == nullptr || unit == this) return;
    if (data.damagesUponEntering > 0.0f) unit->TryReceiveDirectDamages(data.damagesUponEntering, this);
    if (data.teleportDistance > 0) shouldTryTeleport = true;
    if (data.unsummon) Unsummon();
}

void HcoSpawned::Update(float _deltaTime) {
    HexCellObject::Update(_deltaTime);
    AddModifiers();
    if (data.hcoLifeSpan != INFINITE_LIFE_SPAN) {
        lifeSpanDurationTimer -= _deltaTime;
        // A timer that lands exactly on -1 would read as the infinite life span and the unit would
        // never expire. For example, 1 s left and a step of 2 s gives -1, which becomes -0.1.
        if (lifeSpanDurationTimer == -1.0f) lifeSpanDurationTimer = -0.1f;
    }
    if (HasDamageOverTime() && MainCell() != nullptr) {
        damageTimer -= _deltaTime;
        // A long step deals several ticks. At 4 damage per second, with 0.05 s left and a step of
        // 0.5 s, the timer goes to -0.45, then -0.2, then 0.05: two hits.
        while (damageTimer < 0.0f) {
            // Looked up again for each tick; an absorber takes the hit in place of the whole cell.
            if (auto absorber =
                    std::dynamic_pointer_cast<HexCellObject>(MainCell()->GetFirstDamageAbsorber())) {
                absorber->TryReceiveDirectDamages(DOT_DAMAGE, this);
            } else {
                MainCell()->TryReceiveDamage(DOT_DAMAGE, this);
            }
            damageTimer += 1.0f / data.damagePerSec;
        }
    }
    if (shouldTryTeleport) {
        RefreshCandidateGabarit();
        TryTeleport();
    }
    // Cleared only after the teleport pass, so a unit met both among the previous occupants and on
    // the cell shows the immune text once per update.
    alreadyNotifiedUnits.clear();
    hasUpdatedAtLeastOnce = true;
}

// Expiry waits for a first Update, so even a life span of 0 acts once. Being displaced by another
// spawned unit does not wait.
bool HcoSpawned::ShouldBeRemoved() const {
    const bool expired =
        lifeSpanDurationTimer != INFINITE_LIFE_SPAN && lifeSpanDurationTimer <= 0.0f && hasUpdatedAtLeastOnce;
    return expired || HasNewerHcoGenericOnMainCell();
}

// The first HcoSpawned in the occupant list decides: it stays, and those behind it answer true. A
// unit without a cell, or on a cell that lists no spawned unit, also answers true and is therefore
// due for removal.
bool HcoSpawned::HasNewerHcoGenericOnMainCell() const {
    HexCell* cell = MainCell();
    if (cell == nullptr) return true;
    for (const HexCell::Occupant& occupant : cell->Occupants()) {
        if (dynamic_cast<const HcoSpawned*>(occupant.get()) != nullptr) return occupant.get() != this;
    }
    return true;
}

void HcoSpawned::AddModifiers() {
    HexCell* cell = MainCell();
    if (data.modifiers.empty() || cell == nullptr) return;
    std::vector<HexCell::Occupant> units = cell->Occupants();
    // Adds the units the cell remembers as previous occupants, so those that just passed through
    // are affected too. The list is a copy, so the cell's own occupants stay as they are.
    cell->AddPreviousOccupants(units);
    for (const HexCell::Occupant& occupant : units) {
        if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get())) AddModifiersTo(*unit);
    }
}

// A modifier needs a duration above 0; one without it is reported and skipped, and the rest are
// still applied.
void HcoSpawned::AddModifiersTo(HexCellObject& _unit) {
    if (&_unit == this) return;
    for (const HcoModifierData& modifier : data.modifiers) {
        if (modifier.Duration() > 0.0f) {
            _unit.ModifyOrAddModifier(
                HcoAttributeModifierExtensions::EGetStringName(modifier.Key()), this,
                modifier.ModifiedAttribute(), modifier.Type(), modifier.Value(), modifier.Duration(),
                HcoAttributeModifierExtensions::EGetStringName(modifier.SubKey()), true);
        } else {
            Engine::PlatformLog::Assert(
                "HcoSpawned modifiers must have a duration: " +
                std::string(HcoAttributeModifierExtensions::EGetStringName(modifier.Key())) + " on " +
                std::string(Fight::ToString(modifier.ModifiedAttribute())));
        }
    }
}

// Builds the ring of landing cells around the current cell by taking the inner disc out of the
// outer one. Distance 3 with maximum 5 is range 5 minus range 2, leaving cells 3 to 5 away. A
// maximum below the distance counts as the distance itself, giving a single ring. A distance
// beyond MAX_NEIGHBOUR_RANGE clamps both discs to the same size, so the ring is empty and
// TryTeleportHco falls back to the whole grid.
void HcoSpawned::RefreshCandidateGabarit() {
    candidatesCellDest.clear();
    HexCell* cell = MainCell();
    if (cell == nullptr || cell->Grid() == nullptr) return;
    const int inner = data.teleportDistance;
    const int outer = std::max(data.teleportDistanceMax, inner);
    const HexGabarit ring =
        HexGabarit::GetNeighbourGabaritForRange(std::min(outer, HexGabarit::MAX_NEIGHBOUR_RANGE))
            .Substract(HexGabarit::GetNeighbourGabaritForRange(
                std::clamp(inner - 1, 0, HexGabarit::MAX_NEIGHBOUR_RANGE)));
    cell->Grid()->FillWithCellsUnderGabarit(ring, cell->Coords(), candidatesCellDest);
}

void HcoSpawned::TryTeleport() {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    HexCell* cell = MainCell();
    if (data.teleportDistance > 0 && battlefield != nullptr && cell != nullptr) {
        // A projectile's effect also reaches units that have already moved off the cell.
        if (sourceIsProjectile) {
            std::vector<HexCell::Occupant> buffered;
            cell->AddPreviousOccupants(buffered);
            for (const HexCell::Occupant& occupant : buffered) {
                if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get()))
                    TryTeleportHco(*unit, candidatesCellDest);
            }
        }
        // The index moves on only when a unit stays. One that was teleported leaves the list, and
        // the next occupant takes its place at the same index.
        for (std::size_t i = 0; i < cell->Occupants().size();) {
            // Holds its own reference, since the teleport changes the list this entry comes from.
            const HexCell::Occupant occupant = cell->Occupants()[i];
            auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
            if (unit == nullptr || !TryTeleportHco(*unit, candidatesCellDest)) ++i;
        }
    }
    // Cleared even if nothing could be moved, so units that stayed are not tried again until a new
    // arrival or registration asks for it.
    shouldTryTeleport = false;
}

// Returns true only when the unit was really moved; TryTeleport relies on this to know whether the
// occupant list shrank.
bool HcoSpawned::TryTeleportHco(HexCellObject& _unit, const std::vector<HexCell*>& _candidates) {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (_unit.IsFreeMove()) {
        if (std::find(alreadyNotifiedUnits.begin(), alreadyNotifiedUnits.end(), &_unit) ==
            alreadyNotifiedUnits.end()) {
            if (battlefield != nullptr) {
                battlefield->RequireDisapearingText(_unit.Position(), I18n::t("velx.fight.feedback.immune"),
                                                    FeedbackColorType::Neutral);
            }
            alreadyNotifiedUnits.push_back(&_unit);
        }
        return false;
    }
    if (&_unit == this || _unit.Kind() == HexCellObjectKind::BattleshipPart || battlefield == nullptr)
        return false;
    Tools::SeededRandomizer& randomizer = battlefield->Randomizer();
    // Cells holding another teleporting unit are passed over, so a thrown unit is not thrown on at
    // once. The wider search below drops this test and asks only for room.
    HexCell* landing = PickWithCondition(_candidates, randomizer, [&_unit](HexCell& _cell) {
        if (!_cell.HasSpaceFor(&_unit)) return false;
        return std::none_of(_cell.Occupants().begin(), _cell.Occupants().end(),
                            [](const HexCell::Occupant& _o) {
                                const auto* spawned = dynamic_cast<const HcoSpawned*>(_o.get());
                                return spawned != nullptr && spawned->HasTeleport();
                            });
    });
    if (landing == nullptr) {
        // Anywhere with room, but never the cell the unit stands on.
        std::vector<HexCell*> all;
        for (const std::shared_ptr<HexCell>& cell : battlefield->Grid().Cells()) {
            if (cell && cell.get() != _unit.MainCell()) all.push_back(cell.get());
        }
        landing = PickWithCondition(all, randomizer,
                                    [&_unit](HexCell& _cell) { return _cell.HasSpaceFor(&_unit); });
    }
    if (landing == nullptr) {
        Engine::PlatformLog::Assert("Unable to find a cell to teleport hco !");
        return false;
    }
    _unit.TeleportTo(*landing, false);
    return true;
}

}  // namespace Velmora::Fight
