#pragma once

#include "6_screens/fight/view/HcoViz.h"

#include "1_foundation/definitions/BattleshipRoom.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HcoBattleshipPart;
class EffectRingViz;

// The visual of a battleship part on the grid: a rounded block in its team's colour with its
// room's letter and name, a heat band whose strength is the room's heat, marks while enemies attack
// it in melee or at range, a brighter plate while hovered, an aura while it is invincible, and a
// darkened, cracked look once its battleship is destroyed.
class HcoBattleshipPartViz : public Engine::ComponentOf<HcoBattleshipPartViz, HcoViz> {
public:
    HcoBattleshipPartViz() = default;
    HcoBattleshipPartViz(const HcoBattleshipPartViz& _other)
        : Engine::ComponentOf<HcoBattleshipPartViz, HcoViz>(_other) {}

    Fight::HcoBattleshipPart* BattleshipPart() const;

    // State read by tests and the screenshot.
    float HeatAlpha() const;
    float PlateAlpha() const;
    bool IsHighlighted() const { return highlighted; }
    bool IsUnderAttackMeleeShown() const;
    bool IsUnderAttackRangedShown() const;
    bool HasInvincibleEffect() const { return invincibleEffect != nullptr; }
    // The picture of the room the part stands for (empty for no room).
    std::string_view RoomIcon() const { return roomIcon; }
    bool IsCracked() const;

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;
    void Update() override;
    void Build(Engine::GameObject& _self, const HexCellObject& _hco) override;

private:
    void RefreshHeat();
    void ShowRoomIcon(PlayerStatus::BattleshipRoom _room);
    void Highlight(bool _on);
    void ModifierAddedCb(std::string_view _key);
    void ModifierRemovedCb(std::string_view _key);
    void StepHighlight(float _dt);

    Engine::VectorShapeRenderer* roomCellRenderer = nullptr;
    Engine::VectorShapeRenderer* heatIndicator = nullptr;
    Engine::VectorShapeRenderer* cracks = nullptr;
    Engine::SpriteRenderer* roomIconRenderer = nullptr;
    Engine::TextRenderer* title = nullptr;
    Engine::GameObject* underAttackRanged = nullptr;
    Engine::GameObject* underAttackMele = nullptr;
    EffectRingViz* invincibleEffect = nullptr;
    std::string_view roomIcon;
    bool highlighted = false;
    float highlightFrom = 0.25f;
    float highlightTo = 0.25f;
    float highlightDuration = 0.0f;
    float highlightElapsed = 0.0f;
    bool highlightRunning = false;
    std::vector<Engine::Subscription> partHooks;
};

}  // namespace Velmora::Fight
