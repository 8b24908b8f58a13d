/*
 * Both methods make the same immediate render-pass call with its flag off and return its result,
 * so the shader and tag arguments change nothing.
 */
#include "5_kit/rendering/CameraTools.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/RenderPass.h"

namespace Velmora::Rendering {

bool CameraTools::NoCanvasRender(Engine::Camera& _camera) {
    return Engine::RenderPass::RenderNow(_camera, false);
}

bool CameraTools::NoCanvasRenderWithShader(Engine::Camera& _camera, std::string_view, std::string_view) {
    return Engine::RenderPass::RenderNow(_camera, false);
}

}  // namespace Velmora::Rendering
