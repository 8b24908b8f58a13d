/*
 * Collects what the cameras see into sorted draw commands and hands the finished frame to the
 * backend. Render updates the canvases, orders the cameras by depth, draws those with a target
 * texture, then those for the screen, and adds the overlays last. DrawCamera does the work for one
 * camera on either path: renderers append vertices, each run that is not empty becomes a command,
 * and the view records which commands are its own. RenderNow takes the same path for a single
 * camera, with buffers of its own.
 */
#include "1_foundation/engine/RenderPass.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/DiffuseLighting.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/MaterialEffects.h"
#include "1_foundation/engine/RenderSortingLayers.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIRenderPass.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {

// A scene taken out of the loaded scenes keeps its components enabled until its objects are
// freed at the end of the frame; it is no longer on screen all the same.
bool InLoadedScene(const Component& component) {
    const Scene* scene = component.gameObject().GetScene();
    return scene != nullptr && scene->IsLoaded();
}

// The fake lights a renderer's block carries tint what it drew.
void LightRenderer(const Renderer& renderer, std::span<RenderVertex> vertices) {
    const Material* material = renderer.ActiveMaterial();
    DiffuseLighting::ApplyTo(renderer.PropertyBlock(), material != nullptr ? &material->properties : nullptr,
                             renderer.GetBounds().center, vertices);
}

}  // namespace

Subscription RenderPass::Install(EngineLoop& loop) {
    // The callback holds a bare `this`, so the pass must stay alive and in place for as long as
    // the loop can call it.
    return loop.AddTicker(FramePhase::Render, [this] { Render(); });
}

Event<>& RenderPass::BeforeFrame() {
    static Event<> event;
    return event;
}

void RenderPass::Render() {
    // While the backend is not visible nothing below runs: no BeforeFrame event, no canvas update,
    // no drawing into textures.
    if (!backend_.Visible()) return;
    BeforeFrame().Raise();
    const int w = std::max(backend_.Width(), 0);
    const int h = std::max(backend_.Height(), 0);
    // The new size is set before the canvases update and the cameras project, so the whole frame
    // works with one size.
    if (Device::ScreenWidth() != w || Device::ScreenHeight() != h) Device::SetScreenSize(w, h);
    frame_.Clear();
    frame_.width = w;
    frame_.height = h;
    Canvas::UpdateCanvases(w, h);

    const auto all = Camera::AllCameras();
    // Sorting a copy leaves the shared camera list in its enabling order.
    cameras_.assign(all.begin(), all.end());
    // Few cameras: an insertion sort keeps equal depths in enabling order and allocates nothing.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    // Textures are filled before the screen cameras draw, so a renderer that shows one gets this
    // frame's picture.
    for (Camera* camera : cameras_) {
        if (camera->targetTexture && InLoadedScene(*camera)) DrawIntoTexture(*camera);
    }
    for (Camera* camera : cameras_) {
        if (!camera->targetTexture && InLoadedScene(*camera)) DrawCamera(*camera, frame_, geometry_);
    }
    UIRenderPass::DrawOverlays(frame_);
    backend_.Submit(frame_);
}

void RenderPass::DrawIntoTexture(Camera& camera) {
    RenderTexture& texture = *camera.targetTexture;
    targetFrame_.Clear();
    targetFrame_.width = texture.Width();
    targetFrame_.height = texture.Height();
    // Alpha 0 leaves the parts that no camera fills transparent, where the frame's default is
    // opaque black.
    targetFrame_.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
    DrawCamera(camera, targetFrame_, targetGeometry_);
    // The target has a frame and geometry of its own, and it is drawn here at once, so the
    // screen's frame is not disturbed.
    SoftwareRenderBackend::Draw(texture.Target(), targetFrame_);
    texture.MarkDrawn();
}

bool RenderPass::RenderNow(Camera& camera, bool withCanvases) {
    if (!camera.targetTexture) return false;
    // One main thread: the buffers are kept from one render by hand to the next.
    static RenderFrame frame;
    // The geometry keeps a reference to `frame`, so `frame` has to be declared first and live as
    // long.
    static RenderGeometry geometry(frame);
    RenderTexture& texture = *camera.targetTexture;
    frame.Clear();
    frame.width = texture.Width();
    frame.height = texture.Height();
    frame.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
    DrawCamera(camera, frame, geometry, withCanvases);
    SoftwareRenderBackend::Draw(texture.Target(), frame);
    texture.MarkDrawn();
    return true;
}

void RenderPass::DrawCamera(Camera& camera, RenderFrame& frame, RenderGeometry& geometry, bool withCanvases) {
    const CameraProjection projection = camera.Projection(frame.width, frame.height);
    // A camera with less than a pixel either way adds no view, so it does not clear its background
    // either.
    if (projection.pixelWidth < 1.0f || projection.pixelHeight < 1.0f) return;
    RenderView view;
    view.camera = &camera;
    view.depth = camera.depth;
    view.x = static_cast<int>(std::lround(projection.pixelX));
    // Both edges are rounded, not the width, so neighbouring views meet without a gap or overlap:
    // one ending at 100.5 and one starting there both use 101.
    view.width = static_cast<int>(std::lround(projection.pixelX + projection.pixelWidth)) - view.x;
    const int bottom = static_cast<int>(std::lround(projection.pixelY));
    const int top = static_cast<int>(std::lround(projection.pixelY + projection.pixelHeight));
    // The projection counts y from the bottom and the view from the top: in a frame 600 high, a
    // strip 200 high at the bottom gets y = 400.
    view.y = frame.height - top;
    view.height = top - bottom;
    view.clear = camera.clearFlags == CameraClearFlags::SolidColor;
    view.background = camera.backgroundColor;
    view.postProcess = &camera.postProcess;
    view.firstCommand = static_cast<std::uint32_t>(frame.commands.size());

    geometry.SetCamera(projection);
    for (Renderer* renderer : Renderer::ActiveRenderers()) {
        if (!camera.Shows(renderer->gameObject().Layer()) || !InLoadedScene(*renderer)) continue;
        // Open has to come before each build, or the renderer would inherit the previous one's
        // texture and its vertices would be counted again.
        geometry.Open();
        renderer->BuildGeometry(geometry);
        const std::uint32_t count = geometry.VertexCount();
        if (count == 0) continue;
        // The renderer's vertices are the last `count` in the frame, so the lights touch no
        // earlier ones.
        LightRenderer(*renderer, std::span<RenderVertex>(frame.vertices).last(count));
        RenderCommand command;
        command.renderer = renderer;
        command.kind = renderer->Kind();
        command.texture = geometry.Texture();
        command.firstVertex = static_cast<std::uint32_t>(frame.vertices.size()) - count;
        command.vertexCount = count;
        command.sortingLayer = RenderSortingLayers::Value(renderer->sortingLayerName);
        command.sortingOrder = renderer->sortingOrder;
        // Depth is taken from the transform's position, not from the vertices, so a large shape
        // sorts as one point.
        command.distance = projection.ToCameraSpace(renderer->transform().Position()).z;
        command.sequence = renderer->Sequence();
        frame.commands.push_back(std::move(command));
    }
    const auto first = frame.commands.begin() + view.firstCommand;
    // Only this camera's commands are sorted; earlier views keep their ranges. Within a layer and
    // order the farther goes first, 10 before 5, so nearer things cover it. std::sort does not
    // keep equal items in order, so the sequence has to settle ties.
    std::sort(first, frame.commands.end(), [](const RenderCommand& a, const RenderCommand& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    // Effects run after the sort and before the canvases add their commands, so the range from
    // firstCommand holds only this camera's renderers.
    MaterialEffects::ApplyToRenderers(frame, view.firstCommand);
    // The camera's canvases draw over its world, each in its own hierarchy order.
    if (withCanvases) UIRenderPass::DrawCamera(camera, projection, frame);
    // Counted last, so commands added by the effects or the canvases belong to the view too.
    view.commandCount = static_cast<std::uint32_t>(frame.commands.size()) - view.firstCommand;
    frame.views.push_back(view);
}

}  // namespace Velmora::Engine
