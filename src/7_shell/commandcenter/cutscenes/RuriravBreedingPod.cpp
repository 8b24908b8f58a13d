/*
 * Dresses one pod at start and then makes the body in it bob up and down. Start settles whether
 * the pod is on, takes an age from the tower around it and picks the body sprite and the screen by
 * that age; a pod that is off returns before any movement is set up. Update runs the clock of the
 * current swing, StartBodyMovement sets up the next one, and PlaceBody turns amplitude, phase and
 * direction into a local y position. Darken is called from outside and dims the pod's glow, screen
 * and crystal.
 */
#include "7_shell/commandcenter/cutscenes/RuriravBreedingPod.h"

#include "7_shell/commandcenter/cutscenes/PropFields.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingTower.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "5_kit/rendering/ObjectGlowDimmer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Cutscenes {

namespace {

// Rises from 0 to 1, fast at first and slowing to a stop: 0.5 gives about 0.71.
float PodOutSine(float _t) {
    return std::sin(_t * std::numbers::pi_v<float> * 0.5f);
}
// Rises from 0 to 1, slow at first and then faster: 0.5 gives about 0.29.
float PodInSine(float _t) {
    return 1.0f - std::cos(_t * std::numbers::pi_v<float> * 0.5f);
}

std::shared_ptr<const Engine::Sprite> PodRandomSprite(
    const std::vector<std::shared_ptr<const Engine::Sprite>>& _sprites) {
    // With an empty list there is nothing to draw from; on the null result Start leaves the body
    // the sprite it already has.
    if (_sprites.empty()) return nullptr;
    return _sprites[static_cast<std::size_t>(
        Engine::UnseededRandom::Range(0, static_cast<int>(_sprites.size())))];
}

void PodDimColor(Engine::SpriteRenderer* _renderer, float _factor) {
    if (_renderer == nullptr) return;
    Engine::Color& color = _renderer->color;
    color = {color.r * _factor, color.g * _factor, color.b * _factor, color.a};
}

}  // namespace

// Carries over the same settings that Read fills, and none of what Start works out, such as
// `isOn`, `aging` and the movement, so a copy draws its own. A new layout field belongs in both
// places.
RuriravBreedingPod::RuriravBreedingPod(const RuriravBreedingPod& _other)
    : ComponentOf<RuriravBreedingPod>(_other),
      alwaysOn(_other.alwaysOn),
      crystalRenderer(_other.crystalRenderer),
      crystalLightMap(_other.crystalLightMap),
      crystalOnSprite(_other.crystalOnSprite),
      crystalOutSprite(_other.crystalOutSprite),
      bodyRenderer(_other.bodyRenderer),
      babySprites(_other.babySprites),
      childSprites(_other.childSprites),
      teenagerSprites(_other.teenagerSprites),
      adultSprites(_other.adultSprites),
      movementMaxAmplitude(_other.movementMaxAmplitude),
      screenRenderer(_other.screenRenderer),
      screenSprites(_other.screenSprites) {}

void RuriravBreedingPod::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("alwaysOn", alwaysOn);
    _fields.Read("crystalRenderer", crystalRenderer);
    _fields.Read("crystalLightMap", crystalLightMap);
    PropFields::ReadSprite(_fields, "crystalOnSprite", crystalOnSprite);
    PropFields::ReadSprite(_fields, "crystalOutSprite", crystalOutSprite);
    _fields.Read("bodyRenderer", bodyRenderer);
    PropFields::ReadSprites(_fields, "babySprites", babySprites);
    PropFields::ReadSprites(_fields, "childSprites", childSprites);
    PropFields::ReadSprites(_fields, "teenagerSprites", teenagerSprites);
    PropFields::ReadSprites(_fields, "adultSprites", adultSprites);
    _fields.Read("movementMaxAmplitude", movementMaxAmplitude);
    _fields.Read("screenRenderer", screenRenderer);
    PropFields::ReadSprites(_fields, "screenSprites", screenSprites);
}

Engine::SpriteRenderer* RuriravBreedingPod::Renderer(const std::string& _path) const {
    // FindPart would take an empty path as the pod itself and return a renderer on the pod's own
    // object, so an empty path is answered with none here.
    return _path.empty() ? nullptr : PropFields::FindPart<Engine::SpriteRenderer>(gameObject(), _path);
}

// A limit belongs to the older group: 0.25 gives 1 and 0.5 gives 2. Ages above 1 stay in group 3.
// The result indexes the sprite lists in Start, whose order has to match.
int RuriravBreedingPod::AgeGroup(float _aging) {
    if (_aging < 0.25f) return 0;
    if (_aging < 0.5f) return 1;
    if (_aging < 0.75f) return 2;
    return 3;
}

// Spreads the ages 0 to 1 over the screens and rounds to the nearest. With five screens an age of
// 0.6 gives 2.4 and so screen 2, while 1.2 gives 4.8, rounds to 5 and is held at 4. The result is
// -1 when there are no screens, which Start tests before it indexes the list.
int RuriravBreedingPod::ScreenIndexFor(float _aging, std::size_t _screenCount) {
    if (_screenCount == 0) return -1;
    const int last = static_cast<int>(_screenCount) - 1;
    // The topmost pod is older than 1: it shows the last screen rather than one past the list.
    return std::clamp(static_cast<int>(std::lround(_aging * static_cast<float>(last))), 0, last);
}

void RuriravBreedingPod::Start() {
    const RuriravBreedingTower* tower = gameObject().GetComponentInParent<RuriravBreedingTower>(true);
    if (tower == nullptr) {
        Engine::PlatformLog::Assert("The breeding pod \"" + gameObject().Name() +
                                    "\" stands in no breeding tower");
    }
    const float offRatio = tower != nullptr ? tower->OffCrystalsRatio() : 0.0f;
    // With a ratio of 0.3 a draw of 0.5 turns the pod on and a draw of 0.2 leaves it off.
    // `alwaysOn` settles it without a draw.
    isOn = alwaysOn || Engine::UnseededRandom::Value() > offRatio;

    Engine::SpriteRenderer* body = Renderer(bodyRenderer);
    bodyHandle = body;
    Engine::SpriteRenderer* crystal = Renderer(crystalRenderer);
    Engine::SpriteRenderer* screen = Renderer(screenRenderer);
    Engine::GameObject* lightMap =
        crystalLightMap.empty() ? nullptr : Engine::FindByChildPath(gameObject(), crystalLightMap);
    if (body != nullptr) body->gameObject().SetActive(isOn);

    if (!isOn) {
        aging = 0.0f;
        if (crystal != nullptr) crystal->SetSprite(crystalOutSprite);
        if (lightMap != nullptr) lightMap->SetActive(false);
        screenIndex = screenSprites.empty() ? -1 : 0;
        if (screen != nullptr && screenIndex >= 0) screen->SetSprite(screenSprites.front());
        // StartBodyMovement, which sets `movementStarted`, is not reached, so Update has nothing
        // to move.
        return;
    }

    aging = tower != nullptr ? tower->AgingValueAt(tower->GetBreedingPodIndexInTower(*this)) : 0.0f;
    const std::vector<std::shared_ptr<const Engine::Sprite>>* lists[] = {&babySprites, &childSprites,
                                                                         &teenagerSprites, &adultSprites};
    if (crystal != nullptr) crystal->SetSprite(crystalOnSprite);
    if (lightMap != nullptr) lightMap->SetActive(true);
    if (body != nullptr) {
        if (auto sprite = PodRandomSprite(*lists[AgeGroup(aging)])) body->SetSprite(std::move(sprite));
    }
    StartBodyMovement();
    screenIndex = ScreenIndexFor(aging, screenSprites.size());
    if (screen != nullptr && screenIndex >= 0)
        screen->SetSprite(screenSprites[static_cast<std::size_t>(screenIndex)]);
}

void RuriravBreedingPod::StartBodyMovement() {
    // Drawn anew for each swing: with a maximum of 0.1 the body goes between 0.05 and 0.1 away
    // from its rest height.
    bodyMovementAmplitude = Engine::UnseededRandom::Range(0.5f, 1.0f) * movementMaxAmplitude;
    if (!movementStarted) {
        movementStarted = true;
        if (bodyHandle.Get() == nullptr) bodyHandle = Renderer(bodyRenderer);
        if (Engine::SpriteRenderer* body = bodyHandle.Get()) {
            // Taken once, before PlaceBody first moves the body. Later offsets are measured from
            // this height, so they cannot add up over the swings.
            bodyOriginalLocalYPosition = body->transform().LocalPosition().y;
        }
        bodyMovementPhase = 0.0f;
        bodyMovementIsUp = Engine::UnseededRandom::Value() < 0.5f;
    } else {
        // Chance picks the direction of the first swing; after that the swings alternate above and
        // below the rest height.
        bodyMovementIsUp = !bodyMovementIsUp;
    }
    movementTime = 0.0f;
}

void RuriravBreedingPod::Update() {
    if (!movementStarted) return;
    movementTime += Engine::Time::DeltaTime();
    if (movementTime >= 2.0f * HALF_SWING_SECONDS) {
        // The time past the end of the swing is saved first because StartBodyMovement sets the
        // clock back to 0. The body is put at its rest height before the new amplitude and
        // direction apply, and the saved time is then restored, capped at one whole swing in case
        // a frame was very long.
        const float carried = movementTime - 2.0f * HALF_SWING_SECONDS;
        bodyMovementPhase = 0.0f;
        PlaceBody();
        StartBodyMovement();
        movementTime = std::min(carried, 2.0f * HALF_SWING_SECONDS);
    }
    // The first half goes out and the second comes back. Both give 1 at the turn, so the body does
    // not jump: a quarter of the way through the swing the phase is about 0.71, halfway 1, at
    // three quarters about 0.71 again and at the end 0.
    bodyMovementPhase = movementTime < HALF_SWING_SECONDS
                            ? PodOutSine(movementTime / HALF_SWING_SECONDS)
                            : 1.0f - PodInSine((movementTime - HALF_SWING_SECONDS) / HALF_SWING_SECONDS);
    PlaceBody();
}

void RuriravBreedingPod::PlaceBody() {
    Engine::SpriteRenderer* body = bodyHandle.Get();
    if (body == nullptr) return;
    Engine::Transform& transform = body->transform();
    Engine::Vector3 position = transform.LocalPosition();
    const float offset = bodyMovementAmplitude * bodyMovementPhase;
    // With a rest height of 1.2, an amplitude of 0.08 and a phase of 0.5 the body stands at 1.24
    // on an upward swing and at 1.16 on a downward one.
    position.y = bodyOriginalLocalYPosition + (bodyMovementIsUp ? offset : -offset);
    transform.SetLocalPosition(position);
}

void RuriravBreedingPod::Darken(float _darken) {
    // Keeps the factor 1 - darken between 0 and 1, so that colours neither turn negative nor get
    // brighter.
    const float darken = std::clamp(_darken, 0.0f, 1.0f);
    std::vector<Rendering::ObjectGlowDimmer*> dimmers;
    gameObject().GetComponentsInChildren(dimmers, true);
    for (auto* dimmer : dimmers) dimmer->Dim(darken);
    // The renderers are found by path, so this does not depend on Start having run. The factor is
    // multiplied into the current colour, so calls add up: two at 0.5 leave a quarter of it.
    PodDimColor(Renderer(screenRenderer), 1.0f - darken);
    PodDimColor(Renderer(crystalRenderer), 1.0f - darken);
}

}  // namespace Velmora::Cutscenes
