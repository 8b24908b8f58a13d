// The content in front of the space camera: the planet, the middle-ground objects and the
// foreground ship of the current point of interest, and the dialogs' changes to it.
#include "6_screens/space/StellarSystemController.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/space/FortressViz.h"
#include "6_screens/space/GameObjectContentRandomizer.h"
#include "6_screens/space/SpaceSceneProps.h"

#include <algorithm>

namespace Velmora::Space {

namespace {

// The foreground ship's idle sway: its greatest tilt about each axis, in degrees, and its pace.
constexpr Engine::Vector3 FOREGROUND_SWAY_ANGLES{3.0f, 3.0f, 1.5f};
constexpr float FOREGROUND_SWAY_SPEED = 0.8f;

// Walks from the last child to the first, because detaching a child shifts the ones after it. Each
// child leaves the holder before Destroy, so the holder is already empty when this returns and new
// content can go in at once.
void DestroyChildren(Engine::GameObject* _holder) {
    if (_holder == nullptr) return;
    for (std::size_t i = _holder->ChildCount(); i-- > 0;) {
        Engine::GameObject* child = _holder->GetChild(i);
        child->SetParent(nullptr, false);
        Engine::EngineObject::Destroy(*child);
    }
}

void SetLayerRecursively(Engine::GameObject& _object, int _layer) {
    _object.SetLayer(_layer);
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) SetLayerRecursively(*_object.GetChild(i), _layer);
}

const PrefabDefinition* PrefabById(const std::string& _id) {
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _id);
}

}  // namespace

// Puts the content of the current point of interest in place. MoveToAnchor calls it directly for
// an immediate move, and otherwise from the middle of the camera's travel, when the holders have
// been scaled down to zero, so the swap of objects does not show. It reads anchorCurrentIndex and
// the player's current point of interest, so both must be up to date first.
void StellarSystemController::RefreshPOI() {
    if (Engine::Transform* content = POIContentHolderTransform()) {
        const Engine::Transform& root = gameObject().transform();
        // Anchors are kept in the space scene's frame, while the holder is set in world terms, so
        // the root's own pose is applied here. With the root at (10, 0, 0), unrotated and
        // unscaled, an anchor at (0, 0, 5) puts the holder at (10, 0, 5).
        content->SetRotation(root.Rotation() * AnchorOrientation());
        content->SetPosition(root.TransformPoint(AnchorPosition()));
    }
    Navigation::POI* poi = CurrentPOI();
    const bool hasForeground = poi != nullptr && poi->ForegroundItemPrefabDef() != nullptr;
    const bool hasSecond = poi != nullptr && poi->MiddleObjectPrefabDef2() != nullptr;
    const bool hasFirst = poi != nullptr && poi->MiddleObjectPrefabDef() != nullptr;
    // A hostile system shows neither planet nor middle-ground object. Passing two nulls still
    // clears what the previous stop left in the holders.
    if (IsHostile()) {
        UseAsMiddlegroundObject(nullptr, nullptr);
        if (Engine::GameObject* planet = planetHolderTransform.Get()) planet->SetActive(false);
    } else {
        if (Engine::GameObject* planet = planetHolderTransform.Get()) {
            // At anchor 0 the background is the sun, so the planet is hidden and no planet look is
            // asked for. FadeInBackground makes the same split.
            planet->SetActive(anchorCurrentIndex != 0);
            if (anchorCurrentIndex != 0) {
                RefreshPoiAmbiance(CurrentPoiAmbianceDefinition());
                Engine::GameObject* place =
                    hasFirst ? planetSecondaryAnchorTransform.Get() : planetMainAnchorTransform.Get();
                if (place != nullptr) planet->transform().SetPosition(place->transform().Position());
            }
        }
        currentMiddleGroundScale = defaultMiddleGroundScale;
        if (Engine::GameObject* holder = poiMiddleGroundHolder.Get()) {
            // The holder stands at its main anchor when the first object is alone. A foreground
            // ship or a second object moves it to the secondary anchor, and at anchor 0 a second
            // object overrides both with the tuned neonPlusMiddleObjectPosition.
            Engine::GameObject* place = hasForeground || hasSecond
                                            ? poiMiddlegroundSecondaryAnchorTransform.Get()
                                            : poiMiddlegroundMainAnchorTransform.Get();
            if (hasSecond && anchorCurrentIndex == 0) {
                holder->transform().SetLocalPosition(neonPlusMiddleObjectPosition);
            } else if (place != nullptr) {
                holder->transform().SetLocalPosition(place->transform().LocalPosition());
            }
        }
        UseAsMiddlegroundObject(poi != nullptr ? poi->MiddleObjectPrefabDef() : nullptr,
                                poi != nullptr ? poi->MiddleObjectPrefabDef2() : nullptr);
    }
    RefreshForeground();
    RefreshFortress();
}

void StellarSystemController::RefreshFortress() {
    FortressViz* viz = fortress.Get();
    if (viz == nullptr) return;
    const Navigation::POI* poi = CurrentPOI();
    // The stronghold stays where it stood once its event is over: beaten, it is silent, not gone.
    const Events::EventDefinition* event = poi != nullptr ? poi->EventDefinition() : nullptr;
    viz->Show(event != nullptr ? event->FortressPicture() : std::string());
}

// Shows the foreground ship of the point of interest, or clears the holder when it has none. The
// template is fetched asynchronously, so the previous object stays in the holder until the new one
// arrives.
void StellarSystemController::RefreshForeground() {
    Navigation::POI* poi = CurrentPOI();
    const bool hasForeground = poi != nullptr && poi->ForegroundItemPrefabDef() != nullptr;
    const bool damaged = poi != nullptr && poi->ForegroundBattleshipIsDamaged();
    if (!hasForeground) {
        UseAsForegroundObject(nullptr, true, damaged);
        return;
    }
    // This number is compared when the template arrives. If the foreground has changed meanwhile,
    // the counter has moved on and the late template is ignored: a request made as number 4 is
    // dropped once the counter reads 5.
    const int generation = ++foregroundGeneration;
    Engine::ObjectHandle<StellarSystemController> self(*this);
    poi->ForegroundItemPrefabDef()->GetPrefabAsync(
        [self, generation, damaged](Engine::GameObject* _template) {
            StellarSystemController* controller = self.Get();
            if (controller == nullptr || generation != controller->foregroundGeneration) return;
            controller->UseAsForegroundObject(_template, true, damaged);
        });
}

// Replaces what the holder contains with `_object`, either as a fresh copy or by moving the object
// itself in, and sets foregroundObject and battleshipVisual to match. A null object empties the
// holder and both handles. The holder is switched on again here, which undoes HideFrontObject.
void StellarSystemController::UseAsForegroundObject(Engine::GameObject* _object, bool _instantiate,
                                                    bool _tryDamageForegroundObject) {
    Engine::GameObject* holder = poiBattleshipHolder.Get();
    ++foregroundGeneration;
    if (holder == nullptr) return;
    holder->SetActive(true);
    // When the object itself is moved in, it may already be a child of this holder. It is spared
    // from the clearing below, which would otherwise destroy what is about to be shown.
    Engine::GameObject* keep = _instantiate ? nullptr : _object;
    for (std::size_t i = holder->ChildCount(); i-- > 0;) {
        Engine::GameObject* child = holder->GetChild(i);
        if (child == keep) continue;
        child->SetParent(nullptr, false);
        Engine::EngineObject::Destroy(*child);
    }
    if (_object == nullptr) {
        foregroundObject = {};
        battleshipVisual = {};
        return;
    }
    Engine::GameObject* object = _object;
    if (_instantiate) {
        object = &Engine::EngineObject::Instantiate(*_object, holder);
    } else {
        object->SetParent(holder, false);
    }
    object->SetActive(true);
    foregroundObject = Engine::ObjectHandle<Engine::GameObject>(*object);
    const Navigation::POI* lookPoi = CurrentPOI();
    GameObjectContentRandomizer::RandomizeIn(*object,
                                             lookPoi != nullptr ? &lookPoi->ForegroundRandomizer() : nullptr);
    SetLayerRecursively(*object, holder->Layer());
    // An object without a ship view is allowed: battleshipVisual is then emptied, so it does not
    // keep pointing at the previous ship, and the camera and damage steps are skipped.
    Fight::BattleshipTopViz* viz = ForegroundTopViz(*object);
    battleshipVisual = viz != nullptr ? Engine::ObjectHandle<Fight::BattleshipTopViz>(*viz)
                                      : Engine::ObjectHandle<Fight::BattleshipTopViz>{};
    if (viz == nullptr) return;
    if (const Engine::Camera* camera = SystemCamera()) viz->UpdateLookAts(camera->tag);
    if (_tryDamageForegroundObject) viz->DisplayAsDamaged();
}

void StellarSystemController::UseAsForegroundObject(Fight::IBattleshipTopViz& _topViz) {
    // The defeated enemy's own rig, as the fight left it: no copy, no extra damage.
    auto* component = dynamic_cast<Engine::Component*>(&_topViz);
    // If the view is not an engine component there is no object to move, and the null rig makes
    // the call below clear the foreground.
    Engine::GameObject* rig = component != nullptr ? &component->gameObject() : nullptr;
    UseAsForegroundObject(rig, false, false);
    Engine::GameObject* holder = poiBattleshipHolder.Get();
    // Without a holder the call above returned before moving the rig, so its parent is checked
    // before a canvas is built around it.
    if (rig == nullptr || holder == nullptr || rig->Parent() != holder) return;
    // The rig is drawn in the fight's interface; behind the glass it needs a canvas of its own in
    // the space scene, scaled to a foreground ship's size. Its final blast is made beside it, on the
    // same canvas, so it is drawn there too.
    const auto* rigRect = dynamic_cast<const Engine::RectTransform*>(&rig->transform());
    const float width = rigRect != nullptr ? rigRect->SizeDelta().x : 0.0f;
    Engine::GameObject& canvasObject = holder->CreateChild(FOREGROUND_CANVAS_NAME);
    auto& canvasRect = canvasObject.UseTransform<Engine::RectTransform>();
    canvasRect.SetPivot({0.5f, 0.5f});
    canvasRect.SetSizeDelta({0.0f, 0.0f});
    // Brings the rig's width to FOREGROUND_BATTLESHIP_LENGTH. If that length were 4 and the rig
    // 800 wide, the scale would be 0.005. A rig with no rect or a zero width keeps scale 1, which
    // avoids dividing by zero.
    const float scale = width > 0.0f ? FOREGROUND_BATTLESHIP_LENGTH / width : 1.0f;
    canvasObject.transform().SetLocalScale({scale, scale, scale});
    canvasObject.AddComponent<Engine::Canvas>().renderMode = Engine::CanvasRenderMode::WorldSpace;
    // Behind the glass the ship sways idly, as a model does.
    auto& sway = canvasObject.AddComponent<InfoPanels::BattleShipIdleState>();
    sway.angleQuantity = FOREGROUND_SWAY_ANGLES;
    sway.rotationFactor = FOREGROUND_SWAY_SPEED;
    canvasObject.SetLayer(holder->Layer());
    // Moves the rig from the holder to the canvas and clears the pose it had in the fight, so it
    // sits at the canvas's origin and follows its scale and sway. foregroundObject still refers to
    // the rig, while the canvas is now the holder's direct child.
    rig->SetParent(&canvasObject, false);
    rig->transform().SetLocalPosition({});
    rig->transform().SetLocalRotation(Engine::Quaternion::Identity());
}

void StellarSystemController::HideFrontObject() {
    if (Engine::GameObject* holder = poiBattleshipHolder.Get()) holder->SetActive(false);
}

// Readies the definition's pool under this scene's pool object and records the definition once,
// however often it is shown, because OnDestroy walks the list to tear the pools down.
void StellarSystemController::PoolHere(const PrefabDefinition& _definition) {
    _definition.InitializePool(prefabPool.Get());
    if (std::find(pooledHere.begin(), pooledHere.end(), &_definition) == pooledHere.end())
        pooledHere.push_back(&_definition);
}

void StellarSystemController::UseAsMiddlegroundObject(const PrefabDefinition* _first,
                                                      const PrefabDefinition* _second) {
    Engine::GameObject* first = poiMiddleGroundHolder.Get();
    Engine::GameObject* second = poiMiddleGroundHolder2.Get();
    // The first object goes back through its definition before the holders are emptied. In the
    // other order DestroyChildren would destroy it along with the rest.
    if (middleObjectPrefabDefinition != nullptr) {
        if (Engine::GameObject* object = middleObject.Get())
            middleObjectPrefabDefinition->FreePrefabInstance(object, false);
        middleObjectPrefabDefinition = nullptr;
    }
    DestroyChildren(first);
    DestroyChildren(second);
    middleObject = {};
    middleObject2 = {};
    // Both requests below carry this number, and another call or OnDestroy moves it on, so an
    // instance that arrives for replaced content is not put on show.
    const int generation = ++contentGeneration;
    Engine::ObjectHandle<StellarSystemController> self(*this);
    if (_first != nullptr && first != nullptr) {
        middleObjectPrefabDefinition = _first;
        PoolHere(*_first);
        _first->InstantiateInAsync(
            [self, generation](Engine::GameObject* _instance) {
                StellarSystemController* controller = self.Get();
                if (_instance == nullptr) return;
                if (controller == nullptr || generation != controller->contentGeneration) {
                    if (controller != nullptr && controller->middleObjectPrefabDefinition != nullptr)
                        controller->middleObjectPrefabDefinition->FreePrefabInstance(_instance, false);
                    return;
                }
                controller->middleObject = Engine::ObjectHandle<Engine::GameObject>(*_instance);
                _instance->SetActive(true);
                _instance->transform().SetLocalPosition({});
                _instance->transform().SetLocalRotation(Engine::Quaternion::Identity());
                if (Engine::GameObject* holder = controller->poiMiddleGroundHolder.Get())
                    SetLayerRecursively(*holder, holder->Layer());
            },
            first, true);
    }
    if (_second != nullptr && second != nullptr) {
        const Navigation::POI* poi = CurrentPOI();
        // Read now and not in the callback, so the placement belongs to the point of interest that
        // asked for the object, even if the player has moved on when it arrives.
        const bool beacon =
            poi != nullptr && poi->GetMiddleGroundType2() == Navigation::POIMiddleGroundType::beacon;
        PoolHere(*_second);
        _second->InstantiateInAsync(
            [self, generation, beacon](Engine::GameObject* _instance) {
                StellarSystemController* controller = self.Get();
                if (_instance == nullptr) return;
                if (controller == nullptr || generation != controller->contentGeneration) {
                    Engine::EngineObject::Destroy(*_instance);
                    return;
                }
                controller->middleObject2 = Engine::ObjectHandle<Engine::GameObject>(*_instance);
                _instance->SetActive(true);
                _instance->transform().SetLocalPosition(beacon ? Engine::Vector3{0.5f, 0.0f, -0.2f}
                                                               : Engine::Vector3{});
                _instance->transform().SetLocalRotation(beacon ? Engine::Quaternion::Euler(0.0f, 22.0f, 39.0f)
                                                               : Engine::Quaternion::Identity());
                if (Engine::GameObject* holder = controller->poiMiddleGroundHolder2.Get())
                    SetLayerRecursively(*holder, holder->Layer());
            },
            second, false);
    }
}

// --- The dialogs' changes: each raises its ended event, found or not, so the dialog goes on.

void StellarSystemController::FadeInForeground(const std::string& _id) {
    // An unknown id is reported and the ended event raised straight away, leaving the present
    // foreground as it is.
    const PrefabDefinition* prefab = PrefabById(_id);
    if (prefab == nullptr) {
        Engine::PlatformLog::Assert("Should have found a foreground to display: " + _id);
        OnFadeInForegroundEnded.Raise();
        return;
    }
    Engine::ObjectHandle<StellarSystemController> self(*this);
    prefab->GetPrefabAsync([self, _id](Engine::GameObject* _template) {
        StellarSystemController* controller = self.Get();
        if (controller == nullptr) return;
        // A null template makes this call empty the holder and foregroundObject, so the check
        // after it reports the failure. The ended event follows in both cases.
        controller->UseAsForegroundObject(_template, true, false);
        if (Engine::GameObject* object = controller->foregroundObject.Get()) {
            object->SetActive(true);
        } else {
            Engine::PlatformLog::Assert("Should have found a foreground to display: " + _id);
        }
        controller->OnFadeInForegroundEnded.Raise();
    });
}

void StellarSystemController::FadeOutForeground() {
    if (Engine::GameObject* object = foregroundObject.Get()) object->SetActive(false);
    OnFadeOutForegroundEnded.Raise();
}

// Decides which of the two places the dialog's object takes. With a second object on show, the
// first definition is kept and the new prefab replaces the second; otherwise the new prefab
// becomes the first. With A and B on show, asking for C gives A and C; with A alone, it gives C
// alone. UseAsMiddlegroundObject rebuilds both places, so a kept first object is requested again
// too.
void StellarSystemController::FadeInEventMiddleground(const std::string& _id) {
    const PrefabDefinition* prefab = PrefabById(_id);
    const bool keepFirst = middleObject2.Get() != nullptr;
    const PrefabDefinition* first = keepFirst ? middleObjectPrefabDefinition : prefab;
    const PrefabDefinition* second = keepFirst ? prefab : nullptr;
    UseAsMiddlegroundObject(first, second);
    // A template still loading is waited for before the check.
    const PrefabDefinition* waitedFor = first != nullptr ? first : prefab;
    Engine::ObjectHandle<StellarSystemController> self(*this);
    const auto check = [self, _id](Engine::GameObject*) {
        StellarSystemController* controller = self.Get();
        if (controller == nullptr) return;
        if (Engine::GameObject* object = controller->middleObject.Get()) {
            object->SetActive(true);
        } else {
            Engine::PlatformLog::Assert("Should have found a MiddleObject to display: " + _id);
        }
        if (Engine::GameObject* object = controller->middleObject2.Get()) object->SetActive(true);
        controller->OnFadeInMiddlegroundEnded.Raise();
    };
    // There is nothing to wait for when the id was unknown and there is no first definition to
    // keep. The check then runs at once, reports it and still raises the ended event.
    if (waitedFor == nullptr) {
        check(nullptr);
        return;
    }
    // The template's own arrival comes after the instance's (requests complete in order).
    waitedFor->GetPrefabAsync(check);
}

void StellarSystemController::FadeOutEventMiddleground() {
    // Mirrors FadeInEventMiddleground: while a second object exists it is the one to hide, and the
    // first goes when there is no second. The hidden object keeps its handle.
    if (Engine::GameObject* second = middleObject2.Get()) {
        second->SetActive(false);
    } else if (Engine::GameObject* first = middleObject.Get()) {
        first->SetActive(false);
    }
    OnFadeOutMiddlegroundEnded.Raise();
}

void StellarSystemController::FadeInBackground(const std::string& _id) {
    const SystemAmbianceDefinition* system = AmbianceDefinition();
    if (system != nullptr) {
        // The id is looked up among planet looks or sun looks, depending on the anchor. A missing
        // planet look is still passed on and shows the planet's own body without a replacement,
        // while a missing sun look leaves the sun as it was, because ApplySystemAndSunAmbiance
        // returns on null.
        if (anchorCurrentIndex != 0) {
            const StellarObjectAmbianceDefinition* look =
                system->GetStellarObjectAmbianceDefinitionById(_id, true);
            if (look == nullptr)
                Engine::PlatformLog::Assert("Unable to find StellarObjectAmbianceDefinition from id " + _id);
            RefreshPoiAmbiance(look);
        } else {
            const Space::SunAmbianceDefinition* sun = system->GetSunAmbianceDefinitionById(_id, true);
            if (sun == nullptr)
                Engine::PlatformLog::Assert("Unable to find SunAmbianceDefinition from id " + _id);
            ApplySystemAndSunAmbiance(system, sun);
        }
    }
    if (Engine::GameObject* planet = planetHolderTransform.Get()) planet->SetActive(true);
    OnFadeInBackgroundEnded.Raise();
}

void StellarSystemController::FadeOutBackGround() {
    if (Engine::GameObject* planet = planetHolderTransform.Get()) planet->SetActive(false);
    OnFadeOutBackgroundEnded.Raise();
}

}  // namespace Velmora::Space
