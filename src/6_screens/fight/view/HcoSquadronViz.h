#pragma once

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/SquadronFormationType.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/ui/AbstractAttachable.h"
#include "2_rules/fight/model/IWithPosition.h"
#include "2_rules/playerstatus/ISelectable.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/flow/IMovable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

class EffectRingViz;
class HcoSquadron;
class HcoSquadronShipViz;
class HcoSquadronVizStateBridge;
class HexPathUI;
class ShieldViz;
class VisualPool;

// The visual of one squadron on the battlefield: its ships in formation (lost one by one from the
// last as the squadron loses life), its status effects shown once each however many modifiers ask
// for them, its jammed and under-attack marks, the arc to its ranged target, its move path, its
// shield and its team colours; and the object the player's command input selects and moves, which
// passes orders straight to the squadron. A stealthed enemy stays drawn for its first second.
class HcoSquadronViz : public Engine::ComponentOf<HcoSquadronViz>,
                       public IHcoSquadronViz,
                       public IWithPosition,
                       public PlayerStatus::ITeamed {
public:
    static constexpr float TIME_BEFORE_FULLY_INVISIBLE = 1.0f;
    // The template of a kamikaze squadron's blast at its death.
    static constexpr std::string_view KAMIKAZE_EXPLOSION_TEMPLATE = "KamikazeExplosion";
    static constexpr std::string_view FREEZE_EFFECT = "freeze";
    static constexpr std::string_view STASIS_EFFECT = "stasis";
    static constexpr std::string_view STUN_EFFECT = "stun";
    static constexpr std::string_view INVINCIBLE_EFFECT = "invincible";
    static constexpr std::string_view TESLA_EFFECT = "teslaDOT";
    static constexpr std::string_view REGEN_EFFECT = "regen";
    static constexpr std::string_view POISON_EFFECT = "poison";
    static constexpr std::string_view SLOW_EFFECT = "genericslow";
    static constexpr std::string_view KB_DAMAGE_BOOST_EFFECT = "kbDamageBoost";
    static constexpr std::string_view CHURCH_DAMAGE_BOOST_EFFECT = "churchDamageBoost";
    static constexpr std::string_view PHALANX_DAMAGE_BOOST_EFFECT = "phalanxDamageBoost";
    static constexpr std::string_view PHALANX_TORTOISE_BOOST_EFFECT = "phalanxTortoiseBoost";
    static constexpr std::string_view ABILITY_AURORADAMAGE = "auroradamages";
    static constexpr float ROTATION_SPEED_DEGREE = 10.0f;
    static constexpr float ROTATION_SPEED_HOVERED_DEGREE = 70.0f;
    static constexpr float HIGH_QUANTITY_MIN_THRESOLD = 0.66f;
    static constexpr float MEDIUM_QUANITITY_MIN_THRESOLD = 0.33f;
    static constexpr int TRAJECTORY_RESOLUTION = 11;

    HcoSquadronViz() = default;
    HcoSquadronViz(const HcoSquadronViz& _other) : Engine::ComponentOf<HcoSquadronViz>(_other) {}
    ~HcoSquadronViz() override;

    Engine::Event<HcoSquadronViz&, bool> OnSelectionStateChanged;

    // Sets the visual up for a squadron: `_squadronVizPool` takes the visual back at its removal,
    // `_shipPool` gives and takes back its ships.
    void Init(std::shared_ptr<VisualPool> _squadronVizPool, const std::shared_ptr<HcoSquadron>& _squadron,
              SquadronFormationType _formation, int _squadronCount, int _minAliveSquadron,
              Engine::GameObject& _holder, std::shared_ptr<VisualPool> _shipPool);
    void Reset();
    void Remove();

    std::shared_ptr<HcoSquadron> Squadron() const override { return squadron.lock(); }
    std::shared_ptr<HcoSquadron> SquadronShared() const { return squadron.lock(); }
    Engine::Vector3 Position() const override;
    PlayerStatus::Team Team() const override;
    Fight::HexPathUI* GetHexPathUI() const { return hexPathUI; }
    float LifePercentage() const;
    int AliveShips() const;
    bool IsStealthedButVisible() const override;
    const std::vector<HcoSquadronShipViz*>& SquadronShipVizList() const { return squadronShipVizList; }
    float SelectionIndicatorRotationSpeedDegrees() const;
    bool SelectionFeedBackDisplayed() const;

    // IMovable: orders pass straight to the squadron.
    std::shared_ptr<HexCellObject> MovableUnit() const override;
    const void* MovableIdentity() const override;
    std::shared_ptr<HexCellObject> TargetToChase() const override;
    bool CanMove() const override;
    void MoveTo(HexCell* _destination, bool _fromUser) override;
    void MovePath(const Path& _path, bool _fromUser) override;
    void Chase(const std::shared_ptr<HexCellObject>& _target) override;
    Engine::Vector3 MovablePosition() const override { return Position(); }
    const std::vector<HexCell*>& CellsPath() const;

    // ISelectable.
    bool Selected() const override { return selected; }
    void SetSelected(bool _selected) override;
    bool IsSelectable() const override;
    bool HasPendingAction() const override;
    void SetHasPendingAction(bool _pending) override;
    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return onHasActionPendingChanged; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return onSelectionChanged; }

    // The command input's view: the visual stands for its squadron, whose hover flag it shares.
    std::shared_ptr<HexCellObject> Hco() const override;
    bool IsHovered() const override;
    void SetHovered(bool _hovered) override;
    IHexPathUI* HexPathUI() override;

    // Status effects.
    static std::string GetEffectKeyFromModifier(std::string_view _modifierKey, std::string_view _subKey);
    void ApplyEffect(std::string_view _effectKey);
    void RemoveEffect(std::string_view _effectKey, bool _removeFromDictionary);
    static bool IsKBDamageBoost(std::string_view _key, std::string_view _subKey);
    static bool IsChurchDamageBoost(std::string_view _key, std::string_view _subKey);
    static bool IsPhalanxDamageBoost(std::string_view _key, std::string_view _subKey);
    static bool IsPhalanxTortoiseBoost(std::string_view _key, std::string_view _subKey);
    // Whether the effect is recorded, and whether it is drawn now.
    bool HasEffect(std::string_view _effectKey) const;
    bool IsEffectShown(std::string_view _effectKey) const;
    int ShownEffectCount() const;

    // The ranged target arc.
    void ShowRangedTarget();
    void HideRangedTarget();
    bool IsRangedTargetShown() const;
    // `trajectoryResolution` points from `_start` to `_end`, lifted towards the viewer.
    static void GetTrajectoryPoints(Engine::Vector3 _start, Engine::Vector3 _end, float _distance,
                                    std::vector<Engine::Vector3>& _out);

    bool IsJammedShown() const;
    bool IsUnderAttackMeleeShown() const;
    bool IsUnderAttackRangedShown() const;
    ShieldViz* Shield() const { return shieldViz; }
    Engine::Color TeamColorShown() const;

    // A new squadron visual object under `_parent` (the pool's template).
    static HcoSquadronViz& Create(Engine::GameObject& _parent);

    // The state the visual's state machine is in, driven by the squadron's state ("Idle",
    // "Moving", "Skirmish", "Fleeing", "BeingRemoved"); empty before the first set-up.
    std::string_view VisualStateName() const;
    // Whether every ship of the unit's squadron visual has its turret ready; how a capturable
    // battery on the battlefield learns that it may fire. False without a visual.
    static bool AreShipsReadyToFire(const HexCellObject& _unit);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct SpawnedEffect {
        std::string key;
        Engine::ObjectHandle<EffectRingViz> instance;
        bool hasDefinition = false;
        // What the effect draws about the squadron itself (the tortoise formation's links),
        // attached to the squadron while the effect is shown, and the pool it goes back to.
        Engine::ObjectHandle<UI::AbstractAttachable<HexCellObject>> attachment;
        std::shared_ptr<VisualPool> attachmentPool;
    };

    void CreateShip(int _index, Engine::Vector3 _offset, SquadronFormationType _formation,
                    Engine::GameObject& _holder);
    void ApplyShipCount();
    void RemoveShipsAtDeath(bool _died);
    void PlayKamikazeBlast(const HcoSquadron& _unit);
    void ModifierAddedCb(std::string_view _key, std::string_view _subKey);
    void ModifierRemovedCb(bool _skirmishWeapon, std::string_view _key, std::string_view _subKey);
    void OnVisibilityChangedCb();
    void RefreshTeamColor();
    void PlaceBattlefieldSpace();
    void RefreshPath();
    void RefreshSounds();
    void RefreshRangedArc();
    bool ReceivesDamageOverTime() const;
    SpawnedEffect* FindEffect(std::string_view _key);
    const SpawnedEffect* FindEffect(std::string_view _key) const;
    std::string_view EffectTemplateId(std::string_view _key) const;
    void SpawnAttachment(SpawnedEffect& _effect);
    static void ReleaseAttachment(SpawnedEffect& _effect);

    std::weak_ptr<HcoSquadron> squadron;
    std::shared_ptr<VisualPool> squadronVizPrefab;
    std::shared_ptr<VisualPool> shipVizPrefabDef;
    std::vector<HcoSquadronShipViz*> squadronShipVizList;
    int fullSquadronShipCount = 0;
    int minSquadronAliveShips = 0;
    std::vector<SpawnedEffect> spawnedEffects;
    std::vector<std::string> effectKeysScratch;
    bool selected = false;
    double createdAt = 0.0;
    bool wasMoving = false;
    bool shouldTriggerSoundAtPauseResume = false;
    bool initialized = false;
    // Holds what is drawn in the battlefield's own space (the path, the arc): it undoes the visual's
    // placement.
    Engine::GameObject* battlefieldSpace = nullptr;
    Fight::HexPathUI* hexPathUI = nullptr;
    ShieldViz* shieldViz = nullptr;
    Engine::VectorShapeRenderer* criticalSprite = nullptr;
    Engine::VectorShapeRenderer* rangeLine = nullptr;
    Engine::VectorShapeRenderer* rangeArrow = nullptr;
    Engine::VectorShapeRenderer* rangeArrowStart = nullptr;
    Engine::VectorShapeRenderer* underAttackRanged = nullptr;
    Engine::VectorShapeRenderer* underAttackMele = nullptr;
    Engine::VectorShapeRenderer* selectionRing = nullptr;
    std::vector<Engine::VectorShapeRenderer*> renderersToTeamColor;
    std::vector<Engine::Vector3> trajectory;
    std::vector<Engine::Subscription> subscriptions;
    Engine::Event<ISelectable&> onHasActionPendingChanged;
    Engine::Event<ISelectable&> onSelectionChanged;
    // Carries the squadron's state changes to the machine on the visual's object.
    std::shared_ptr<HcoSquadronVizStateBridge> stateBridge;
    // The link key of the squadron's ranged shot sound, made once at set-up.
    std::string rangedSoundKey;
};

}  // namespace Velmora::Fight
