#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "2_rules/events/SpaceSceneHost.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/space/FortressViz.h"
#include "6_screens/space/IStellarSystem.h"
#include "6_screens/space/POIAnchor.h"
#include "6_screens/space/StellarAnchorGrid.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Camera;
class GameObject;
class RenderTexture;
class Transform;
}  // namespace Velmora::Engine
namespace Velmora::Navigation {
class NavigationSystem;
class POI;
}  // namespace Velmora::Navigation
namespace Velmora::Rendering {
class AbstractStellarAmbianceConsumer;
}  // namespace Velmora::Rendering
namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::Space {

class FolderViz;
class Shuttle;
class StellarObjectAmbianceDefinition;
class SunAmbianceDefinition;
class SystemAmbianceDefinition;

// The star system seen through the command centre's glass: a space camera on one of a set of
// anchors around the sun (anchor 0 looks at the sun, anchor k is the point of interest of index k),
// the content of the current point of interest in front of it (the planet, up to two middle-ground
// objects, a foreground ship, and far behind them the stronghold a boss's event names), the ambiance handed
// to its consumers, and the scripted camera sequences: moves between anchors, the hyperspace jump, the folder
// dives, the command centre's wall and the fight hand-off.
//
// The scene's parts are children of its object, found by name when it wakes (see the space block
// of content/scenes/CommandCenter.json). The space camera draws into a texture of the screen's
// size that the bridge shows behind its glass (SpaceBackdrop). One controller runs at a time and
// registers as the command centre's IStellarSystem while it lives.
class StellarSystemController : public Engine::ComponentOf<StellarSystemController>,
                                public IStellarSystem,
                                public Dialogs::ISpaceSceneHost {
public:
    static constexpr float ANCHOR_TRANSITION_DISTANCE_THRESHOLD = 0.0046875f;
    static constexpr float DEFAULT_FIELD_OF_VIEW_CHARACTERS_CAMERA = 53.0f;
    // The object layer of the space scene: only the space camera shows it.
    static constexpr int SPACE_LAYER = 29;
    // The canvas a fight's rig is drawn on in front of the point, and the length it takes there
    // (a foreground battleship's).
    static constexpr const char* FOREGROUND_CANVAS_NAME = "ForegroundRigCanvas";
    static constexpr float FOREGROUND_BATTLESHIP_LENGTH = 70.0f;
    // Fields of view of the wall cameras while the wall is hidden.
    static constexpr float HIDDEN_WALL_FOV = 34.0f;
    static constexpr float HIDDEN_CHARACTERS_FOV = 22.0f;
    static constexpr float HIDDEN_POD_FOV = 40.0f;
    // Bloom of the system view, the fight view and the deepest point of a folder dive.
    static constexpr float SYSTEM_BLOOM_INTENSITY = 5.0f;
    static constexpr float SYSTEM_BLOOM_THRESHOLD = 1.0f;
    static constexpr float SYSTEM_BLOOM_RADIUS = 4.64f;
    static constexpr float FIGHT_BLOOM_INTENSITY = 1.0f;

    using Callback = std::function<void()>;

    StellarSystemController();
    // A copy takes the tuning, none of the scene's parts.
    StellarSystemController(const StellarSystemController& _other);
    ~StellarSystemController() override;

    // The one found in the loaded scenes, cached.
    static StellarSystemController* Instance();
    static void Register();

    // --- Tuning (the space block's fields)
    StellarAnchorGrid grid;
    Engine::Vector3 initialAnchorPos{0.0f, 0.0f, -200.0f};
    float transitionDuration = 3.0f;
    float startControlPoint = 5000.0f;
    float endControlPoint = 5000.0f;
    float defaultMiddleGroundScale = 4.0f;
    float neonPlusMiddleGroundScale = 100.0f;
    Engine::Vector3 neonPlusMiddleObjectPosition{690.0f, 300.0f, 1600.0f};
    float defaultMiddleGroundScale2 = 5.0f;
    float defaultBattleshipScale = 1.0f;
    float leaveDistance = 2000.0f;
    // Confined-mode overrides; none in a run.
    const SystemAmbianceDefinition* systemTestAmbiance = nullptr;
    const Space::SunAmbianceDefinition* sunTestDefinition = nullptr;
    const StellarObjectAmbianceDefinition* planetTestDefinition = nullptr;

    // --- Events
    Engine::Event<> OnFadeOutForegroundEnded;
    Engine::Event<> OnFadeInForegroundEnded;
    Engine::Event<> OnFadeOutBackgroundEnded;
    Engine::Event<> OnFadeInBackgroundEnded;
    Engine::Event<> OnFadeOutMiddlegroundEnded;
    Engine::Event<> OnFadeInMiddlegroundEnded;
    Engine::Event<> OnTransitionEnded;

    // --- State
    int anchorCurrentIndex = 0;
    bool IsHostile() const;
    Engine::Vector3 AnchorPosition();
    Engine::Quaternion AnchorOrientation();
    bool IsOnSun() const { return anchorCurrentIndex == 0; }
    bool IsTransiting() const;
    bool InInterstice() const { return inInterstice; }
    const std::vector<POIAnchor>& AnchorList();
    // (column, row) of the current anchor, and of any index.
    std::pair<int, int> AnchorIndices() const { return GetAnchorIndicesFromIndex(anchorCurrentIndex); }
    std::pair<int, int> GetAnchorIndicesFromIndex(int _index) const;
    int NumberOfAnchorToRandomize() const { return grid.numberOfAnchorToRandomize; }

    const SystemAmbianceDefinition* AmbianceDefinition() const;
    const Space::SunAmbianceDefinition* SunAmbianceDefinition();
    const StellarObjectAmbianceDefinition* CurrentPoiAmbianceDefinition();
    Tools::SeededRandomizer& Randomizer() { return randomizer; }

    // --- Scene parts
    Engine::Camera* SystemCamera() const;
    Rendering::PerspectiveCameraFieldMaintainer* SystemCameraField() const { return systemCamera.Get(); }
    std::shared_ptr<Engine::RenderTexture> SpaceTexture() const { return spaceTexture; }
    Engine::Transform* POIContentHolderTransform() const;
    Engine::GameObject* POIMiddleGroundHolder() const { return poiMiddleGroundHolder.Get(); }
    Engine::GameObject* POIMiddleGroundHolder2() const { return poiMiddleGroundHolder2.Get(); }
    Engine::GameObject* POIBattleshipHolder() const { return poiBattleshipHolder.Get(); }
    FortressViz* Fortress() const { return fortress.Get(); }
    Engine::GameObject* PlanetHolder() const { return planetHolderTransform.Get(); }
    Engine::GameObject* PlanetBody() const { return planetTransform.Get(); }
    Engine::GameObject* PlanetReplacementHolder() const { return planetReplacementPrefabHolder.Get(); }
    Engine::GameObject* SunHolder() const { return sunHolder.Get(); }
    Engine::GameObject* SunReplacementHolder() const { return sunReplacementPrefabHolder.Get(); }
    Engine::Transform* SunTransform() const;
    Engine::GameObject* MiddleObject() const { return middleObject.Get(); }
    const PrefabDefinition* MiddleObjectPrefabDefinition() const { return middleObjectPrefabDefinition; }
    Engine::GameObject* MiddleObject2() const { return middleObject2.Get(); }
    Engine::GameObject* ForegroundObject() const { return foregroundObject.Get(); }
    Fight::BattleshipTopViz* BattleshipVisual() const { return battleshipVisual.Get(); }
    float CurrentMiddleGroundScale() const { return currentMiddleGroundScale; }
    const std::vector<Rendering::AbstractStellarAmbianceConsumer*>& StellarAmbianceConsumers() const {
        return stellarAmbianceConsumers;
    }

    // --- Anchors and moves (StellarSystemController.cpp)
    void InitSystemFromCurrentSystem(bool _instant = false);
    void RecomputeAnchors();
    // An index past the list takes the last anchor, with an assertion.
    void MoveToAnchor(int _anchorIndex, bool _immediate = false);
    void MoveToSunAnchor(bool _immediate = false) { MoveToAnchor(0, _immediate); }
    void MoveToActualAnchor(bool _immediate = false) { MoveToAnchor(anchorCurrentIndex, _immediate); }
    void RefreshPositionIfLocalArmy();

    // --- Ambiance
    void RefreshSun();
    void ApplySystemAndSunAmbiance(const SystemAmbianceDefinition* _system,
                                   const Space::SunAmbianceDefinition* _sun);
    void AddStellarAmbianceConsumer(Rendering::AbstractStellarAmbianceConsumer& _consumer);
    void RemoveStellarAmbianceConsumer(Rendering::AbstractStellarAmbianceConsumer& _consumer);
    void RefreshCurrentPoiAmbiance() { RefreshPoiAmbiance(CurrentPoiAmbianceDefinition()); }
    void RefreshPoiAmbiance(const StellarObjectAmbianceDefinition* _look);

    // --- Point-of-interest content (StellarSystemContent.cpp)
    void RefreshPOI();
    // The foreground part of RefreshPOI: the point's foreground template, damaged as the point says.
    void RefreshForeground();
    // Shows the stronghold the point's event names, or none.
    void RefreshFortress();
    // Fills the foreground holder with a copy of `_object` (or `_object` itself), or empties it.
    void UseAsForegroundObject(Engine::GameObject* _object, bool _instantiate,
                               bool _tryDamageForegroundObject = false);
    void HideFrontObject() override;
    void UseAsMiddlegroundObject(const PrefabDefinition* _first, const PrefabDefinition* _second);
    // Initializes the definition's pool under this scene's prefab pool, and remembers it so that
    // the pool goes with the scene.
    void PoolHere(const PrefabDefinition& _definition);
    void FadeInForeground(const std::string& _id);
    void FadeOutForeground();
    void FadeInEventMiddleground(const std::string& _id);
    void FadeOutEventMiddleground();
    void FadeInBackground(const std::string& _id);
    void FadeOutBackGround();

    // --- Jumps, folders, wall and the fight (StellarSystemSequences.cpp)
    void MoveIntoInterstice(Callback _callback, float _travelDuration = 0.0f);
    void MoveFromInterstice(Callback _callback);
    void MoveIntoInterstice() override { MoveIntoInterstice(Callback{}, 0.0f); }
    void MoveFromInterstice() override { MoveFromInterstice(Callback{}); }
    void MoveToOpeningFolderAnchor();
    void MoveToOpeningSunFolderAnchor();
    void MoveToOpeningPlanetFolderAnchor();
    Engine::SequenceHandle MoveIntoFolder();
    Engine::SequenceHandle MoveIntoSunFolder();
    Engine::SequenceHandle MoveIntoPlanetFolder();
    Engine::SequenceHandle MoveIntoFolder(Engine::GameObject* _before, Engine::GameObject* _into);
    void ResetFolderEffects();
    void HideCCWall(Callback _callback);
    void ShowCCWall(bool _instant = true);
    Engine::Quaternion GetCameraRotation_systemMode() const;
    Engine::Vector3 GetCameraPosition_systemMode() const;
    Engine::Quaternion GetCameraRotationRelativeToBsHolder() const;
    Engine::Vector3 GetCameraPositionRelativeToBsHolder() const;
    void MoveFightToSystemView() override;
    void ApplyFightCameraTransition(float _towardsFight) override {
        towardsFight = _towardsFight;
        LerpPostProcessingFromSystemToFight(_towardsFight);
    }
    // The fight camera's progress towards the fight view, as last handed over.
    float TowardsFight() const { return towardsFight; }
    // The defeated enemy's rig itself in front of the point, drawn there on a canvas of its own.
    void UseAsForegroundObject(Fight::IBattleshipTopViz& _topViz) override;
    // Bloom intensity = Lerp(5, 1, phase).
    void LerpPostProcessingFromSystemToFight(float _phase);
    // Where the fight's rig stands beside the system view (its enemy anchor on the foreground
    // holder, turned back towards the camera), worked out by the last MoveFightToSystemView.
    const std::optional<POIAnchor>& FightRootPose() const { return fightRootPose; }
    // The wall, characters and pod cameras the wall sequences zoom (any may be missing).
    void SetWallCameras(Rendering::PerspectiveCameraFieldMaintainer* _wall,
                        Rendering::PerspectiveCameraFieldMaintainer* _characters,
                        Rendering::PerspectiveCameraFieldMaintainer* _pod);
    // Where the glow and swirl effects of the space camera plug in: each is called with the swirl's
    // radius, fading radii, colour and whether it shows. Without one the jump runs its timings alone.
    struct SwirlState {
        bool enabled = false;
        float swirlRadius = 0.0f;
        float fadingRadiusIn = 0.0f;
        float fadingRadiusOut = 0.0f;
        Engine::Color swirlColor{1.0f, 1.0f, 1.0f, 1.0f};
    };
    const SwirlState& Swirl() const { return swirl; }
    std::function<void(const SwirlState&)> onSwirlChanged;
    // Called as the jump's exit ends (the command centre resets its music there when asked).
    std::function<void()> onIntersticeExited;
    UI::PostProcessingController* SpacePostProcessing() const {
        return spaceCameraPostProcessingController.Get();
    }
    Engine::GameObject* FolderParticles() const { return particleFolder.Get(); }
    Engine::GameObject* IntersticeParticles() const { return particleInterstice.Get(); }

    // --- The scene's props and effects (StellarSystemProps.cpp)
    // The expedition shuttle of the scene, and the folder the folder dialogs power up (either may
    // be missing).
    Space::Shuttle* Shuttle() const;
    FolderViz* Folder() const;

    // --- The dialogs' custom triggers (StellarSystemDialogHooks.cpp)
    void FadeInObject(const std::string& _layer, const std::string& _id, Done _done) override;
    void FadeOutObject(const std::string& _layer, Done _done) override;
    void FolderOpen(Done _done) override;
    void FolderEnter(Done _done) override;
    void FolderReset() override;
    void DestroyBattleship(Done _done) override;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Navigation::POI* CurrentPOI() const;
    Navigation::NavigationSystem* CurrentSystem() const;
    void FindSceneParts();
    void KeepSpaceTexture();
    void ScaleHolders(float _first, float _second, float _foreground, float _duration,
                      Engine::SequenceHandle& _into, float _at);
    void SetSwirl(const SwirlState& _state);
    void SetSpaceFieldOfView(float _degrees);
    float SpaceTargetFieldOfView() const;
    void SetBloom(bool _enabled, std::optional<float> _intensity = {}, std::optional<float> _threshold = {},
                  std::optional<float> _radius = {});
    void ApplyWallFieldOfView(float _x, bool _hiding);
    void ClearPOIContentSubscriptions();
    // Hooks the space camera's swirl to the jump's swirl values (unless a hook is set already).
    void JoinSceneEffects();
    // The folder and the shuttle from their templates ("space-folder", "space-shuttle"), unless the
    // scene holds them already: the folder hidden at the space root, the shuttle in the content
    // holder, whose frame its flight is drawn in.
    void AddSceneProps();
    // The folder stands in the folder the camera dives into (the sun's or the planet's), shown.
    void PlaceFolder();
    void HideFolder();
    // The sun replacement holder shows a copy of the sun's replacement template (a folder sun), or
    // nothing.
    void FillSunReplacement(const Space::SunAmbianceDefinition* _sun);

    // Scene parts.
    Engine::ObjectHandle<Rendering::PerspectiveCameraFieldMaintainer> systemCamera;
    Engine::ObjectHandle<Rendering::PerspectiveCameraFieldMaintainer> wallCamera;
    Engine::ObjectHandle<Rendering::PerspectiveCameraFieldMaintainer> charaCamera;
    Engine::ObjectHandle<Rendering::PerspectiveCameraFieldMaintainer> podCamera;
    Engine::ObjectHandle<UI::PostProcessingController> spaceCameraPostProcessingController;
    Engine::ObjectHandle<Engine::GameObject> poiContentHolderTransform;
    Engine::ObjectHandle<Engine::GameObject> poiMiddleGroundHolder;
    Engine::ObjectHandle<Engine::GameObject> poiMiddleGroundHolder2;
    Engine::ObjectHandle<Engine::GameObject> poiMiddlegroundMainAnchorTransform;
    Engine::ObjectHandle<Engine::GameObject> poiMiddlegroundSecondaryAnchorTransform;
    Engine::ObjectHandle<Engine::GameObject> poiBattleshipHolder;
    Engine::ObjectHandle<Engine::GameObject> planetHolderTransform;
    Engine::ObjectHandle<Engine::GameObject> planetTransform;
    Engine::ObjectHandle<Engine::GameObject> planetReplacementPrefabHolder;
    Engine::ObjectHandle<Engine::GameObject> planetMainAnchorTransform;
    Engine::ObjectHandle<Engine::GameObject> planetSecondaryAnchorTransform;
    Engine::ObjectHandle<Engine::GameObject> sunHolder;
    Engine::ObjectHandle<Engine::GameObject> sunReplacementPrefabHolder;
    Engine::ObjectHandle<Engine::GameObject> sunCameraAnchorTransform;
    Engine::ObjectHandle<Engine::GameObject> spaceCameraSunFolderOpeningPosition;
    Engine::ObjectHandle<Engine::GameObject> spaceCameraPlanetFolderOpeningPosition;
    Engine::ObjectHandle<Engine::GameObject> spaceCameraIntoSunFolderPosition;
    Engine::ObjectHandle<Engine::GameObject> spaceCameraIntoPlanetFolderPosition;
    Engine::ObjectHandle<Engine::GameObject> particleFolder;
    Engine::ObjectHandle<Engine::GameObject> particleInterstice;
    Engine::ObjectHandle<Engine::GameObject> intersticeReticle;
    // Where the middle-ground templates keep their pooled copies (inactive).
    Engine::ObjectHandle<Engine::GameObject> prefabPool;
    std::vector<Rendering::AbstractStellarAmbianceConsumer*> stellarAmbianceConsumers;
    std::shared_ptr<Engine::RenderTexture> spaceTexture;

    // Run-time state.
    std::vector<POIAnchor> anchorList;
    bool anchorsBuilt = false;
    const Navigation::POI* previousPOI = nullptr;
    const SystemAmbianceDefinition* ambianceDefinition = nullptr;
    Tools::SeededRandomizer randomizer{0};
    float currentMiddleGroundScale = 4.0f;
    Engine::ObjectHandle<Engine::GameObject> middleObject;
    const PrefabDefinition* middleObjectPrefabDefinition = nullptr;
    // The prefab definitions whose pools keep their copies under this scene's prefab pool.
    std::vector<const PrefabDefinition*> pooledHere;
    Engine::ObjectHandle<Engine::GameObject> middleObject2;
    Engine::ObjectHandle<Engine::GameObject> foregroundObject;
    Engine::ObjectHandle<Fight::BattleshipTopViz> battleshipVisual;
    Engine::ObjectHandle<FortressViz> fortress;
    bool inInterstice = false;
    Engine::Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    SwirlState swirl;
    std::optional<POIAnchor> fightRootPose;
    float towardsFight = 0.0f;
    Engine::SequenceHandle transitionAnimation;
    Engine::SequenceHandle intersticeAnimation;
    Engine::SequenceHandle ccWallAnimation;
    // Bumped by each content refresh, so templates arriving for an older one are dropped.
    int contentGeneration = 0;
    int foregroundGeneration = 0;
    // The one ended-event handler a dialog's fade waits on.
    std::vector<Engine::Subscription> fadeEnded;
    Engine::Subscription finalBlow;
    Engine::Subscription folderAnimationEnded;
    Engine::Subscription currentSystemChanged;
    Engine::Subscription currentPoiChanged;
    bool tuningChecked = false;
};

}  // namespace Velmora::Space
