/*
 * Mirrors one squadron of the fight model on screen. Create builds the marks, arc and path display
 * once; Init ties them to a squadron and takes its ships from a pool; Remove sends the ships away,
 * calls Reset and hands the object back, so one object can serve several squadrons in turn. In
 * between, events subscribed in Init report changes in life, jamming, modifiers and visibility,
 * while Update polls the rest of the model's state once a frame. Both routes meet in
 * `spawnedEffects`, which remembers a status effect even while its ring is not drawn. The squadron
 * can expire before its visual does, so the accessors then answer with a neutral value.
 */
#include "6_screens/fight/view/HcoSquadronViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/ContourGenerator.h"
#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoSquadronVizStateBridge.h"
#include "6_screens/fight/view/HexPathUI.h"
#include "6_screens/fight/view/PooledEffects.h"
#include "6_screens/fight/view/ShieldViz.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/CodeBuiltTemplates.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/SquadronFormationTypeExtensions.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoSpawned.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"
#include "5_kit/rendering/SpriteColorReplacement.h"
#include "5_kit/rendering/SpriteColorReplacer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

namespace Velmora::Fight {

using PlayerStatus::Team;
using Tools::Audio::WwiseEventLinkNames;

namespace {

const FightConfiguration* FightSettings() {
    return &FightTuning::Fight();
}

// The parameter is an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view _text) {
    std::string text(_text);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return text;
}

// The colour a status effect's ring is drawn in.
Engine::Color EffectColor(std::string_view _key) {
    // Keys are compared by effect, not by modifier, so the caller maps the modifier first. An
    // effect without a colour of its own, such as the damage boosts, ends at the orange of the
    // last line.
    if (_key == HcoSquadronViz::FREEZE_EFFECT || _key == HcoSquadronViz::STASIS_EFFECT)
        return {0.55f, 0.85f, 1.0f, 0.9f};
    if (_key == HcoSquadronViz::STUN_EFFECT || _key == HcoSquadronViz::TESLA_EFFECT)
        return {1.0f, 0.85f, 0.3f, 0.9f};
    if (_key == HcoSquadronViz::INVINCIBLE_EFFECT) return {1.0f, 0.95f, 0.6f, 0.9f};
    if (_key == HcoSquadronViz::REGEN_EFFECT) return {0.36f, 0.82f, 0.55f, 0.9f};
    if (_key == HcoSquadronViz::POISON_EFFECT) return {0.6f, 0.9f, 0.3f, 0.9f};
    if (_key == HcoSquadronViz::SLOW_EFFECT) return {0.6f, 0.6f, 0.9f, 0.9f};
    return {1.0f, 0.5f, 0.3f, 0.9f};
}

}  // namespace

HcoSquadronViz::~HcoSquadronViz() = default;

// Builds the parts that do not depend on a squadron. Nothing is bound here: the object stays
// inert, because Update returns until Init has set `initialized`.
HcoSquadronViz& HcoSquadronViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("SquadronViz");
    object.AddComponent<Engine::StateMachineComponent>().SetGraph(HcoSquadronVizStateBridge::Graph());
    auto& viz = object.AddComponent<HcoSquadronViz>();
    const FightViewStyle& style = FightViewStyle::Get();
    viz.selectionRing =
        &FightShapes::Disc(object, "Selection", 0.36f, FightShapes::Stroke(0.02f), FightShapes::ORDER_UNIT);
    viz.renderersToTeamColor.push_back(viz.selectionRing);
    // Drawn in the reference colour, recoloured with the team's by a colour replacement.
    for (Engine::VectorShapeRenderer* renderer : viz.renderersToTeamColor) {
        // RefreshTeamColor looks for this replacement on each renderer and writes the team colour
        // into it. A renderer without one is tinted directly instead, so a new entry in the list
        // works either way.
        renderer->gameObject().AddComponent<Rendering::SpriteColorReplacement>();
        renderer->gameObject().AddComponent<Rendering::SpriteColorReplacer>();
    }
    viz.shieldViz = &ShieldViz::Create(object, style.shield.radius);
    viz.criticalSprite = &FightShapes::Outline(object, "Jammed", FightShapes::Polygon(4, 0.08f),
                                               FightShapes::Fill(), FightShapes::ORDER_LABEL);
    viz.criticalSprite->transform().SetLocalPosition({0.0f, 0.34f, 0.0f});
    viz.criticalSprite->color = FightShapes::Palette("DefaultWarning");
    viz.criticalSprite->gameObject().SetActive(false);
    viz.underAttackMele = &FightShapes::Outline(object, "UnderAttackMele", FightShapes::Polygon(3, 0.06f),
                                                FightShapes::Fill(), FightShapes::ORDER_LABEL);
    viz.underAttackMele->transform().SetLocalPosition({-0.28f, 0.28f, 0.0f});
    viz.underAttackRanged = &FightShapes::Outline(object, "UnderAttackRanged", FightShapes::Polygon(3, 0.06f),
                                                  FightShapes::Stroke(0.02f), FightShapes::ORDER_LABEL);
    viz.underAttackRanged->transform().SetLocalPosition({0.28f, 0.28f, 0.0f});
    for (auto* mark : {viz.underAttackMele, viz.underAttackRanged}) {
        mark->color = FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
        mark->gameObject().SetActive(false);
    }
    // The arc, its arrows and the path are drawn in the battlefield's space, not the squadron's.
    viz.battlefieldSpace = &object.CreateChild("BattlefieldSpace");
    // PlaceBattlefieldSpace turns and shifts this child against the squadron's own transform, so
    // its children can take the model's positions unchanged as local positions.
    Engine::GameObject& space = *viz.battlefieldSpace;
    // The line is created with as many points as GetTrajectoryPoints produces, so ShowRangedTarget
    // can overwrite them in place.
    viz.rangeLine = &FightShapes::Line(space, "RangeLine", TRAJECTORY_RESOLUTION, style.rangeArc.width,
                                       FightShapes::ORDER_PATH + 3);
    const float a = style.rangeArc.arrowSize;
    // Unrotated, the triangle has its tip on the positive y axis: for a size of 1 the corners are
    // (0, 1), (0.7, -0.6) and (-0.7, -0.6).
    viz.rangeArrow = &FightShapes::Outline(
        space, "RangeArrow", {{0.0f, a, 0.0f}, {a * 0.7f, -a * 0.6f, 0.0f}, {-a * 0.7f, -a * 0.6f, 0.0f}},
        FightShapes::Fill(), FightShapes::ORDER_PATH + 3);
    viz.rangeArrowStart = &FightShapes::Disc(space, "RangeArrowStart", a * 0.4f, FightShapes::Fill(),
                                             FightShapes::ORDER_PATH + 3);
    // The target line is the contours' fight interface: its pass outlines it while it shows.
    for (Engine::VectorShapeRenderer* mark : {viz.rangeLine, viz.rangeArrow, viz.rangeArrowStart})
        mark->gameObject().SetLayer(ContourGenerator::ATTACK_UI);
    viz.rangeLine->gameObject().AddComponent<ContourGeneratorProducer>();
    // The type needs its namespace here because the class has a method of the same name, which
    // hides it inside the class.
    viz.hexPathUI = &Fight::HexPathUI::Create(space);
    viz.trajectory.reserve(TRAJECTORY_RESOLUTION);
    viz.squadronShipVizList.reserve(12);
    viz.spawnedEffects.reserve(8);
    viz.effectKeysScratch.reserve(8);
    // Init adds at most 14 subscriptions, with a ranged and a skirmish weapon present, so this
    // room suffices. Clearing the vector in Reset keeps its capacity for the next squadron.
    viz.subscriptions.reserve(16);
    // Must come after the line and both its end marks exist; from here on they are switched on by
    // ShowRangedTarget alone.
    viz.HideRangedTarget();
    return viz;
}

// Binds the visual to a squadron. Each listener captures `this` and is kept in `subscriptions`,
// which Reset empties before the object goes back to its pool. With a null squadron it stops early
// and `initialized` stays as it was, yet the pool is already stored, so Remove can still return
// the object.
void HcoSquadronViz::Init(std::shared_ptr<VisualPool> _squadronVizPool,
                          const std::shared_ptr<HcoSquadron>& _squadron, SquadronFormationType _formation,
                          int _squadronCount, int _minAliveSquadron, Engine::GameObject& _holder,
                          std::shared_ptr<VisualPool> _shipPool) {
    squadronVizPrefab = std::move(_squadronVizPool);
    squadron = _squadron;
    // Starts the grace period that IsStealthedButVisible measures, so it has to be renewed for
    // each squadron the object serves.
    createdAt = Engine::Time::TimeSinceStart();
    selected = false;
    wasMoving = false;
    shouldTriggerSoundAtPauseResume = false;
    if (_squadron == nullptr) return;
    transform().SetLocalPosition({_squadron->Position().x, _squadron->Position().y, 0.0f});
    transform().SetLocalRotation(Engine::Quaternion::Identity());
    // The inverse is computed from the local transform, so this has to follow the two lines that
    // set it.
    PlaceBattlefieldSpace();
    subscriptions.push_back(
        _squadron->OnLifeChanged.Subscribe([this](HexCellObject&, float) { ApplyShipCount(); }));
    subscriptions.push_back(
        _squadron->OnBeingJammed.Subscribe([this] { criticalSprite->gameObject().SetActive(true); }));
    subscriptions.push_back(
        _squadron->OnBeingUnjammed.Subscribe([this] { criticalSprite->gameObject().SetActive(false); }));
    // Both this event and the parasite one below end in Remove, which tells a death from a plain
    // withdrawal by the squadron's remaining life.
    subscriptions.push_back(_squadron->OnRemove().Subscribe([this](IRemovableUpdatable&) { Remove(); }));
    subscriptions.push_back(_squadron->OnParasiteChanged.Subscribe([this](HexCellObject& _unit) {
        if (_unit.ParasitedHco() != nullptr) Remove();
    }));
    // A capturable battery fires only once its turrets are deployed on screen.
    if (_squadron->IsCapturable())
        HcoAbstractBattlefieldCapturable::SetViewReadinessQuery(&HcoSquadronViz::AreShipsReadyToFire);
    // The bridge is made once per object and survives the trips through the pool; Bind and Unbind
    // change the squadron it listens to.
    if (stateBridge == nullptr) stateBridge = std::make_shared<HcoSquadronVizStateBridge>(gameObject());
    stateBridge->Bind(_squadron);
    gameObject().SetName(std::to_string(_squadron->Id()) + "_" +
                         std::string(PlayerStatus::TeamExtensions::Name(_squadron->Team())));
    // AliveShips computes with these two counts, so they must be set before it is asked just
    // below.
    fullSquadronShipCount = _squadronCount;
    minSquadronAliveShips = _minAliveSquadron;
    shipVizPrefabDef = std::move(_shipPool);
    // Only as many ships are created as the current life supports, so a squadron that joins
    // damaged does not first appear whole and then lose ships.
    const int count = std::min(AliveShips(), fullSquadronShipCount);
    const std::vector<Engine::Vector2> offsets =
        SquadronFormationTypeExtensions::GetPositions(_formation, count);
    for (int i = 0; i < count; ++i) {
        // If the formation yields fewer positions than ships, the surplus ships get a zero offset
        // instead of reading past the end of the list.
        const Engine::Vector2 offset =
            i < static_cast<int>(offsets.size()) ? offsets[static_cast<std::size_t>(i)] : Engine::Vector2{};
        CreateShip(i, {offset.x, offset.y, 0.0f}, _formation, _holder);
    }
    subscriptions.push_back(
        _squadron->OnSelectionChanged().Subscribe([this](ISelectable&) { RefreshRangedArc(); }));
    subscriptions.push_back(
        _squadron->OnHoveredChanged.Subscribe([this](IHexCellObject&) { RefreshRangedArc(); }));
    subscriptions.push_back(_squadron->OnHasActionPendingChanged().Subscribe(
        [this](ISelectable&) { onHasActionPendingChanged.Raise(*this); }));
    // A reused object could still hold the key of its previous squadron, so it is emptied even
    // when the new one has no ranged weapon.
    rangedSoundKey.clear();
    if (_squadron->HasRangedWeapon() && _squadron->SquadronDef() != nullptr) {
        const auto key = Tools::Audio::WwiseEventLinks::GetContextualKey(
            *_squadron->SquadronDef(), SquadronDefinition::RANGED_WEAPON_CONTEXT);
        if (key) rangedSoundKey = *key;
        // The key is looked up once above and captured through the member, so a shot costs no
        // lookup. An empty key means that no sound is linked, and the handler returns.
        subscriptions.push_back(_squadron->RangedWeapon()->OnProjectileCreated.Subscribe(
            [this](Weapon&, const std::shared_ptr<Projectile>& _shot) {
                if (rangedSoundKey.empty()) return;
                // The volley is heard from where it leaves.
                std::optional<Engine::SoundPlacement::Scope> place;
                // The optional lets the scope exist for a known shot alone, and its declaration
                // outside the condition keeps it alive until the sound has been triggered below.
                if (_shot != nullptr)
                    place.emplace(_shot->Position(), Engine::SoundPlacement::SourceOf(this->Team()));
                Tools::Audio::WwiseEventLinks::TriggerFromKey(rangedSoundKey);
            }));
    }
    // Sent after the ships have been created, so a reaction to the squadron's current state finds
    // the visual already populated.
    stateBridge->SendCurrentState();
    ApplyShipCount();
    HideRangedTarget();
    shieldViz->Init(_squadron);
    subscriptions.push_back(
        _squadron->AttributeSet().OnModifierAdded.Subscribe([this](HcoAttribute, const auto& _modifier) {
            // A modifier may lack a key or a subkey; an empty view stands for the missing one. The
            // views point into the modifier, so they are used within this call and not stored.
            ModifierAddedCb(_modifier.Key() ? std::string_view(*_modifier.Key()) : std::string_view(),
                            _modifier.SubKey() ? std::string_view(*_modifier.SubKey()) : std::string_view());
        }));
    subscriptions.push_back(
        _squadron->AttributeSet().OnModifierRemoved.Subscribe([this](HcoAttribute, const auto& _modifier) {
            ModifierRemovedCb(
                false, _modifier.Key() ? std::string_view(*_modifier.Key()) : std::string_view(),
                _modifier.SubKey() ? std::string_view(*_modifier.SubKey()) : std::string_view());
        }));
    // The skirmish weapon has an attribute set of its own, whose modifiers feed the same effect
    // list. The flag passed on removal tells ModifierRemovedCb which of the two sets to ask.
    if (Weapon* weapon = _squadron->SkirmishWeapon()) {
        subscriptions.push_back(
            weapon->AttributeSet().OnModifierAdded.Subscribe([this](auto, const auto& _modifier) {
                ModifierAddedCb(
                    _modifier.Key() ? std::string_view(*_modifier.Key()) : std::string_view(),
                    _modifier.SubKey() ? std::string_view(*_modifier.SubKey()) : std::string_view());
            }));
        subscriptions.push_back(
            weapon->AttributeSet().OnModifierRemoved.Subscribe([this](auto, const auto& _modifier) {
                ModifierRemovedCb(
                    true, _modifier.Key() ? std::string_view(*_modifier.Key()) : std::string_view(),
                    _modifier.SubKey() ? std::string_view(*_modifier.SubKey()) : std::string_view());
            }));
    }
    subscriptions.push_back(
        _squadron->OnVisibilityChanged.Subscribe([this](HexCellObject&) { OnVisibilityChangedCb(); }));
    // Opens Update and Reset, which both return at once while this is false. It is set after the
    // marks, ships and shield are ready, because Update uses them without further preparation.
    initialized = true;
    RefreshTeamColor();
}

// Takes one ship from the pool and lets it set itself up from this visual. The ship is taken with
// `_holder` rather than with this object, and it receives the pool as well, since it returns there
// by its own Remove.
void HcoSquadronViz::CreateShip(int _index, Engine::Vector3 _offset, SquadronFormationType _formation,
                                Engine::GameObject& _holder) {
    if (shipVizPrefabDef == nullptr) return;
    Engine::GameObject& object = shipVizPrefabDef->Take(_holder);
    auto* ship = object.GetComponent<HcoSquadronShipViz>();
    if (ship == nullptr) return;
    squadronShipVizList.push_back(ship);
    ship->Init(*this, _offset, _formation, shipVizPrefabDef);
    if (const HcoSquadron* unit = Squadron().get())
        object.SetName(unit->DebugName() + "_ship" + std::to_string(_index));
    // The model's close-combat shots leave from the first ship.
    if (_index == 0) ship->BindSkirmishWeaponSource();
}

// Returns a share from 0 to 1 rather than a percentage: 30 life out of 120 gives 0.25. A missing
// squadron or a maximum of zero or less gives 0, which also avoids a division by zero.
float HcoSquadronViz::LifePercentage() const {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr || unit->LifeMax() <= 0.0f) return 0.0f;
    return unit->Life() / unit->LifeMax();
}

// Spreads the life share over the ships above the guaranteed minimum. With 12 ships and a minimum
// of 1, half life gives 0.5 * 11 = 5.5, rounded to 6, so 7 ships fly; with 10 ships it gives 4.5,
// rounded to 4, so 5 fly. At zero life the minimum still remains, and Remove takes those last
// ships away.
int HcoSquadronViz::AliveShips() const {
    const float share = std::clamp(LifePercentage(), 0.0f, 1.0f) *
                        static_cast<float>(fullSquadronShipCount - minSquadronAliveShips);
    // Halves go to the even neighbour.
    return minSquadronAliveShips + static_cast<int>(std::nearbyint(share));
}

// Brings the list down to the count that life allows. It only removes: when life rises again, the
// loop has nothing to do and no ship is added.
void HcoSquadronViz::ApplyShipCount() {
    const int alive = AliveShips();
    // Works from the back, so `i` is always the last index and erasing moves no other ship. The
    // first ship, which the skirmish weapon was bound to, is therefore the last one to go.
    for (int i = static_cast<int>(squadronShipVizList.size()) - 1; i >= alive && i >= 0; --i) {
        HcoSquadronShipViz* ship = squadronShipVizList[static_cast<std::size_t>(i)];
        // The ship leaves the list before it is destroyed, since a dying ship must no longer be
        // counted, rebound or removed a second time by this visual.
        squadronShipVizList.erase(squadronShipVizList.begin() + i);
        ship->DestroyShip();
        // The ranged shots leave from the last ship still flying.
        if (!squadronShipVizList.empty()) squadronShipVizList.back()->BindRangedWeaponSource();
    }
}

// True for a squadron the player can see, stealthed or not, and otherwise for a short time after
// Init. The time limit itself is still inside the window.
bool HcoSquadronViz::IsStealthedButVisible() const {
    const HcoSquadron* unit = Squadron().get();
    if (unit != nullptr && unit->CanPlayerSeeSomething()) return true;
    return Engine::Time::TimeSinceStart() - createdAt <= TIME_BEFORE_FULLY_INVISIBLE;
}

bool HcoSquadronViz::IsSelectable() const {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr || !gameObject().ActiveSelf()) return false;
    return unit->CanPlayerSeeSomething() || IsStealthedButVisible();
}

// Reads the model rather than the transform, which lags until the next Update. The transform
// serves as the last known place once the squadron is gone.
Engine::Vector3 HcoSquadronViz::Position() const {
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr ? unit->Position() : transform().LocalPosition();
}

Team HcoSquadronViz::Team() const {
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr ? unit->Team() : Team::none;
}

const std::vector<HexCell*>& HcoSquadronViz::CellsPath() const {
    // The method returns a reference, so the empty path needs storage that outlives the call.
    static const std::vector<HexCell*> none;
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr ? unit->CellsPath() : none;
}

std::shared_ptr<HexCellObject> HcoSquadronViz::MovableUnit() const {
    return squadron.lock();
}
// Serves to compare units by address and becomes null when the squadron is gone; it is not meant
// to be dereferenced.
const void* HcoSquadronViz::MovableIdentity() const {
    return Squadron().get();
}

std::shared_ptr<HexCellObject> HcoSquadronViz::TargetToChase() const {
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr ? unit->TargetToChase() : nullptr;
}

// The player's own team is a condition here, so an enemy squadron is reported as immovable even if
// the model lets it move.
bool HcoSquadronViz::CanMove() const {
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr && unit->Team() == Team::player && unit->CanMove() && !unit->IsUnmovable();
}

void HcoSquadronViz::MoveTo(HexCell* _destination, bool _fromUser) {
    if (HcoSquadron* unit = Squadron().get()) unit->MoveTo(_destination, _fromUser);
}

void HcoSquadronViz::MovePath(const Path& _path, bool _fromUser) {
    if (HcoSquadron* unit = Squadron().get()) unit->SetDestinations(_path, _fromUser);
}

void HcoSquadronViz::Chase(const std::shared_ptr<HexCellObject>& _target) {
    if (HcoSquadron* unit = Squadron().get()) unit->Chase(_target);
}

// Repeating the current value does nothing, so listeners hear of real changes alone. `selected` is
// written before the unit is told, because RefreshRangedArc is subscribed to the unit's selection
// event and reads the field.
void HcoSquadronViz::SetSelected(bool _selected) {
    if (selected == _selected) return;
    selected = _selected;
    if (HcoSquadron* unit = Squadron().get()) unit->SetSelected(_selected);
    OnSelectionStateChanged.Raise(*this, _selected);
}

bool HcoSquadronViz::HasPendingAction() const {
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr && unit->HasPendingAction();
}

void HcoSquadronViz::SetHasPendingAction(bool _pending) {
    if (HcoSquadron* unit = Squadron().get()) unit->SetHasPendingAction(_pending);
}

float HcoSquadronViz::SelectionIndicatorRotationSpeedDegrees() const {
    const HcoSquadron* unit = Squadron().get();
    return unit != nullptr && unit->Hovered() ? ROTATION_SPEED_HOVERED_DEGREE : ROTATION_SPEED_DEGREE;
}

bool HcoSquadronViz::SelectionFeedBackDisplayed() const {
    const HcoSquadron* unit = Squadron().get();
    return ((unit != nullptr && unit->Hovered()) || selected) && IsSelectable();
}

bool HcoSquadronViz::IsKBDamageBoost(std::string_view _key, std::string_view _subKey) {
    return _key == "MutatorHousekb" && _subKey == "MutatorKbBonus";
}
bool HcoSquadronViz::IsChurchDamageBoost(std::string_view _key, std::string_view _subKey) {
    return _key == "MutatorChurch" && _subKey == "MutatorChurchBonus";
}
bool HcoSquadronViz::IsPhalanxDamageBoost(std::string_view _key, std::string_view _subKey) {
    return _key == "MutatorPhalanx" && _subKey == "MutatorPhalanxSnake";
}
bool HcoSquadronViz::IsPhalanxTortoiseBoost(std::string_view _key, std::string_view _subKey) {
    return _key == "MutatorPhalanx" && _subKey == "MutatorPhalanxTortoise";
}

// Turns a modifier's pair of keys into the key its ring is filed under. Several pairs can share a
// modifier key, so the subkey decides: \"Stun\" with \"Freeze\" gives the freeze effect, \"Stun\"
// with anything else the stun effect. An unlisted modifier falls back to its lower-case name, so
// \"Slow\" becomes \"slow\"; EffectTemplateId then decides whether that is an effect at all.
std::string HcoSquadronViz::GetEffectKeyFromModifier(std::string_view _modifierKey,
                                                     std::string_view _subKey) {
    if (_modifierKey == "Stasis") return std::string(STASIS_EFFECT);
    if (_modifierKey == "Regen") return std::string(REGEN_EFFECT);
    if (_modifierKey == "Stun") return std::string(_subKey == "Freeze" ? FREEZE_EFFECT : STUN_EFFECT);
    if (_modifierKey == "Invincible") return std::string(INVINCIBLE_EFFECT);
    if (IsKBDamageBoost(_modifierKey, _subKey)) return std::string(KB_DAMAGE_BOOST_EFFECT);
    if (IsChurchDamageBoost(_modifierKey, _subKey)) return std::string(CHURCH_DAMAGE_BOOST_EFFECT);
    if (IsPhalanxDamageBoost(_modifierKey, _subKey)) return std::string(PHALANX_DAMAGE_BOOST_EFFECT);
    if (IsPhalanxTortoiseBoost(_modifierKey, _subKey)) return std::string(PHALANX_TORTOISE_BOOST_EFFECT);
    return Lower(_modifierKey);
}

// An empty answer means that the effect has no visual, and ApplyEffect then drops it without an
// entry. A new effect therefore needs a line here as well as a key.
std::string_view HcoSquadronViz::EffectTemplateId(std::string_view _key) const {
    const FightConfiguration* settings = FightSettings();
    if (settings == nullptr) return {};
    if (_key == FREEZE_EFFECT) return settings->FreezeFXPrefabId();
    if (_key == STASIS_EFFECT) return settings->HcoAbilities().StatisFXPrefabId();
    if (_key == STUN_EFFECT) return settings->StunFXPrefabId();
    if (_key == INVINCIBLE_EFFECT) return settings->InvincibleFXPrefabId();
    if (_key == TESLA_EFFECT) return settings->TeslaDotFXPrefabId();
    if (_key == REGEN_EFFECT) return settings->RegenFXPrefabId();
    if (_key == POISON_EFFECT) return settings->PoisonFXPrefabId();
    if (_key == SLOW_EFFECT) return settings->SlowFXPrefabId();
    if (_key == KB_DAMAGE_BOOST_EFFECT) return settings->KbDamageBoostFXPrefabId();
    if (_key == CHURCH_DAMAGE_BOOST_EFFECT) return settings->ChurchDamageBoostFXPrefabId();
    if (_key == PHALANX_DAMAGE_BOOST_EFFECT) return settings->PhalanxDamageBoostFXPrefabId();
    if (_key == PHALANX_TORTOISE_BOOST_EFFECT) return settings->PhalanxTortoiseBoostFXPrefabId();
    if (_key == ABILITY_AURORADAMAGE) return settings->AuroraDamageFXPrefabId();
    return {};
}

// A linear search is enough for so short a list. The pointer refers into the vector, so it must
// not be used after an entry has been added or erased.
HcoSquadronViz::SpawnedEffect* HcoSquadronViz::FindEffect(std::string_view _key) {
    for (SpawnedEffect& effect : spawnedEffects) {
        if (effect.key == _key) return &effect;
    }
    return nullptr;
}

const HcoSquadronViz::SpawnedEffect* HcoSquadronViz::FindEffect(std::string_view _key) const {
    for (const SpawnedEffect& effect : spawnedEffects) {
        if (effect.key == _key) return &effect;
    }
    return nullptr;
}

bool HcoSquadronViz::HasEffect(std::string_view _effectKey) const {
    return FindEffect(_effectKey) != nullptr;
}

// Narrower than HasEffect: an entry stays in the list without a ring while the player cannot see
// the squadron, and a ring may have ended by itself.
bool HcoSquadronViz::IsEffectShown(std::string_view _effectKey) const {
    const SpawnedEffect* effect = FindEffect(_effectKey);
    return effect != nullptr && effect->instance.Get() != nullptr &&
           effect->instance->gameObject().ActiveSelf();
}

int HcoSquadronViz::ShownEffectCount() const {
    return static_cast<int>(
        std::count_if(spawnedEffects.begin(), spawnedEffects.end(), [](const SpawnedEffect& _e) {
            return _e.instance.Get() != nullptr && _e.instance->gameObject().ActiveSelf();
        }));
}

// Makes sure the effect is listed and, if the squadron can be seen, drawn. Update calls this every
// frame while its conditions hold, so a ring already showing must end the call early. For an
// unseen squadron the entry is kept without a ring, and a later call draws it once the squadron is
// visible.
void HcoSquadronViz::ApplyEffect(std::string_view _effectKey) {
    SpawnedEffect* existing = FindEffect(_effectKey);
    if (existing != nullptr && existing->instance.Get() != nullptr &&
        existing->instance->gameObject().ActiveSelf())
        return;
    if (EffectTemplateId(_effectKey).empty()) return;
    const HcoSquadron* unit = Squadron().get();
    EffectRingViz* instance = nullptr;
    if (unit != nullptr && unit->CanPlayerSeeSomething()) {
        if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
            // Staggers the rings so that simultaneous effects do not cover one another: with 0, 1,
            // 2 and 3 entries in the list the radius is 0.24, 0.27, 0.30 and 0.33, and with 4 it
            // starts again at 0.24.
            const float radius = 0.24f + 0.03f * static_cast<float>(spawnedEffects.size() % 4);
            instance = hub->HoldEffect(gameObject(), EffectColor(_effectKey), radius);
        }
    }
    if (existing == nullptr) {
        spawnedEffects.push_back({std::string(_effectKey), {}, true, {}, nullptr});
        // Taken anew after the insertion, because push_back may move the entries.
        existing = &spawnedEffects.back();
    }
    existing->instance = instance;
    existing->hasDefinition = instance != nullptr;
    if (instance != nullptr) SpawnAttachment(*existing);
}

// The tortoise boost alone has something beyond its ring: a pooled object that is attached to the
// unit. It is called from ApplyEffect when a ring was obtained, so an unseen squadron gets no
// links either.
void HcoSquadronViz::SpawnAttachment(SpawnedEffect& _effect) {
    if (_effect.key != PHALANX_TORTOISE_BOOST_EFFECT) return;
    BattlefieldUI* hub = BattlefieldUI::Instance();
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    if (hub == nullptr || unit == nullptr) return;
    const std::shared_ptr<VisualPool>& pool = hub->TortoiseLinksPool();
    Engine::GameObject& object = pool->Take(gameObject());
    object.transform().SetLocalPosition({});
    // The links keep to the battlefield's orientation, whichever way the squadron faces.
    if (const Engine::GameObject* parent = gameObject().Parent())
        object.transform().SetRotation(parent->transform().Rotation());
    auto* attachable = object.GetComponent<UI::AbstractAttachable<HexCellObject>>();
    // An object without the expected component cannot be attached, so it goes straight back to the
    // pool and the effect keeps just its ring.
    if (attachable == nullptr) {
        pool->Give(object);
        return;
    }
    _effect.attachment = attachable;
    // The pool is stored with the effect because ReleaseAttachment has to return the object even
    // when the hub can no longer be asked for it.
    _effect.attachmentPool = pool;
    attachable->AttachTo(unit);
}

// Empties both fields before touching the object, so a second call finds nothing to release. If
// the object has already been destroyed, the handle yields null and there is nothing to detach or
// return.
void HcoSquadronViz::ReleaseAttachment(SpawnedEffect& _effect) {
    UI::AbstractAttachable<HexCellObject>* attachable = _effect.attachment.Get();
    _effect.attachment.Reset();
    const std::shared_ptr<VisualPool> pool = std::exchange(_effect.attachmentPool, nullptr);
    if (attachable == nullptr) return;
    attachable->Detach();
    if (pool != nullptr) {
        pool->Give(attachable->gameObject());
    } else {
        Destroy(attachable->gameObject());
    }
}

// Takes the ring and the attachment off the screen. With `_removeFromDictionary` false the entry
// stays, which is how OnVisibilityChangedCb hides an effect that the squadron still has and can
// show again later.
void HcoSquadronViz::RemoveEffect(std::string_view _effectKey, bool _removeFromDictionary) {
    SpawnedEffect* effect = FindEffect(_effectKey);
    if (effect == nullptr) return;
    if (EffectRingViz* instance = effect->instance.Get()) {
        if (instance->gameObject().ActiveSelf()) instance->Stop();
    }
    effect->instance.Reset();
    ReleaseAttachment(*effect);
    if (_removeFromDictionary) {
        std::erase_if(spawnedEffects, [&](const SpawnedEffect& _e) { return _e.key == _effectKey; });
    }
}

void HcoSquadronViz::ModifierAddedCb(std::string_view _key, std::string_view _subKey) {
    // The key is a temporary string that lives until the call ends; ApplyEffect copies it into the
    // entry it creates.
    ApplyEffect(GetEffectKeyFromModifier(_key, _subKey));
}

// One effect can come from several modifiers with the same keys. If a squadron holds two slowing
// modifiers and loses one, the set still reports the other, and the ring stays until the last is
// gone.
void HcoSquadronViz::ModifierRemovedCb(bool _skirmishWeapon, std::string_view _key,
                                       std::string_view _subKey) {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr) return;
    const Tools::ModifierKey key = _key.empty() ? Tools::ModifierKey() : Tools::ModifierKey(_key);
    const Tools::ModifierKey subKey = _subKey.empty() ? Tools::ModifierKey() : Tools::ModifierKey(_subKey);
    bool stillHeld = false;
    if (_skirmishWeapon) {
        const Weapon* weapon = unit->SkirmishWeapon();
        stillHeld = weapon != nullptr && weapon->AttributeSet().HasModifierFrom(key, nullptr, subKey);
    } else {
        stillHeld = unit->AttributeSet().HasModifierFrom(key, nullptr, subKey);
    }
    if (!stillHeld) RemoveEffect(GetEffectKeyFromModifier(_key, _subKey), true);
}

// Hides or restores the rings of a squadron that is not the player's when its visibility changes;
// the player's own are left alone. Entries are kept while hidden, so the keys to restore are still
// known.
void HcoSquadronViz::OnVisibilityChangedCb() {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr || unit->Team() == Team::player) return;
    effectKeysScratch.clear();
    // The keys are copied because ApplyEffect and RemoveEffect work on the list itself. The
    // scratch vector is a member so that its room is reused.
    for (const SpawnedEffect& effect : spawnedEffects) effectKeysScratch.push_back(effect.key);
    const bool visible = unit->CanPlayerSeeSomething();
    for (const std::string& key : effectKeysScratch) {
        if (visible) {
            ApplyEffect(key);
        } else {
            RemoveEffect(key, false);
        }
    }
}

// Cancels the squadron's local transform for this child, so that its coordinates are those of the
// squadron's parent. For a squadron at (2, 1) turned by 90 degrees, the child gets -90 degrees and
// the position (-1, 2); its origin then lands on (0, 0) again. It must be repeated after every
// move or turn, as Update does.
void HcoSquadronViz::PlaceBattlefieldSpace() {
    if (battlefieldSpace == nullptr) return;
    const Engine::Quaternion inverse = transform().LocalRotation().Inverse();
    battlefieldSpace->transform().SetLocalRotation(inverse);
    battlefieldSpace->transform().SetLocalPosition(inverse * -transform().LocalPosition());
}

void HcoSquadronViz::RefreshTeamColor() {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr) return;
    const bool visible = unit->CanPlayerSeeSomething();
    const Engine::Color team = PlayerStatus::TeamExtensions::GetTeamColor(unit->Team());
    for (Engine::VectorShapeRenderer* renderer : renderersToTeamColor) {
        // Changes the active flag on a difference alone, as this runs every frame.
        if (renderer->gameObject().ActiveSelf() != visible) renderer->gameObject().SetActive(visible);
        auto* replacement = renderer->gameObject().GetComponent<Rendering::SpriteColorReplacement>();
        if (replacement == nullptr) {
            renderer->color = FightShapes::WithAlpha(team, renderer->color.a);
            continue;
        }
        renderer->color = FightShapes::WithAlpha(replacement->ReferenceColor(), renderer->color.a);
        // With both ends of the replacement range set to the team colour, the result is one flat
        // tint.
        replacement->SetMinColor(team);
        replacement->SetMaxColor(team);
    }
    // Comes after the loop, which carries over the old alpha. The ring is opaque when selected,
    // half transparent when merely hovered, and fully transparent when neither applies or the
    // squadron cannot be selected.
    if (selectionRing != nullptr)
        selectionRing->color.a = SelectionFeedBackDisplayed() ? (selected ? 1.0f : 0.5f) : 0.0f;
}

Engine::Color HcoSquadronViz::TeamColorShown() const {
    if (selectionRing == nullptr) return {};
    // The ring is drawn in the reference colour and shows its replacement's.
    const auto* replacement = selectionRing->gameObject().GetComponent<Rendering::SpriteColorReplacement>();
    if (replacement == nullptr) return selectionRing->color;
    return FightShapes::WithAlpha(replacement->ReplacementColor(), selectionRing->color.a);
}

// Fills `_out` with a path from start to end whose inner points are raised along z by a half sine
// wave, while both ends keep their exact positions. The buffer is the caller's, so a refresh every
// frame reuses its memory.
void HcoSquadronViz::GetTrajectoryPoints(Engine::Vector3 _start, Engine::Vector3 _end, float _distance,
                                         std::vector<Engine::Vector3>& _out) {
    constexpr int n = TRAJECTORY_RESOLUTION;
    _out.resize(n);
    _out[0] = _start;
    _out[n - 1] = _end;
    // Short shots stay flat and the arc grows with distance up to a limit: at 0.84 or less the
    // lift is 0, at 1.34 it is -0.25, and from 1.84 on it is -0.5.
    const float lift = -0.5f * std::clamp(_distance - 0.84f, 0.0f, 1.0f);
    for (int i = 1; i < n - 1; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const Engine::Vector3 p = _start + (_end - _start) * t;
        _out[static_cast<std::size_t>(i)] = {
            p.x, p.y,
            lift * std::sin(static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(n))};
    }
}

bool HcoSquadronViz::IsRangedTargetShown() const {
    return rangeLine != nullptr && rangeLine->gameObject().ActiveSelf();
}

void HcoSquadronViz::HideRangedTarget() {
    for (auto* renderer : {rangeLine, rangeArrow, rangeArrowStart}) {
        if (renderer != nullptr && renderer->gameObject().ActiveSelf())
            renderer->gameObject().SetActive(false);
    }
}

// Draws the arc from the squadron to its current ranged target, or hides it if there is none. It
// does not check visibility or hovering itself; RefreshRangedArc decides that first.
void HcoSquadronViz::ShowRangedTarget() {
    const HcoSquadron* unit = Squadron().get();
    const HexCellObject* target = unit != nullptr ? unit->CurrentRangedTarget() : nullptr;
    if (target == nullptr) {
        HideRangedTarget();
        return;
    }
    for (auto* renderer : {rangeLine, rangeArrow, rangeArrowStart}) {
        if (!renderer->gameObject().ActiveSelf()) renderer->gameObject().SetActive(true);
    }
    const Engine::Vector3 s = unit->Position();
    const Engine::Vector3 e = target->Position();
    const float angle = std::atan2(e.y - s.y, e.x - s.x) * 180.0f / std::numbers::pi_v<float>;
    const float correction = s.y == e.y ? -90.0f : (s.y - e.y > 0.0f ? 90.0f : -90.0f);
    // Must run before the start mark is placed, which takes its position from the first point.
    GetTrajectoryPoints(s, e, Engine::Vector3::Distance(s, e), trajectory);
    if (Engine::VectorShape* line = rangeLine->ShapeAt(0)) {
        for (std::size_t i = 0; i < trajectory.size() && i < line->points.size(); ++i)
            line->points[i] = trajectory[i];
    }
    rangeLine->color =
        FightShapes::WithAlpha(PlayerStatus::TeamExtensions::GetTeamColor(unit->Team()), 0.85f);
    rangeArrow->color = rangeLine->color;
    rangeArrowStart->color = rangeLine->color;
    rangeArrowStart->transform().SetLocalPosition(trajectory[0]);
    rangeArrow->transform().SetLocalPosition({e.x, e.y, 0.0f});
    rangeArrow->transform().SetLocalRotation(
        Engine::Quaternion::AngleAxis(angle + correction, {0.0f, 0.0f, 1.0f}));
}

// Runs both from the selection and hover events, for an immediate response, and from Update, which
// also catches a pause, a new target and movement.
void HcoSquadronViz::RefreshRangedArc() {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr) return;
    if (unit->CanPlayerSeeSomething() && (unit->Hovered() || selected || Battlefield::IsPaused())) {
        ShowRangedTarget();
    } else {
        HideRangedTarget();
    }
}

bool HcoSquadronViz::IsJammedShown() const {
    return criticalSprite != nullptr && criticalSprite->gameObject().ActiveSelf();
}
bool HcoSquadronViz::IsUnderAttackMeleeShown() const {
    return underAttackMele->gameObject().ActiveSelf();
}
bool HcoSquadronViz::IsUnderAttackRangedShown() const {
    return underAttackRanged->gameObject().ActiveSelf();
}

// Looks through the occupants of the squadron's main cell for a spawned object that deals damage
// over time. Update polls it, so the ring appears and disappears as the squadron enters and leaves
// such a cell.
bool HcoSquadronViz::ReceivesDamageOverTime() const {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr || unit->MainCell() == nullptr) return false;
    for (const HexCell::Occupant& occupant : unit->MainCell()->Occupants()) {
        if (const auto* spawned = dynamic_cast<const HcoSpawned*>(occupant.get())) {
            if (spawned->DamagePerSeconds() > 0.0f) return true;
        }
    }
    return false;
}

void HcoSquadronViz::RefreshPath() {
    HcoSquadron* unit = Squadron().get();
    if (unit == nullptr) {
        Engine::PlatformLog::Assert("Squadron is null");
        return;
    }
    const bool paused = Battlefield::IsPaused();
    // During play a path shows for a hovered squadron that has moved; during a pause the paths of
    // all the player's squadrons show.
    const bool shown = ((unit->HasMoved() && unit->Hovered()) || paused) && unit->Team() == Team::player &&
                       !unit->CellsPath().empty();
    if (hexPathUI == nullptr) {
        Engine::PlatformLog::Assert("Hex path UI is null");
        return;
    }
    if (unit->MainCell() == nullptr) {
        Engine::PlatformLog::Assert("Squadron main cell is null");
        return;
    }
    if (!shown) {
        if (hexPathUI->IsVisible()) hexPathUI->Hide();
        return;
    }
    const Engine::Color primary = FightShapes::Palette(UI::ColorPalette::PRIMARY);
    // A pause can show many paths at once, so the hovered squadron's keeps the full colour and the
    // others are drawn at half its alpha.
    hexPathUI->UpdateColor(paused && unit->Hovered() ? primary
                                                     : FightShapes::WithAlpha(primary, primary.a * 0.5f));
    hexPathUI->RefreshUnitIcon(unit->SquadronDef() != nullptr ? unit->SquadronDef()->Id()
                                                              : std::string_view());
    const Engine::Vector3 cell = unit->MainCell()->Position();
    hexPathUI->UpdatePath({cell.x, cell.y}, &unit->CellsPath(), unit->IsChasing(), unit->TargetToChase(),
                          nullptr);
    hexPathUI->RefreshPathTime(unit);
}

// Compares this frame's movement with `wasMoving` and triggers a start or a stop sound on a
// change. A start during a pause is postponed: the flag is set, the following paused frames do
// nothing, and the first unpaused frame that still finds the squadron moving plays it.
void HcoSquadronViz::RefreshSounds() {
    const HcoSquadron* unit = Squadron().get();
    if (unit == nullptr) return;
    const bool moving = unit->HasAPathToFollow();
    const bool paused = Battlefield::HasInstance() && Battlefield::IsPaused();
    bool start = false;
    bool stop = false;
    if (!paused && shouldTriggerSoundAtPauseResume && moving) {
        start = true;
        shouldTriggerSoundAtPauseResume = false;
    } else if (wasMoving && !moving) {
        stop = true;
        shouldTriggerSoundAtPauseResume = false;
    } else if (!wasMoving && moving) {
        if (paused) {
            shouldTriggerSoundAtPauseResume = true;
        } else {
            start = true;
            shouldTriggerSoundAtPauseResume = false;
        }
    }
    if (!start && !stop) return;
    const float p = LifePercentage();
    // Picks the sound's size from the life share, with 0 for high, 1 for medium and 2 for low; a
    // share exactly on a threshold belongs to the larger size.
    const int quantity = p >= HIGH_QUANTITY_MIN_THRESOLD ? 0 : (p >= MEDIUM_QUANITITY_MIN_THRESOLD ? 1 : 2);
    const auto pick = [&](WwiseEventLinkNames _high, WwiseEventLinkNames _medium, WwiseEventLinkNames _low,
                          WwiseEventLinkNames _stop) {
        // Stopping has a single sound, whatever is left of the squadron.
        if (stop) return _stop;
        return quantity == 0 ? _high : (quantity == 1 ? _medium : _low);
    };
    std::optional<WwiseEventLinkNames> link;
    switch (unit->GetSquadronType()) {
        case SquadronType::cruiser:
            link = pick(WwiseEventLinkNames::CruiserMoveStartInHighQuantity,
                        WwiseEventLinkNames::CruiserMoveStartInMediumQuantity,
                        WwiseEventLinkNames::CruiserMoveStartInLowQuantity,
                        WwiseEventLinkNames::CruiserMoveStop);
            break;
        case SquadronType::fighter:
            link = pick(WwiseEventLinkNames::FighterMoveStartInHighQuantity,
                        WwiseEventLinkNames::FighterMoveStartInMediumQuantity,
                        WwiseEventLinkNames::FighterMoveStartInLowQuantity,
                        WwiseEventLinkNames::FighterMoveStop);
            break;
        case SquadronType::drone:
            link = pick(WwiseEventLinkNames::DroneMoveStartInHighQuantity,
                        WwiseEventLinkNames::DroneMoveStartInMediumQuantity,
                        WwiseEventLinkNames::DroneMoveStartInLowQuantity, WwiseEventLinkNames::DroneMoveStop);
            break;
        case SquadronType::frigate:
            // A frigate with the Ram ability has start sounds of its own but shares the ordinary
            // frigate's stop sound.
            if (unit->HasAbility(HcoAbilityName::Ram)) {
                link =
                    pick(WwiseEventLinkNames::Sfx_Driller_Move_Gen_High,
                         WwiseEventLinkNames::Sfx_Driller_Move_Gen_Medium,
                         WwiseEventLinkNames::Sfx_Driller_Move_Gen_Low, WwiseEventLinkNames::FrigateMoveStop);
            } else {
                link = pick(WwiseEventLinkNames::FrigateMoveStartInHighQuantity,
                            WwiseEventLinkNames::FrigateMoveStartInMediumQuantity,
                            WwiseEventLinkNames::FrigateMoveStartInLowQuantity,
                            WwiseEventLinkNames::FrigateMoveStop);
            }
            break;
        case SquadronType::unknown:
        // Turrets and unknown types leave `link` empty, so nothing is triggered for them.
        case SquadronType::turret:
            break;
    }
    if (link) Tools::Audio::WwiseEventLinks::TriggerNamedLink(*link, &gameObject());
}

void HcoSquadronViz::Update() {
    if (!initialized) return;
    HcoSquadron* unit = Squadron().get();
    if (unit == nullptr) return;
    // Has to run before `wasMoving` is overwritten on the next line, or no change of movement
    // would ever be noticed.
    RefreshSounds();
    wasMoving = unit->HasAPathToFollow();
    const Engine::Vector3 position = unit->Position();
    // Skips the transform work, including the inverse for the battlefield space, while the
    // squadron stands still.
    if (!(transform().LocalPosition() == position) || !(transform().LocalRotation() == unit->Orientation())) {
        transform().SetLocalRotation(unit->Orientation());
        transform().SetLocalPosition(position);
        PlaceBattlefieldSpace();
    }
    // The stun ring follows the unit's deactivation from frame to frame. A ring that
    // ModifierAddedCb put up under the same key also stays no longer than the unit is deactivated.
    if (unit->IsDeactivated()) {
        ApplyEffect(STUN_EFFECT);
    } else {
        RemoveEffect(STUN_EFFECT, true);
    }
    if (ReceivesDamageOverTime()) {
        ApplyEffect(TESLA_EFFECT);
    } else {
        RemoveEffect(TESLA_EFFECT, true);
    }
    RefreshPath();
    const bool paused = Battlefield::IsPaused();
    // The attack marks are a planning aid and appear during a pause alone.
    const bool melee = unit->IsTargetedByEnemiesFromMelee() && paused;
    const bool ranged = unit->IsTargetedByEnemiesFromRange() && paused;
    if (underAttackMele->gameObject().ActiveSelf() != melee) underAttackMele->gameObject().SetActive(melee);
    if (underAttackRanged->gameObject().ActiveSelf() != ranged)
        underAttackRanged->gameObject().SetActive(ranged);
    RefreshRangedArc();
    RefreshTeamColor();
    shieldViz->Refresh();
}

// Despite its name it serves both endings: with `_died` the ships play their destruction,
// otherwise they go quietly back to where they came from. The pointers are dropped afterwards,
// since the ships now belong to their own ending or to the pool.
void HcoSquadronViz::RemoveShipsAtDeath(bool _died) {
    for (HcoSquadronShipViz* ship : squadronShipVizList) {
        if (_died) {
            ship->DestroyShip();
        } else {
            ship->Remove();
        }
    }
    squadronShipVizList.clear();
}

// Ends the visual's time with its squadron. A squadron withdrawn alive, for instance when it turns
// parasite, leaves without wrecks or sound. The ships go first, while the squadron is still bound,
// then Reset cuts the ties, and the object is returned last.
void HcoSquadronViz::Remove() {
    // Held as an owning pointer so that the squadron lives to the end of the method, even if its
    // other owners let go of it meanwhile.
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    const bool died = unit != nullptr && unit->Life() <= 0.0f && Battlefield::HasInstance();
    if (died) {
        RemoveShipsAtDeath(true);
        if (unit->HasAbility(HcoAbilityName::Kamikaze)) {
            PlayKamikazeBlast(*unit);
        }
        // The wreck is heard from where the squadron fell.
        const Engine::SoundPlacement::Scope place(unit->Position());
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(unit->Team() == Team::player
                                                            ? WwiseEventLinkNames::FightPlayerSquadronDie
                                                            : WwiseEventLinkNames::FightEnemySquadronDie,
                                                        &gameObject());
    } else {
        RemoveShipsAtDeath(false);
    }
    Reset();
    // The member is emptied before the object is given back, while the local pointer keeps the
    // pool alive during the call. An object that came from no pool is destroyed.
    if (const std::shared_ptr<VisualPool> owner = std::exchange(squadronVizPrefab, nullptr)) {
        owner->Give(gameObject());
    } else {
        Destroy(gameObject());
    }
}

void HcoSquadronViz::PlayKamikazeBlast(const HcoSquadron& _unit) {
    // A blast with a layout of its own is taken from its pool and goes back to it when it ends; the
    // shipped blast is drawn by the battlefield: a bright flash inside a wide shock ring.
    const PrefabDefinition* blast = PooledEffects::Find(KAMIKAZE_EXPLOSION_TEMPLATE);
    // A custom blast ends the method only if it was really spawned; when Spawn yields null, the
    // drawn version below is used instead.
    if (blast != nullptr && !CodeBuiltTemplates::Get().Contains(KAMIKAZE_EXPLOSION_TEMPLATE) &&
        PooledEffects::Spawn(*blast, gameObject().Parent(), transform().Position(),
                             Engine::Quaternion::Identity()) != nullptr)
        return;
    BattlefieldUI* hub = BattlefieldUI::Instance();
    if (hub == nullptr) return;
    hub->PlayTemplateEffect(KAMIKAZE_EXPLOSION_TEMPLATE, _unit.Position(), {1.0f, 0.6f, 0.2f, 1.0f}, 1.6f);
    hub->PlayEffect(_unit.Position(), {1.0f, 0.92f, 0.7f, 1.0f}, 0.7f);
}

// Undoes what Init set up and does nothing when called again. The ships are not handled here, so
// Remove has to deal with them beforehand.
void HcoSquadronViz::Reset() {
    if (!initialized) return;
    initialized = false;
    // Goes first, so that no event from the squadron reaches the visual while it is being taken
    // apart.
    subscriptions.clear();
    while (!spawnedEffects.empty()) RemoveEffect(spawnedEffects.back().key, true);
    if (shieldViz != nullptr) shieldViz->Release();
    if (hexPathUI != nullptr) hexPathUI->Hide();
    HideRangedTarget();
    criticalSprite->gameObject().SetActive(false);
    if (selected) {
        // Cleared before the hub is told, so a SetSelected(false) that comes back from it finds no
        // change and returns.
        selected = false;
        if (BattlefieldUI* hub = BattlefieldUI::Instance()) hub->DeselectFromPlayer(*this);
    }
    if (stateBridge != nullptr) stateBridge->Unbind();
}

// Static because the model asks through a plain query with a unit and knows no visual; the visual
// is found through the hub. Anything that is not a squadron, or has no visual, counts as not
// ready, whereas a visual with an empty ship list counts as ready.
bool HcoSquadronViz::AreShipsReadyToFire(const HexCellObject& _unit) {
    const BattlefieldUI* hub = BattlefieldUI::Instance();
    const auto* squadron = dynamic_cast<const HcoSquadron*>(&_unit);
    const HcoSquadronViz* viz =
        hub != nullptr && squadron != nullptr ? hub->GetSquadronVizFromSquadron(squadron) : nullptr;
    if (viz == nullptr) return false;
    const auto& ships = viz->SquadronShipVizList();
    return std::all_of(ships.begin(), ships.end(),
                       [](const HcoSquadronShipViz* _ship) { return _ship->IsReadyToFire(); });
}

std::string_view HcoSquadronViz::VisualStateName() const {
    return stateBridge != nullptr ? stateBridge->ActiveStateName() : std::string_view();
}

// Cuts the same ties as Reset but returns nothing to a pool and touches no ship: the pointers are
// merely forgotten, as the ships may be going down with the scene.
void HcoSquadronViz::OnDestroy() {
    if (stateBridge != nullptr) stateBridge->Unbind();
    subscriptions.clear();
    squadronShipVizList.clear();
    initialized = false;
}

std::shared_ptr<HexCellObject> HcoSquadronViz::Hco() const {
    return squadron.lock();
}

bool HcoSquadronViz::IsHovered() const {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    return unit != nullptr && unit->Hovered();
}

void HcoSquadronViz::SetHovered(bool _hovered) {
    if (const std::shared_ptr<HcoSquadron> unit = squadron.lock()) unit->SetHovered(_hovered);
}

IHexPathUI* HcoSquadronViz::HexPathUI() {
    return hexPathUI;
}

}  // namespace Velmora::Fight
