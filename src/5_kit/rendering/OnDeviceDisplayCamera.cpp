/*
 * Copies the shared render texture over its camera's area as a post pass, taking the nearest
 * source pixel without blending. Awake finds the camera, enabling adds the pass, and disabling or
 * destruction removes it. On an object without a camera no pass is added.
 */
#include "5_kit/rendering/OnDeviceDisplayCamera.h"

#include "5_kit/rendering/OnDeviceRenderCamera.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Rendering {

OnDeviceDisplayCamera::~OnDeviceDisplayCamera() {
    // May follow the removal in OnDisable, so Remove can run for a pass that has already left.
    if (hostCamera != nullptr) Engine::CameraPostPasses::Remove(*hostCamera, *this);
}

void OnDeviceDisplayCamera::Register() {
    Engine::ComponentRegistry::Register<OnDeviceDisplayCamera>("OnDeviceDisplayCamera");
}

void OnDeviceDisplayCamera::Awake() {
    // Has to run before OnEnable, which adds no pass while the camera is unknown.
    hostCamera = gameObject().GetComponent<Engine::Camera>();
}

void OnDeviceDisplayCamera::OnEnable() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Add(*hostCamera, *this);
}

void OnDeviceDisplayCamera::OnDisable() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Remove(*hostCamera, *this);
}

void OnDeviceDisplayCamera::Process(Engine::Image& _target, const Engine::RectInt& _area) {
    const Engine::Image& source = OnDeviceRenderCamera::RenderTexture()->Pixels();
    // The second test covers a camera that itself draws into the shared texture, where the copy
    // would read pixels it had already overwritten.
    if (source.Empty() || &source == &_target) return;
    // Each output pixel takes the source pixel under its centre: the picture scaled to the area.
    const float sx = static_cast<float>(source.width) / static_cast<float>(std::max(1, _area.width));
    // The lower bound of 1 avoids dividing by zero; for an empty area the loops then do nothing.
    const float sy = static_cast<float>(source.height) / static_cast<float>(std::max(1, _area.height));
    for (int y = 0; y < _area.height; ++y) {
        // With 4 source rows on 8 output rows, row 0 reads 0.25, so row 0, and row 7 reads 3.75,
        // so row 3. The minimum guards against rounding past the last row.
        const int from = std::min(source.height - 1, static_cast<int>((static_cast<float>(y) + 0.5f) * sy));
        const std::uint8_t* in = &source.rgba[static_cast<std::size_t>(from) * source.width * 4];
        std::uint8_t* out =
            &_target.rgba[(static_cast<std::size_t>(_area.y + y) * _target.width + _area.x) * 4];
        for (int x = 0; x < _area.width; ++x) {
            const int at = std::min(source.width - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * sx));
            std::copy_n(in + static_cast<std::size_t>(at) * 4, 4, out + static_cast<std::size_t>(x) * 4);
        }
    }
    ++_target.revision;
}

}  // namespace Velmora::Rendering
