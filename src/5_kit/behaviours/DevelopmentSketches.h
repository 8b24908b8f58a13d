#pragma once

#include "1_foundation/engine/Component.h"

#include <string>
#include <vector>

namespace Velmora::InfoPanels {

// Two development sketches some scenes still carry. Nothing in the game refers to them.

// Strings its line through its points: every frame the line renderer on its object takes the
// world positions of the `pois` objects, in order.
//
// Layout field: "pois" (child paths from its own object).
class lineConstruct : public Engine::ComponentOf<lineConstruct> {
public:
    std::vector<std::string> pois;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;
};

// A developer's check of how large a sphere looks on screen: with the camera on its object, logs
// the sphere's centre on screen, moves the cube to the sphere's edge along the camera's right, and
// logs the cube's centre and the distance between the two.
//
// Layout fields: "sphere", "cube" (child paths from its own object).
class TestScreenRadius : public Engine::ComponentOf<TestScreenRadius> {
public:
    std::string sphere;
    std::string cube;

    // The developer action "Test Screen Radius".
    void TestScreenRadiusAction();

    void Read(Engine::FieldReader& _fields) override;
};

void RegisterDevelopmentSketches();

}  // namespace Velmora::InfoPanels
