#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Cutscenes {

// One pod of the breeding tower: a crystal that is on or out, a body inside that grows older the
// higher the pod stands and floats gently up or down, and a screen showing its age. Whether it is
// on is drawn when it starts (cosmetic randomness, so every play differs).
//
// Layout fields: "alwaysOn", "crystalRenderer", "crystalLightMap", "bodyRenderer" and
// "screenRenderer" (child paths; the light map is optional), "crystalOnSprite",
// "crystalOutSprite" (sprite paths), "babySprites", "childSprites", "teenagerSprites",
// "adultSprites", "screenSprites" (lists of sprite paths), "movementMaxAmplitude" (0.04).
class RuriravBreedingPod : public Engine::ComponentOf<RuriravBreedingPod> {
public:
    // A full swing: 2 s away from the rest height, 2 s back.
    static constexpr float HALF_SWING_SECONDS = 2.0f;

    bool alwaysOn = false;
    std::string crystalRenderer;
    std::string crystalLightMap;
    std::shared_ptr<const Engine::Sprite> crystalOnSprite;
    std::shared_ptr<const Engine::Sprite> crystalOutSprite;
    std::string bodyRenderer;
    std::vector<std::shared_ptr<const Engine::Sprite>> babySprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> childSprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> teenagerSprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> adultSprites;
    float movementMaxAmplitude = 0.04f;
    std::string screenRenderer;
    std::vector<std::shared_ptr<const Engine::Sprite>> screenSprites;

    // The body's float: rest height, current amplitude and direction, phase (0 at rest, 1 at the
    // far end of the swing).
    float bodyOriginalLocalYPosition = 0.0f;
    float bodyMovementAmplitude = 0.0f;
    bool bodyMovementIsUp = true;
    float bodyMovementPhase = 0.0f;

    RuriravBreedingPod() = default;
    // Copies the settings; the copy draws its own state when it starts.
    RuriravBreedingPod(const RuriravBreedingPod& _other);

    bool IsOn() const { return isOn; }
    // The age the pod was given when it started (0 while off or not started).
    float Aging() const { return aging; }
    // The screen sprite shown, as an index into `screenSprites` (-1 before the start).
    int ScreenIndex() const { return screenIndex; }
    // Which of the four body lists the age picks: 0 baby … 3 adult.
    static int AgeGroup(float _aging);
    // The screen sprite nearest the age, kept within the list.
    static int ScreenIndexFor(float _aging, std::size_t _screenCount);

    // Dims the pod's glow and its screen and crystal by `_darken` (0 … 1).
    void Darken(float _darken);
    // Starts the next swing (each swing after the first turns the other way).
    void StartBodyMovement();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::SpriteRenderer* Renderer(const std::string& _path) const;
    void PlaceBody();

    bool isOn = false;
    float aging = 0.0f;
    int screenIndex = -1;
    Engine::ObjectHandle<Engine::SpriteRenderer> bodyHandle;
    bool movementStarted = false;
    float movementTime = 0.0f;
};

}  // namespace Velmora::Cutscenes
