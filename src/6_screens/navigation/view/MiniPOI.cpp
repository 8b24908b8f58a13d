/*
 * Draws a set of concentric orbits, shows one of them with the mark of its point's category, and
 * turns that orbit every frame. Build makes the orbits once; Init picks one by index and draws a
 * speed and a starting angle from the randomizer; Update then turns just the chosen orbit. The
 * starting angle goes on this object's transform and the running turn on the orbit's, so the two
 * add up.
 */
#include "6_screens/navigation/view/MiniPOI.h"

#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/navigation/POI.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Navigation {

using Widgets::Palette;

// The orbit list stays empty in the copy, which makes Build create a set for it with the copied
// orbitCount.
MiniPOI::MiniPOI(const MiniPOI& _other)
    : ComponentOf(_other), orbitCount(_other.orbitCount), maxRadialSpeed(_other.maxRadialSpeed) {}

void MiniPOI::Awake() {
    Build();
}

void MiniPOI::Build() {
    if (!ellipsesPOI.empty()) return;
    for (int i = 0; i < orbitCount; ++i) {
        // With three orbits the radii are 0.22, 0.30 and 0.38.
        const float radius = 0.22f + 0.08f * static_cast<float>(i);
        Engine::GameObject& orbit = gameObject().CreateChild("Orbit");
        StarMapStyle::Ring(orbit, "Ellipse", radius, 0.008f, Palette::WithAlpha(Palette::SECONDARY, 0.4f), 2);
        // Child 0: the planet mark; child 1: the station mark (children after the ellipse).
        Engine::GameObject& marks = orbit.CreateChild("Marks");
        Engine::VectorShapeRenderer& planet = StarMapStyle::Disc(marks, "Planet", 0.035f, Palette::TEXT, 3);
        planet.transform().SetLocalPosition({radius, 0.0f, 0.0f});
        Engine::VectorShapeRenderer& station =
            StarMapStyle::Ring(marks, "Station", 0.03f, 0.012f, Palette::TEXT, 3);
        station.transform().SetLocalPosition({radius, 0.0f, 0.0f});
        ellipsesPOI.push_back(&orbit);
    }
}

void MiniPOI::Init(const POI& _poi, int _radiusIndex, Tools::SeededRandomizer& _seededRandomizer) {
    Build();
    for (int i = 0; i < static_cast<int>(ellipsesPOI.size()); ++i) {
        Engine::GameObject* orbit = ellipsesPOI[static_cast<std::size_t>(i)];
        orbit->SetActive(i == _radiusIndex);
        // An index outside the list hides every orbit and leaves currentEllipse at its earlier
        // value.
        if (i == _radiusIndex) currentEllipse = _radiusIndex;
        Engine::GameObject* marks = orbit->GetChild(1);
        marks->GetChild(0)->SetActive(_poi.Category() == POICategory::Planet);
        marks->GetChild(1)->SetActive(_poi.Category() == POICategory::Station);
    }
    // The float comes before the integer: the orbits of lower index may turn faster.
    const float r = _seededRandomizer.Value();
    // The factor falls as the index rises. With three orbits, a limit of 6 and a draw of 0.5,
    // orbit 0 turns at 9 degrees a second and orbit 2 at 3.
    radialSpeed =
        maxRadialSpeed * (r * static_cast<float>(static_cast<int>(ellipsesPOI.size()) - _radiusIndex));
    const int angle = _seededRandomizer.Range(0, 360);
    transform().SetLocalRotation(
        Engine::Quaternion::AngleAxis(static_cast<float>(angle), Engine::Vector3::Forward()));
}

bool MiniPOI::OrbitShown(int _index) const {
    return _index >= 0 && _index < static_cast<int>(ellipsesPOI.size()) &&
           ellipsesPOI[static_cast<std::size_t>(_index)]->ActiveSelf();
}

bool MiniPOI::PlanetMarkShown(int _index) const {
    return OrbitShown(_index) &&
           ellipsesPOI[static_cast<std::size_t>(_index)]->GetChild(1)->GetChild(0)->ActiveSelf();
}

bool MiniPOI::StationMarkShown(int _index) const {
    return OrbitShown(_index) &&
           ellipsesPOI[static_cast<std::size_t>(_index)]->GetChild(1)->GetChild(1)->ActiveSelf();
}

// The turn of the current orbit alone, in degrees, without the starting angle that Init put on
// this object.
float MiniPOI::OrbitAngle() const {
    if (currentEllipse < 0 || currentEllipse >= static_cast<int>(ellipsesPOI.size())) return 0.0f;
    return ellipsesPOI[static_cast<std::size_t>(currentEllipse)]->transform().LocalEulerAngles().z;
}

void MiniPOI::Update() {
    if (currentEllipse < 0 || currentEllipse >= static_cast<int>(ellipsesPOI.size())) return;
    Engine::Transform& orbit = ellipsesPOI[static_cast<std::size_t>(currentEllipse)]->transform();
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    orbit.SetLocalRotation(
        orbit.LocalRotation() *
        Engine::Quaternion::AngleAxis(radialSpeed * Engine::Time::DeltaTime(), Engine::Vector3::Forward()));
}

}  // namespace Velmora::Navigation
