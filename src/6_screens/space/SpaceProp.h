#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Engine {
class RawImage;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Space {

// An object of the space scene drawn in the vector style from its kind: the middle-ground
// stations, beacons, containers, satellites, factories and forge, and the foreground ships and
// cargo. The templates of content/scenes/prefabs name their kind; the shapes face the space camera
// (they lie in the plane of the content holder, which stands on the camera's anchor).
class SpaceProp : public Engine::ComponentOf<SpaceProp> {
public:
    // "station", "depot", "mecano", "beacon", "containers", "satellite", "neonfactory", "omniforge",
    // "battleship", "cargo", "civilian", "neoncube" (the neon factory's fuel, a child of its own),
    // and the props' parts "forge-core", "folder-sun", "folder", "folder-core", "shuttle",
    // "shuttle-landing", "explosion-core", "explosion-shock", and a civilian hull's painted labels
    // "label-registry" and "label-chevrons"; an unknown kind draws a plain hull and is reported.
    std::string kind = "station";
    Engine::Color color{0.54f, 0.58f, 0.65f, 1.0f};
    Engine::Color accent{0.24f, 0.65f, 1.0f, 1.0f};

    void Build();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override { Build(); }

private:
    bool built = false;
};

// The faint stars of the sky: small dots on a plane far in front of the space camera, placed by a
// fixed pattern so every frame and every screenshot shows the same sky.
class SpaceStarField : public Engine::ComponentOf<SpaceStarField> {
public:
    int starCount = 160;
    float distance = 30000.0f;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

// The space camera's picture behind the bridge glass: a full-screen image under the glass that
// shows the texture the space camera draws into, and nothing while no star system is loaded.
class SpaceBackdrop : public Engine::ComponentOf<SpaceBackdrop> {
public:
    // Adds the backdrop as the last child of `_bridge` at the time (the glass goes above it).
    static SpaceBackdrop& Build(Engine::GameObject& _bridge);
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
};

}  // namespace Velmora::Space
