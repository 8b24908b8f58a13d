#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/TextAnchor.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/AbstractWorldRotationFreezer.h"

#include <limits>
#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Rendering {

// The sums behind the camera helpers, free of any scene so that every screen shape can be tried.
struct CameraMaths {
    // The distance at which a field of view of `_fieldOfView` degrees shows `_minHeight` pixels.
    static float TargetDistanceFor(float _fieldOfView, float _minHeight, float _pixelsPerUnit);
    // The vertical field of view (degrees) that shows at least `_minWidth` x `_minHeight` pixels
    // on a plane at `_targetDistance` for a screen of `_aspect` (width / height).
    static float FieldOfViewFor(float _aspect, float _minWidth, float _minHeight, float _pixelsPerUnit,
                                float _targetDistance);
    // The orthographic half height that keeps the reference area and the minimum size in view.
    static float OrthographicHalfHeight(float _aspect, float _referenceSize, float _minWidth,
                                        float _minHeight);
    // floor(value × 100) / 100.
    static float FloorToHundredths(float _value);
    // The centred viewport of a `_targetAspect` picture on a wider screen; the whole screen else.
    static Engine::ViewportRect PillarViewport(float _aspect, float _targetAspect);
};

// Keeps a plane at `targetDistance` in front of its perspective camera showing at least
// `minWidth` x `minHeight` pixels at `pixelsPerUnit`, whatever the screen's shape.
class PerspectiveCameraFieldMaintainer : public Engine::ComponentOf<PerspectiveCameraFieldMaintainer> {
public:
    static constexpr float REFERENCE_DISTANCE = 9.353f;
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;
    static constexpr int DEFAULT_MIN_WIDTH = 1920;
    static constexpr int DEFAULT_MIN_HEIGHT = 1080;

    float pixelsPerUnit = REFERENCE_PIXELS_PER_UNIT;
    int minWidth = DEFAULT_MIN_WIDTH;
    int minHeight = DEFAULT_MIN_HEIGHT;
    float targetDistance = REFERENCE_DISTANCE;
    float targetFOV = 60.0f;
    bool useAnimatedCameraFOV = false;

    float OriginalTargetFOV() const { return targetFOV; }
    float FieldOfView();
    // Moves the target distance to where that field of view holds the rule, then recomputes.
    void SetFieldOfView(float _degrees);
    Engine::Camera* ReferenceCamera();
    // The camera's field of view for its current aspect.
    void Recompute();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::ObjectHandle<Engine::Camera> referenceCamera;
};

// Keeps its orthographic camera's half height on the reference size and the minimum area.
class OrthographicCameraFieldMaintainer : public Engine::ComponentOf<OrthographicCameraFieldMaintainer> {
public:
    float referenceSize = 5.4f;
    float minWidth = 19.2f;
    float minHeight = 10.8f;

    Engine::Camera* ReferenceCamera();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void LateUpdate() override;

private:
    Engine::ObjectHandle<Engine::Camera> referenceCamera;
};

// Places its object on a corner, edge or centre of a camera's viewport, at its current depth.
class CameraAnchor : public Engine::ComponentOf<CameraAnchor> {
public:
    Engine::ObjectHandle<Engine::Camera> referenceCamera;
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter;
    bool applyOnce = false;
    bool applied = false;

    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

// Shakes its object by a random offset in the unit disc every `shakeTimeInterval` seconds. The
// offsets add up: nothing pulls the object back.
class CameraShaker : public Engine::ComponentOf<CameraShaker> {
public:
    float amplitude = 1.0f;
    float shakeTimeInterval = 0.1f;
    double lastShakeTime = std::numeric_limits<double>::lowest();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override { lastShakeTime = std::numeric_limits<double>::lowest(); }
    void LateUpdate() override;
};

// Turns its object towards the object carrying a tag (a camera), on every axis or about one.
class Billboard : public Engine::ComponentOf<Billboard> {
public:
    enum class AxisMethod { AllAxis = 0, FreezeLocalXAxis = 1, FreezeLocalYAxis = 2, FreezeLocalZAxis = 3 };

    AxisMethod axisMethod = AxisMethod::AllAxis;
    std::string facingObjectTag = "MainCamera";
    float rotationXAngle = 0.0f;
    float rotationYAngle = 0.0f;
    float rotationZAngle = 0.0f;
    bool invertUp = true;
    bool useLegacyMethod = true;

    void SetFacingCameraTag(std::string _tag);
    void Face();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void LateUpdate() override { Face(); }

private:
    Engine::GameObject* FacingObject();
    Engine::ObjectHandle<Engine::GameObject> facingObject;
};

// Keeps its object's world rotation on fixed Euler angles.
class WorldRotationFreezer
    : public Engine::ComponentOf<WorldRotationFreezer, Tools::AbstractWorldRotationFreezer> {
public:
    Engine::Vector3 rotation;
    Engine::Quaternion WorldRotation() const override { return Engine::Quaternion::Euler(rotation); }
    void Read(Engine::FieldReader& _fields) override;
};

// Snaps its object's world x and y to hundredths, absolutely or relative to a camera.
class CoordinatesSanitizer : public Engine::ComponentOf<CoordinatesSanitizer> {
public:
    enum class SanitationMethod { Absolute = 0, RelativeToCamera = 1 };

    SanitationMethod sanitationMethod = SanitationMethod::Absolute;
    Engine::ObjectHandle<Engine::Camera> referenceCamera;
    bool resetLocalPositionPriorToSanitation = true;

    static float SanitizeAbsoluteCoordinate(float _coord) { return CameraMaths::FloorToHundredths(_coord); }
    static float SanitizeCoordinateFromCamera(float _coord, float _cameraCoord) {
        return CameraMaths::FloorToHundredths(_coord - _cameraCoord) + _cameraCoord;
    }
    void Sanitize();

protected:
    void Start() override;
    void LateUpdate() override { Sanitize(); }

private:
    Engine::Vector3 localPositionSave;
};

// Bars left and right of a picture kept at `targetAspectRatio` on a wider screen.
class WideScreenPillarBars : public Engine::ComponentOf<WideScreenPillarBars> {
public:
    float targetAspectRatio = 16.0f / 9.0f;
    void Apply();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override { Apply(); }
};

void RegisterCameraHelpers();

}  // namespace Velmora::Rendering
