/*
 * Draws random strikes on the grid and turns them into incoming dangers. Construction seeds the
 * randomizer from the battlefield and starts a timer whose loop event runs Act, and the first
 * Update adds the opening strikes. Act picks centres, asks IsCellValid about the cells, creates
 * the dangers, then lets SelectedCell restart the clock of the team that was hit before the timer
 * is drawn anew. Those two clocks grow in Update and are read back by IsCellValid, which is how
 * one strike limits the next.
 */
#include "2_rules/fight/model/Environment.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IncomingDanger.h"

#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

// These names become part of the definition filter, so changing a spelling changes which
// definition the filter matches.
std::string_view TypeName(EnvironmentType _type) {
    switch (_type) {
        case EnvironmentType::None:
            return "None";
        case EnvironmentType::Meteor:
            return "Meteor";
        case EnvironmentType::ElectorMagneticStorm:
            return "ElectorMagneticStorm";
        case EnvironmentType::SpaceInstability:
            return "SpaceInstability";
    }
    return "None";
}

}  // namespace

Environment::Environment(EnvironmentType _type, std::shared_ptr<const EnvironmentDefinition> _definition)
    : type(_type), environmentDefinition(std::move(_definition)) {
    // The child randomizer derives from the battlefield's own, so the number and order of draws
    // made here affect the results of later ones.
    if (IBattlefieldGround* battlefield = BattlefieldGround::Instance())
        randomizer = battlefield->Randomizer().CreateChild(-1);
    if (!environmentDefinition) {
        Engine::PlatformLog::Assert("Unable to find Environment from filter: " +
                                    EnvironmentTypeToDefFilter(type));
        return;
    }
    // The methods below read the definition, so the timer is started and subscribed only once it
    // is known to exist.
    ResetTimerDuration();
    timerSubscription = timer.OnTimerLoopElapsed().Subscribe([this] { Act(); });
}

// Members go in reverse order of declaration, so the subscription, whose handler captures this
// object, is destroyed before the timer.
Environment::~Environment() = default;

const FightObjectClass& Environment::StaticClass() {
    // Classes are compared by address in IsA, so there must be one instance; the null parent makes
    // this the root of its chain.
    static const FightObjectClass environmentClass{"Environment", nullptr};
    return environmentClass;
}

std::string Environment::EnvironmentTypeToDefFilter(EnvironmentType _type) {
    return "type=" + std::string(TypeName(_type));
}

void Environment::ResetTimerDuration() {
    // The draw is in whole seconds. Act ends here as well, so after several opening strikes only
    // the last interval drawn remains in force.
    const int seconds =
        randomizer.Range(environmentDefinition->ActionTimerMin(), environmentDefinition->ActionTimerMax());
    timer.Start(static_cast<float>(seconds), -1);
}

void Environment::Update(float _deltaTime) {
    if (!environmentDefinition) return;
    if (!initialized) Initialize();
    // The timer runs before the dangers do, so a danger created in this update already loses this
    // step from its countdown.
    timer.Update(_deltaTime);
    incomingDangers.Update(_deltaTime);
    timeSinceHitBsEnemy += _deltaTime;
    timeSinceHitBsPlayer += _deltaTime;
}

void Environment::Initialize() {
    // Set before the opening strikes so that they are made once.
    initialized = true;
    const int count = randomizer.Range(environmentDefinition->InitialActionsMin(),
                                       environmentDefinition->InitialActionsMax());
    for (int i = 0; i < count; ++i) Act();
}

void Environment::Act() {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield != nullptr && environmentDefinition) {
        HexGrid& grid = battlefield->Grid();
        const EnvironmentDefinition& definition = *environmentDefinition;
        const int count =
            randomizer.Range(definition.AmountDangerByActionMin(), definition.AmountDangerByActionMax());
        std::vector<Coords> shape;
        for (int strike = 0; strike < count; ++strike) {
            HexCell* centre = randomizer.PickFrom(grid.Cells()).get();
            // The first draw is followed by at most 100 redraws, which keeps the loop finite on a
            // crowded grid; the centre may still be invalid afterwards, and the shape loop then
            // refuses it.
            for (int draw = 0; draw < 100 && !IsCellValid(centre); ++draw)
                centre = randomizer.PickFrom(grid.Cells()).get();
            // A centre drawn on an empty slot of the grid has no shape to lay: the strike is skipped.
            if (centre == nullptr) continue;
            shape.clear();
            if (definition.DangerGabarit().Empty()) {
                shape.push_back(centre->Coords());
            } else {
                definition.DangerGabarit().FillWithCoordsFrom(centre->Coords(), shape);
            }
            const float duration =
                randomizer.Range(definition.IncomingDangerTimerMin(), definition.IncomingDangerTimerMax());
            std::vector<std::shared_ptr<IncomingDanger>> created;
            IncomingDanger* root = nullptr;
            for (Coords coords : shape) {
                HexCell* cell = grid.GetCellAt(coords);
                if (!IsCellValid(cell)) continue;
                auto danger = std::make_shared<IncomingDanger>(*cell, definition.HcoSpawnedData(),
                                                               definition.ImpactDangerPrefab(), Team::all);
                danger->Init(duration);
                cell->SetIncomingDanger(danger);
                // The root stays null when the centre cell itself was refused, even if other cells
                // of the shape received a danger.
                if (cell == centre) root = danger.get();
                incomingDangers.Add(danger);
                created.push_back(danger);
                OnIncomingDangerCreated.Raise(danger, definition.IncomingDangerPrefab());
            }
            // Restarted only after the whole shape is laid. Done earlier, the zeroed clock would
            // make the remaining cells with that team's battleship parts invalid within the same
            // strike.
            SelectedCell(*centre);
            // Parents are set in a second pass because the centre need not come first in the
            // shape, so the root may be unknown while the dangers are being created.
            for (const std::shared_ptr<IncomingDanger>& danger : created) danger->SetParent(root);
        }
    }
    if (environmentDefinition) ResetTimerDuration();
}

bool Environment::IsCellValid(const HexCell* _cell) const {
    if (_cell == nullptr || _cell->GetIncomingDanger() != nullptr || !environmentDefinition) return false;
    const std::string key = environmentDefinition->HcoSpawnedData().spawnedHcoKey;
    for (const HexCell::Occupant& occupant : _cell->Occupants()) {
        const auto* unit = dynamic_cast<const HexCellObject*>(occupant.get());
        if (unit != nullptr && unit->HcoTypeKey() == key) return false;
    }
    const bool hasPart = _cell->HasBattleshipPart(Team::all);
    const float delay = environmentDefinition->MinTimeBetweenBsHit();
    // A negative delay means cells with a battleship part are never hit. Otherwise the team's
    // clock must exceed the delay: with a delay of 5, a clock at 3 refuses the cell and one at 6
    // accepts it. Both clocks start at 100, so shorter delays do not hold back the first strike.
    if (delay < 0.0f || !hasPart) return !hasPart;
    bool valid = true;
    for (const HexCell::Occupant& occupant : _cell->Occupants()) {
        if (occupant->Kind() != HexCellObjectKind::BattleshipPart) continue;
        if (occupant->Team() == Team::player) valid = timeSinceHitBsPlayer > delay;
        if (occupant->Team() == Team::enemy) valid = timeSinceHitBsEnemy > delay;
    }
    return valid;
}

// Only the centre cell counts: a strike that touches a battleship part with its outer cells leaves
// the clocks running. The first player or enemy part found decides which clock restarts.
void Environment::SelectedCell(const HexCell& _centre) {
    for (const HexCell::Occupant& occupant : _centre.Occupants()) {
        if (occupant->Kind() != HexCellObjectKind::BattleshipPart) continue;
        if (occupant->Team() == Team::player) {
            timeSinceHitBsPlayer = 0.0f;
            return;
        }
        if (occupant->Team() == Team::enemy) {
            timeSinceHitBsEnemy = 0.0f;
            return;
        }
    }
}

}  // namespace Velmora::Fight
