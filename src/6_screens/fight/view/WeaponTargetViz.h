#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "5_kit/widgets/Palette.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HexCell;
class Projectile;
class Weapon;

// The marker on a cell widget listing the player's battleship weapons locked on that cell, from the
// fire order until their shot lands: the weapons' hotkey numbers one after the other (weapons 6
// and 8 show as "68"), and a ring while one of them is hovered. A weapon leaves the list when its
// shot ends, when its firing is cancelled, or on Remove and Reset. The numbers sit on a dark badge
// in the cell's lower half, under the unit's or room's letter, so they read on a red room or a dark
// cell alike.
class WeaponTargetViz : public Engine::ComponentOf<WeaponTargetViz> {
public:
    // A marker under `_parent`, built and hidden.
    static WeaponTargetViz& Create(Engine::GameObject& _parent);
    // The number a weapon shows: the hotkey of its dock among the player battleship's weapon docks
    // (the key the dock buttons and tooltips give).
    static int WeaponNumber(const Weapon* _weapon);

    WeaponTargetViz() = default;
    WeaponTargetViz(const WeaponTargetViz& _other) : Engine::ComponentOf<WeaponTargetViz>(_other) {}
    ~WeaponTargetViz() override;

    // Follows the cell: a weapon that starts targeting it is added, one that stops is removed.
    void Init(HexCell& _cell);
    void Add(Weapon& _weapon);
    void Remove(Weapon& _weapon);
    // Forgets every weapon and shot (and the cell).
    void Reset();

    // The badge's fill (the panels' colour) and the numbers' colour on it: the danger red, made
    // light enough to keep the art direction's contrast on the badge.
    static constexpr Engine::Color BADGE_COLOR = Widgets::Palette::WithAlpha(Widgets::Palette::PANEL, 1.0f);
    static Engine::Color NumberColor();
    // Where the badge sits in the cell, and its height, in cell units.
    static constexpr float BADGE_Y = -0.24f;
    static constexpr float BADGE_HEIGHT = 0.32f;

    bool IsShown() const;
    // The badge's width for the numbers shown (0 while hidden).
    float BadgeWidth() const { return badgeWidth; }
    const Engine::TextRenderer* WeaponsNumber() const { return weaponsNumber; }
    const std::string& WeaponsNumberText() const { return numbers; }
    bool IsWeaponHoveredShown() const;
    int LockedWeaponCount() const { return static_cast<int>(lockedWeapons.size()); }
    int FiredProjectileCount() const { return static_cast<int>(firedProjectiles.size()); }

protected:
    void OnDestroy() override { Reset(); }

private:
    struct LockedWeapon {
        std::weak_ptr<Weapon> weapon;
        const Weapon* key = nullptr;
        int number = 0;
        Engine::Subscription projectileCreated;
        Engine::Subscription firingCanceled;
        Engine::Subscription hovered;
    };
    struct FiredProjectile {
        std::weak_ptr<Projectile> projectile;
        const Weapon* weapon = nullptr;
        Engine::Subscription impact;
        Engine::Subscription removed;
    };

    void Build();
    void Refresh();
    void Unregister(const Weapon* _weapon);
    void OnShotCreated(const Weapon* _weapon, const std::shared_ptr<Projectile>& _projectile);
    void OnShotEnded(const Projectile* _projectile);
    void SetHovered(bool _hovered);

    Engine::TextRenderer* weaponsNumber = nullptr;
    Engine::VectorShapeRenderer* weaponHovered = nullptr;
    Engine::VectorShapeRenderer* badgeFill = nullptr;
    Engine::VectorShapeRenderer* badgeBorder = nullptr;
    float badgeWidth = 0.0f;
    Engine::GameObject* marker = nullptr;
    std::vector<LockedWeapon> lockedWeapons;
    std::vector<FiredProjectile> firedProjectiles;
    std::string numbers;
    Engine::Subscription cellSubscription;
};

}  // namespace Velmora::Fight
