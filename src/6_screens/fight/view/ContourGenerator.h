#pragma once

#include "6_screens/fight/view/ContourGeneratorProducer.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/HandRenderedCamera.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/GameObjectExtensions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Camera;
class RawImage;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// The outlines of the fight: as each frame starts to be drawn, while a fight is shown, it draws
// the hovered and selected squadrons (and hovered units), then the squadrons they attack, then the
// target-line markers (layer 29, while a producer says there are some) into one image, each pass
// through its own replacement, moving the objects onto the isolation layer only for the moment of
// their render. Three canvas images show the image; each is on exactly when its pass drew. The
// outlines only feed the picture, so a frame that is not drawn (a headless run) draws none: the
// late step only makes the silhouette camera, at the same frame whether or not frames are drawn.
// While the passes would draw the same triangles as for the picture it holds, nothing is drawn.
// The layers to restore are kept in one map reused from step to step, so a steady step allocates
// nothing.
class ContourGenerator : public Engine::ComponentOf<ContourGenerator> {
public:
    static constexpr int ISOLATION_LAYER = 31;
    static constexpr int ATTACK_UI = 29;
    static constexpr std::string_view ALPHACUTOFF_PROPERTY_NAME = "_AlphaCutoff";
    static constexpr std::size_t LAYER_MAP_ROOM = 128;

    Engine::ObjectHandle<Engine::Camera> silhouetteCamera;
    Engine::CameraReplacement selectedAndHoveredShader;
    Engine::CameraReplacement attackedShader;
    Engine::CameraReplacement targetLineShader;
    Engine::ObjectHandle<Engine::RawImage> selectedAndHoveredImage;
    Engine::ObjectHandle<Engine::RawImage> attackedImage;
    Engine::ObjectHandle<Engine::RawImage> targetLineImage;

    ContourGenerator();
    ContourGenerator(const ContourGenerator& _other);
    ~ContourGenerator() override;

    static void Register();
    // A generator on `_host`, with its three images filling `_canvas` (raycasts pass through).
    static ContourGenerator& Create(Engine::GameObject& _host, Engine::GameObject& _canvas);

    static void RegisterForPhase(ContourGeneratorPhase _phase, ContourGeneratorProducer& _producer);
    static void UnregisterForPhase(ContourGeneratorPhase _phase, ContourGeneratorProducer& _producer);
    static std::size_t ProducerCount(ContourGeneratorPhase _phase);
    static void ResetProducers();

    // The outlines of the frame about to be drawn (the render pass's BeforeFrame runs it); nothing
    // outside a fight.
    void Generate();
    const std::shared_ptr<Engine::RenderTexture>& TargetRenderTexture() const { return targetRenderTexture; }
    // The objects on the isolation layer now (none between steps).
    std::size_t MovedObjectCount() const { return previousLayerMap.size(); }
    // How many times Generate drew the outlines (it draws nothing while they look the same).
    long long DrawnCount() const { return drawnPasses; }

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The silhouette camera, made the first time a fight is shown.
    void MakeCamera();
    bool PrepareCamera();
    // Moves the pass's objects; returns whether any moved.
    bool MoveSelectedAndHovered();
    bool MoveAttacked();
    void RestoreLayers();
    // Lays out pass `_pass` over the layers of `_mask`; false without a texture to draw into.
    bool LayOutPass(std::size_t _pass, std::uint32_t _mask);

    Tools::GameObjectExtensions::LayerMap previousLayerMap;
    std::shared_ptr<Engine::RenderTexture> targetRenderTexture;
    Engine::Subscription beforeFrame;
    // Each pass's layout now and the one it last drew; the looks they were drawn in, the texture's
    // draw count after them, and which images showed the picture.
    std::array<Engine::HandRenderedLayout, 3> passes;
    std::array<Engine::CameraReplacement, 3> drawnLooks{};
    int drawnCount = -1;
    std::array<bool, 3> shown{};
    long long drawnPasses = 0;
};

}  // namespace Velmora::Fight
