/*
 * Turns a cell's targeting events into a badge of weapon numbers and a hover ring. Init subscribes
 * to one cell, whose events call Add and Remove; a listed weapon then waits for its shot, and a
 * second list waits for that shot to end and takes the weapon off. The two lists are tied by the
 * weapon's address, which serves as a key and is not dereferenced. Add, Remove and the end of a
 * shot finish in Refresh, which rebuilds text and badge from the ordered list. Build makes the
 * marker's parts together, so a non-null marker means the others exist.
 */
#include "6_screens/fight/view/WeaponTargetViz.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/ui/ColorPalette.h"
#include "1_foundation/ui/FeedbackColorType.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

// The player's deployed weapon that fires `_weapon` and its position among the weapon docks, or
// null and -1.
std::pair<DeployableWeapon*, int> FindPlayerWeapon(const Weapon* _weapon, int* _dockCount) {
    *_dockCount = 0;
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || !battlefield->PlayerBattleship() || _weapon == nullptr)
        return {nullptr, -1};
    // The count is stored before the search, so the caller has it even when the weapon is in no
    // dock.
    const auto& docks = battlefield->PlayerBattleship()->BattleshipState().WeaponDocks();
    *_dockCount = static_cast<int>(docks.size());
    // A dock that is empty or holds no weapon is passed over but still takes up a position: if
    // dock 0 is empty, the weapon in dock 1 is at 1. Weapons are matched by address.
    for (std::size_t i = 0; i < docks.size(); ++i) {
        auto* dock = dynamic_cast<Dock*>(docks[i].get());
        auto* deployable =
            dock != nullptr ? dynamic_cast<DeployableWeapon*>(dock->CurrentDeployable()) : nullptr;
        if (deployable != nullptr && &deployable->GetWeapon() == _weapon)
            return {deployable, static_cast<int>(i)};
    }
    return {nullptr, -1};
}

}  // namespace

WeaponTargetViz& WeaponTargetViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("WeaponTargetViz");
    auto& viz = object.AddComponent<WeaponTargetViz>();
    viz.Build();
    return viz;
}

WeaponTargetViz::~WeaponTargetViz() = default;

void WeaponTargetViz::Build() {
    // Create and Add both come here; without this check each Add would put another marker in the
    // cell.
    if (marker != nullptr) return;
    marker = &gameObject().CreateChild("Marker");
    Engine::GameObject& badge = marker->CreateChild("Badge");
    badge.transform().SetLocalPosition({0.0f, BADGE_Y, 0.0f});
    // Fill and border begin as squares of the badge's height; Refresh widens both to fit the
    // numbers.
    badgeFill = &FightShapes::Outline(badge, "BadgeFill",
                                      FightShapes::RoundedBlock(BADGE_HEIGHT, BADGE_HEIGHT, 0.06f),
                                      FightShapes::Fill(), FightShapes::ORDER_EFFECT + 1);
    badgeFill->color = BADGE_COLOR;
    badgeBorder = &FightShapes::Outline(badge, "BadgeBorder",
                                        FightShapes::RoundedBlock(BADGE_HEIGHT, BADGE_HEIGHT, 0.06f),
                                        FightShapes::Stroke(0.02f), FightShapes::ORDER_EFFECT + 1);
    badgeBorder->color = FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
    weaponsNumber = &FightShapes::Label(badge, "WeaponsNumber", 0.3f, FightShapes::ORDER_LABEL);
    weaponsNumber->color = NumberColor();
    weaponHovered = &FightShapes::Disc(*marker, "WeaponHovered", 0.36f, FightShapes::Stroke(0.03f),
                                       FightShapes::ORDER_EFFECT);
    weaponHovered->color = FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
    weaponHovered->gameObject().SetActive(false);
    marker->SetActive(false);
}

Engine::Color WeaponTargetViz::NumberColor() {
    return UI::FeedbackColorTypeExtensions::LegibleOn(FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER),
                                                      BADGE_COLOR);
}

int WeaponTargetViz::WeaponNumber(const Weapon* _weapon) {
    using Kind = UI::InputManager::DockKind;
    // Without a weapon or a battlefield the position is -1; a weapon in none of the docks takes
    // the last dock's position.
    if (_weapon == nullptr) {
        Engine::PlatformLog::Assert("_weapon sjould not be null");
        return UI::InputManager::GetDockHotKeyIndexFromDock(Kind::Weapon, -1);
    }
    if (Battlefield::Instance() == nullptr) {
        Engine::PlatformLog::Assert("Battlefield instance should not be null");
        return UI::InputManager::GetDockHotKeyIndexFromDock(Kind::Weapon, -1);
    }
    int dockCount = 0;
    const int position = FindPlayerWeapon(_weapon, &dockCount).second;
    // With four docks, a weapon found in none takes position 3; with no docks the count is 0 and
    // the position is -1.
    return UI::InputManager::GetDockHotKeyIndexFromDock(Kind::Weapon,
                                                        position >= 0 ? position : dockCount - 1);
}

void WeaponTargetViz::Init(HexCell& _cell) {
    // Entries of a former cell go first, or their numbers would stay on the marker once it follows
    // the new one.
    Reset();
    cellSubscription = _cell.OnTargetedByWeaponChanged.Subscribe([this](Weapon& _weapon, bool _targeted) {
        if (_targeted) {
            Add(_weapon);
        } else {
            Remove(_weapon);
        }
    });
}

void WeaponTargetViz::Add(Weapon& _weapon) {
    Build();
    // A weapon added twice gets a fresh entry in place of the old one, so its number shows only
    // once.
    Unregister(&_weapon);
    LockedWeapon entry;
    entry.weapon = _weapon.weak_from_this();
    entry.key = &_weapon;
    entry.number = WeaponNumber(&_weapon);
    // The handler carries the weapon's address and no reference into the list, whose entries move
    // when others are inserted or erased.
    const Weapon* key = &_weapon;
    entry.projectileCreated = _weapon.OnProjectileCreated.Subscribe(
        [this, key](Weapon&, const std::shared_ptr<Projectile>& _shot) { OnShotCreated(key, _shot); });
    // If firing is canceled before a shot exists, no shot's end will take the weapon off the list,
    // so the cancel has to.
    entry.firingCanceled =
        _weapon.OnFiringCanceled.Subscribe([this](Weapon& _canceled) { Remove(_canceled); });
    int dockCount = 0;
    if (DeployableWeapon* deployable = FindPlayerWeapon(&_weapon, &dockCount).first) {
        entry.hovered = deployable->OnHoveredChanged.Subscribe(
            [this](FightDeployable& _hovered) { SetHovered(_hovered.Hovered()); });
    }
    // The list is kept in order of number; the new entry goes after those of its number, where a
    // stable sort would put it, without the sort's buffer.
    const int number = entry.number;
    lockedWeapons.push_back(std::move(entry));
    // The search leaves out the last element, which is the new entry itself. With 2, 5, 8 and a
    // new 5 at the end it finds the 8, and the rotation gives 2, 5, 5, 8.
    const auto at = std::upper_bound(lockedWeapons.begin(), lockedWeapons.end() - 1, number,
                                     [](int _number, const LockedWeapon& _b) { return _number < _b.number; });
    std::rotate(at, lockedWeapons.end() - 1, lockedWeapons.end());
    SetHovered(false);
    Refresh();
}

void WeaponTargetViz::Remove(Weapon& _weapon) {
    Unregister(&_weapon);
    SetHovered(false);
    Refresh();
}

// Drops the entry with the subscriptions it holds and leaves the shot list alone. A weapon that is
// not listed is no error, so Add and OnShotEnded call this without looking first.
void WeaponTargetViz::Unregister(const Weapon* _weapon) {
    lockedWeapons.erase(
        std::remove_if(lockedWeapons.begin(), lockedWeapons.end(),
                       [_weapon](const LockedWeapon& _entry) { return _entry.key == _weapon; }),
        lockedWeapons.end());
}

// Moves the weapon from waiting for a shot to waiting for that shot's end. A null shot leaves it
// listed, with its cancel subscription still in place.
void WeaponTargetViz::OnShotCreated(const Weapon* _weapon, const std::shared_ptr<Projectile>& _projectile) {
    for (LockedWeapon& entry : lockedWeapons) {
        if (entry.key != _weapon) continue;
        // Only the first shot counts; the weapon stays listed until it ends.
        entry.projectileCreated.Reset();
        entry.hovered.Reset();
    }
    if (!_projectile) return;
    FiredProjectile fired;
    fired.projectile = _projectile;
    fired.weapon = _weapon;
    const Projectile* key = _projectile.get();
    // Impact and removal both end a shot. The first to arrive erases the record with both
    // subscriptions, so a later one finds nothing to do.
    fired.impact =
        _projectile->OnImpact.Subscribe([this, key](Projectile&, Engine::Vector3) { OnShotEnded(key); });
    fired.removed =
        _projectile->OnRemove().Subscribe([this, key](IRemovableUpdatable&) { OnShotEnded(key); });
    firedProjectiles.push_back(std::move(fired));
}

void WeaponTargetViz::OnShotEnded(const Projectile* _projectile) {
    const auto it = std::find_if(firedProjectiles.begin(), firedProjectiles.end(),
                                 [_projectile](const FiredProjectile& _fired) {
                                     // A destroyed projectile locks to null and cannot match, so
                                     // its record is not mistaken for a newer projectile at the
                                     // same address.
                                     return _fired.projectile.lock().get() == _projectile;
                                 });
    if (it == firedProjectiles.end()) return;
    // Read before the erase, which invalidates the iterator.
    const Weapon* weapon = it->weapon;
    firedProjectiles.erase(it);
    Unregister(weapon);
    Refresh();
}

void WeaponTargetViz::Reset() {
    // The cell is let go before the lists are emptied, so its events cannot add weapons meanwhile.
    cellSubscription.Reset();
    // Entries are dropped from the front; each loop is bounded in case dropping one adds another.
    const auto drain = [](auto& _list, const char* _message) {
        // Three entries allow five passes; a sixth means that entries keep arriving, and the loop
        // gives up.
        const std::size_t limit = _list.size() + 2;
        std::size_t passes = 0;
        while (!_list.empty()) {
            if (++passes > limit) {
                Engine::PlatformLog::Assert(_message);
                break;
            }
            _list.erase(_list.begin());
        }
        _list.clear();
    };
    drain(lockedWeapons, "Probably an Infinite loop while remove weaponViz from WeaponVizTarget");
    drain(firedProjectiles, "Probably an Infinite loop while remove firedProjectile from WeaponVizTarget");
    if (marker != nullptr) Refresh();
}

void WeaponTargetViz::Refresh() {
    numbers.clear();
    for (const LockedWeapon& entry : lockedWeapons) numbers += std::to_string(entry.number);
    if (marker == nullptr) return;
    if (lockedWeapons.empty()) {
        weaponHovered->gameObject().SetActive(false);
        marker->SetActive(false);
        badgeWidth = 0.0f;
        return;
    }
    // One digit needs 0.27 and gets the minimum of 0.32, a square; two digits get 0.44 and three
    // get 0.61.
    weaponsNumber->SetText(numbers);
    // A digit of the label is about 0.17 units wide; the badge keeps 0.05 on each side.
    badgeWidth = std::max(BADGE_HEIGHT, 0.17f * static_cast<float>(numbers.size()) + 0.1f);
    for (Engine::VectorShapeRenderer* shape : {badgeFill, badgeBorder}) {
        if (Engine::VectorShape* block = shape->ShapeAt(0))
            block->points = FightShapes::RoundedBlock(badgeWidth, BADGE_HEIGHT, 0.06f);
    }
    marker->SetActive(true);
}

void WeaponTargetViz::SetHovered(bool _hovered) {
    // Remove can come before Build, when there is no ring yet.
    if (weaponHovered != nullptr) weaponHovered->gameObject().SetActive(_hovered);
}

bool WeaponTargetViz::IsShown() const {
    return marker != nullptr && marker->ActiveSelf();
}

bool WeaponTargetViz::IsWeaponHoveredShown() const {
    return weaponHovered != nullptr && weaponHovered->gameObject().ActiveSelf();
}

}  // namespace Velmora::Fight
