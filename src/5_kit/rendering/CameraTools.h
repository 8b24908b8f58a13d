#pragma once

#include <string_view>

namespace Velmora::Engine {
class Camera;
}

namespace Velmora::Rendering {

// Renders a camera once by hand into its render texture, without the interface's canvases: what
// the glow, rim and contour effects draw their off-screen pictures with.
class CameraTools {
public:
    // Returns whether the camera drew (it needs a render texture).
    static bool NoCanvasRender(Engine::Camera& _camera);
    // The same with a replacement shader for the renderers whose material carries the tag. The
    // backends draw without shaders, so the picture is the plain render's.
    static bool NoCanvasRenderWithShader(Engine::Camera& _camera, std::string_view _shader,
                                         std::string_view _replacementTag);
};

}  // namespace Velmora::Rendering
