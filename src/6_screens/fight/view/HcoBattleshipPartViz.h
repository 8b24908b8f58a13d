#pragma once

#include "6_screens/fight/view/HcoViz.h"

#include "1_foundation/definitions/BattleshipRoom.h"

#include <string>

namespace Velmora::Engine {
class TextRenderer;
}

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
    const std::string& RoomLetter() const { return roomLetter; }
    bool IsCracked() const;

    static std::string LetterOf(PlayerStatus::BattleshipRoom _room);

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;
    void Update() override;
    void Build(Engine::GameObject& _self, const HexCellObject& _hco) override;

private:
    void RefreshHeat();
    void Highlight(bool _on);
    void ModifierAddedCb(std::string_view _key);
    void ModifierRemovedCb(std::string_view _key);
    void StepHighlight(float _dt);

    Engine::VectorShapeRenderer* roomCellRenderer = nullptr;
    Engine::VectorShapeRenderer* heatIndicator = nullptr;
    Engine::VectorShapeRenderer* cracks = nullptr;
    Engine::TextRenderer* roomIconRenderer = nullptr;
    Engine::TextRenderer* title = nullptr;
    Engine::GameObject* underAttackRanged = nullptr;
    Engine::GameObject* underAttackMele = nullptr;
    EffectRingViz* invincibleEffect = nullptr;
    std::string roomLetter;
    bool highlighted = false;
    float highlightFrom = 0.25f;
    float highlightTo = 0.25f;
    float highlightDuration = 0.0f;
    float highlightElapsed = 0.0f;
    bool highlightRunning = false;
    std::vector<Engine::Subscription> partHooks;
};

}  // namespace Velmora::Fight
