/*
 * Draws nothing and instead notes what each submitted frame would draw, so that the order and look
 * of draws can be checked. Each Submit replaces the previous notes, while the submit count keeps
 * growing. DrawOrder reads the notes back by object name, for the whole frame or for one camera
 * tag.
 */
#include "engine/RecordingRenderBackend.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace Velmora::Engine {

void RecordingRenderBackend::Submit(const RenderFrame& frame) {
    ++submits_;
    frame_ = frame;
    draws_.clear();
    for (const RenderView& view : frame.views) {
        const std::string tag = view.camera != nullptr ? view.camera->tag : std::string();
        for (std::uint32_t i = 0; i < view.commandCount; ++i) {
            // A view owns a run of the frame's shared command list: firstCommand 3 with
            // commandCount 2 reads commands 3 and 4.
            const RenderCommand& c = frame.commands[view.firstCommand + i];
            Draw d;
            d.objectName = c.renderer != nullptr ? c.renderer->gameObject().Name() : std::string();
            d.cameraTag = tag;
            d.kind = c.kind;
            d.sortingLayer = c.sortingLayer;
            d.sortingOrder = c.sortingOrder;
            // Only the first vertex is sampled, so a gradient shows just its starting colour. A
            // command with no vertices keeps the default, as its firstVertex may lie past the end.
            if (c.vertexCount > 0) d.color = frame.vertices[c.firstVertex].color;
            d.textured = c.texture != nullptr;
            d.vertexCount = c.vertexCount;
            draws_.push_back(std::move(d));
        }
    }
}

std::vector<std::string> RecordingRenderBackend::DrawOrder() const {
    std::vector<std::string> names;
    for (const Draw& d : draws_) names.push_back(d.objectName);
    return names;
}

std::vector<std::string> RecordingRenderBackend::DrawOrder(const std::string& cameraTag) const {
    std::vector<std::string> names;
    for (const Draw& d : draws_) {
        if (d.cameraTag == cameraTag) names.push_back(d.objectName);
    }
    return names;
}

}  // namespace Velmora::Engine
