#pragma once

#include "5_kit/rendering/IRimLightsTarget.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/HandRenderedCamera.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Engine {
class Camera;
}

namespace Velmora::Rendering {

// Rim lighting's off-screen step: before each frame is drawn it draws its rim-lit objects alone, as
// silhouettes, through a camera that sees only the isolation layer (the objects sit on it for
// the moment of the render), turns the silhouettes into a direction map with the compute kernel
// "CSMain", and hands the map to every object it drew. One silhouette camera serves every rim
// generator of the process; it copies the reference camera (the main camera when none is given).
// It switches the global shader keyword "ENABLE_RIM" on while rim lighting is on in the options and
// off otherwise, and draws the silhouettes with the global "_AlphaCutoff" at 0.2. The step feeds only
// the picture, so it runs as the render pass lays out a frame (RenderPass::BeforeFrame): a frame
// that is not drawn costs nothing. A step with nothing the silhouette camera would draw does nothing
// else.
class RimGenerator : public Engine::ComponentOf<RimGenerator> {
public:
    static constexpr int ISOLATION_LAYER = 31;
    static constexpr std::string_view ALPHACUTOFF_PROPERTY_NAME = "_AlphaCutoff";
    static constexpr std::string_view SHADER_KEYWORD = "ENABLE_RIM";
    static constexpr std::string_view SILHOUETTE_CAMERA_NAME = "[Rim - Silhouette Cam]";
    static constexpr float SILHOUETTE_ALPHA_CUTOFF = 0.2f;

    int generationIterations = 3;
    // The silhouette replacement: white where the objects' alpha passes the cutoff.
    Engine::CameraReplacement silhouetteShader{
        Engine::CameraReplacementMode::Silhouette, {1, 1, 1, 1}, SILHOUETTE_ALPHA_CUTOFF, 0};
    // The compute shader holding "CSMain", by name.
    std::string directionMapShader;
    Engine::ObjectHandle<Engine::Camera> referenceCamera;

    RimGenerator();
    RimGenerator(const RimGenerator& _other);
    ~RimGenerator() override;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    // The rim-lit objects. Adding one already there does nothing.
    std::size_t RimLightsObjectCount() const { return rimLightsObjects.size(); }
    void AddLightsObject(IRimLightsTarget& _rimLights);
    void RemoveLightsObject(IRimLightsTarget& _rimLights);

    // One step: silhouettes, kernel, hand-out (run before each frame drawn while enabled). A step
    // with nothing to draw only switches the keyword.
    void Generate();
    // Whether the silhouette camera draws the target: its object is active and carries an
    // active, enabled renderer (figures drawn on a canvas are not drawn by it).
    static bool IsDrawn(IRimLightsTarget& _target);
    bool HasSomethingToDraw() const;
    // The silhouette camera's step: made when missing, matched to the reference camera, its
    // texture made anew (the old one let go) when the size differs.
    void PrepareSilhouetteCamera();

    const std::shared_ptr<Engine::RenderTexture>& SilhouetteTexture() const { return silhouetteTexture; }
    // The process's silhouette camera, or nothing before the first step.
    static Engine::Camera* SilhouetteCamera();
    static void ResetShared();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        Engine::ObjectHandle<Engine::Component> component;
        IRimLightsTarget* target = nullptr;
    };
    IRimLightsTarget* Alive(const Entry& _entry) const;

    std::vector<Entry> rimLightsObjects;
    std::vector<std::pair<std::size_t, int>> previousLayerMap;
    std::shared_ptr<Engine::RenderTexture> silhouetteTexture;
    Engine::Image silhouetteCopy;
    bool reportedMissingShader = false;
    Engine::Subscription beforeFrame;
};

}  // namespace Velmora::Rendering
