/*
 * Turns each submitted frame into a list of Draw records that can be queried by object name or
 * camera tag. Submit replaces the previous records, walking the views in order and each view's
 * range of commands within it, so draws_ keeps the drawing order the queries rely on.
 * RecordShaderInputs fills in the shader side of each record.
 */
#include "1_foundation/engine/RecordingRenderBackend.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/ShaderGlobals.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

// Merge order sets the priority: globals first, then material, then block. A renderer is preferred
// over a graphic as the source; a command with neither gets the globals alone.
void RecordShaderInputs(const RenderCommand& c, RecordingRenderBackend::Draw& d) {
    d.properties = ShaderGlobals::Values();
    if (c.renderer != nullptr) {
        if (const Material* material = c.renderer->ActiveMaterial()) {
            d.properties.Merge(material->properties);
            d.keywords = material->Keywords();
        }
        d.block = c.renderer->PropertyBlock();
    } else if (c.graphic != nullptr) {
        d.block = c.graphic->PropertyBlock();
    }
    d.properties.Merge(d.block);
    // Global keywords the material already has are skipped, so they are not listed twice.
    for (const std::string& keyword : ShaderGlobals::Keywords()) {
        if (std::find(d.keywords.begin(), d.keywords.end(), keyword) == d.keywords.end())
            d.keywords.push_back(keyword);
    }
}

}  // namespace

bool RecordingRenderBackend::Draw::HasKeyword(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

// The pointers refer to elements of draws_, so they must not be used after the next Submit, which
// clears it.
std::vector<const RecordingRenderBackend::Draw*> RecordingRenderBackend::DrawsOf(
    std::string_view objectName) const {
    std::vector<const Draw*> found;
    for (const Draw& d : draws_) {
        if (d.objectName == objectName) found.push_back(&d);
    }
    return found;
}

void RecordingRenderBackend::Submit(const RenderFrame& frame) {
    ++submits_;
    frame_ = frame;
    draws_.clear();
    for (const RenderView& view : frame.views) {
        // A view without a camera records an empty tag.
        const std::string tag = view.camera != nullptr ? view.camera->tag : std::string();
        for (std::uint32_t i = 0; i < view.commandCount; ++i) {
            // Command indices are relative to the view: firstCommand 10 with commandCount 3 reads
            // commands 10, 11 and 12.
            const RenderCommand& c = frame.commands[view.firstCommand + i];
            Draw d;
            if (c.renderer != nullptr) {
                d.objectName = c.renderer->gameObject().Name();
            } else if (c.graphic != nullptr) {
                d.objectName = c.graphic->gameObject().Name();
            }
            RecordShaderInputs(c, d);
            d.cameraTag = tag;
            d.kind = c.kind;
            d.sortingLayer = c.sortingLayer;
            d.sortingOrder = c.sortingOrder;
            // A command without vertices keeps the default colour, as its firstVertex need not
            // point at a valid element.
            if (c.vertexCount > 0) d.color = frame.vertices[c.firstVertex].color;
            d.textured = c.texture != nullptr;
            d.vertexCount = c.vertexCount;
            draws_.push_back(std::move(d));
        }
    }
}

// An object drawn by several commands or views appears once for each.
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
