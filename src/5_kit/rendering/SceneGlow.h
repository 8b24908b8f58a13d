#pragma once

#include "1_foundation/engine/CameraPostPass.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RenderTexture.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Engine {
class Camera;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::Rendering {

// Makes the glowing parts of what its camera shows bleed light. Once the camera has drawn, a
// hidden glow camera draws the same view again into the glow image (with only the objects asked
// for on demand, when `onDemandOnly`); the glow image is shrunk, its bright parts kept, blurred,
// and added onto the camera's picture `glowIterations` times. There are no shaders: the
// "glowing parts" are the pixels above the high-pass threshold.
class SceneGlow : public Engine::ComponentOf<SceneGlow>, public Engine::ICameraPostPass {
public:
    static constexpr int ISOLATION_LAYER = 31;
    static constexpr int MIN_WIDTH = 640;
    static constexpr std::string_view HIGH_PASS_KEYWORD = "COLOR_HIGH_PASS_FILTER";
    static constexpr std::string_view GLOW_CAMERA_NAME = "[SceneGlow Camera]";

    bool onDemandOnly = false;
    int blurIterations = 0;
    float blurSize = 0.0f;
    int glowIterations = 0;
    int downScale = 4;
    bool useDepth = false;
    bool deactivateGlowForLowMemDevices = false;

    SceneGlow() = default;
    SceneGlow(const SceneGlow& _other);
    ~SceneGlow() override;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    // The objects glowed on demand (process-wide).
    static void RegisterOnDemandGameObject(Engine::GameObject& _object);
    static void UnregisterOnDemandGameObject(Engine::GameObject& _object);
    static std::size_t OnDemandCount();
    static void ResetOnDemand();
    // The shrink factor used on a camera `_width` pixels wide: a factor below 1 counts as 1, and
    // from 2 up it is lowered until the shrunk width reaches MIN_WIDTH.
    static int AdjustedDownScale(int _downScale, int _width);

    void Process(Engine::Image& _target, const Engine::RectInt& _area) override;

    Engine::Camera* GlowCamera() const { return renderCamera; }
    const std::shared_ptr<Engine::RenderTexture>& GlowBaseRenderTexture() const {
        return glowBaseRenderTexture;
    }
    // The shrunk, blurred glow of the last frame.
    const Engine::Image& ShrunkGlow() const { return shrunk; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool HasNothingToGlow() const;
    void RenderGlowImage(const Engine::Camera& _host, int _width, int _height);
    void Shrink();
    void Blur(float _radius, bool _horizontal);
    void AddOnto(Engine::Image& _target, const Engine::RectInt& _area) const;

    Engine::Camera* hostCamera = nullptr;
    Engine::GameObject* glowCameraObject = nullptr;
    Engine::Camera* renderCamera = nullptr;
    std::shared_ptr<Engine::RenderTexture> glowBaseRenderTexture;
    // Scratch images kept from frame to frame.
    Engine::Image shrunk;
    Engine::Image blurScratch;
    std::vector<std::pair<Engine::GameObject*, int>> movedLayers;
};

}  // namespace Velmora::Rendering
