/*
 * Adds a bloom pass to a camera on the CPU. Awake finds the host camera and creates a disabled
 * child camera, and OnEnable puts the component among the host's post passes. For each frame
 * Process draws the view again through the child camera, shrinks and high-passes that image, blurs
 * it in place and adds it onto the target. The steps hand data on through members
 * (glowBaseRenderTexture, then shrunk, with blurScratch as the blur's second buffer), so their
 * order matters. The list of on-demand objects is shared by all instances.
 */
#include "5_kit/rendering/SceneGlow.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Rendering {
namespace {

// The list holds plain pointers and owns nothing. RenderGlowImage dereferences every entry, so an
// object has to be unregistered before it is destroyed.
std::vector<Engine::GameObject*>& OnDemandObjects() {
    static std::vector<Engine::GameObject*> objects;
    return objects;
}

// How much of a pixel glows: nothing below the threshold, all of it from the knee up.
float HighPass(float _r, float _g, float _b) {
    // The weights add up to 1, so white has a luminance of 1 and the thresholds can be read as
    // fractions of full brightness.
    const float luminance = 0.2126f * _r + 0.7152f * _g + 0.0722f * _b;
    // The knee is at 0.55 + 0.3 = 0.85. A luminance of 0.7 gives t = 0.5 and a result of 0.25 * 2
    // = 0.5, so half of that pixel glows.
    const float t = std::clamp((luminance - 0.55f) / 0.3f, 0.0f, 1.0f);
    // The smoothstep curve is flat at both ends, so a pixel drifting across the threshold does not
    // switch its glow on abruptly.
    return t * t * (3.0f - 2.0f * t);
}

// The old layer is recorded before it is overwritten. Children are moved too because the glow
// camera's mask tests layers object by object, and a child left on its own layer would be missing
// from the glow.
void MoveTree(Engine::GameObject& _object, std::vector<std::pair<Engine::GameObject*, int>>& _moved) {
    _moved.emplace_back(&_object, _object.Layer());
    _object.SetLayer(SceneGlow::ISOLATION_LAYER);
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) MoveTree(*_object.GetChild(i), _moved);
}

}  // namespace

// Only the settings are copied. The cameras, the glow texture and the scratch images stay empty,
// so a copy gets its own in Awake and on its first frame instead of drawing into those of the
// original.
SceneGlow::SceneGlow(const SceneGlow& _other)
    : ComponentOf<SceneGlow>(_other),
      onDemandOnly(_other.onDemandOnly),
      blurIterations(_other.blurIterations),
      blurSize(_other.blurSize),
      glowIterations(_other.glowIterations),
      downScale(_other.downScale),
      useDepth(_other.useDepth),
      deactivateGlowForLowMemDevices(_other.deactivateGlowForLowMemDevices) {}

// The pass list was given this very object, so it has to leave the list before its memory goes.
SceneGlow::~SceneGlow() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Remove(*hostCamera, *this);
}

void SceneGlow::Register() {
    Engine::ComponentRegistry::Register<SceneGlow>("SceneGlow");
}

void SceneGlow::Read(Engine::FieldReader& _fields) {
    _fields.Read("onDemandOnly", onDemandOnly);
    _fields.Read("blurIterations", blurIterations);
    _fields.Read("blurSize", blurSize);
    _fields.Read("glowIterations", glowIterations);
    _fields.Read("downScale", downScale);
    _fields.Read("useDepth", useDepth);
    _fields.Read("deactivateGlowForLowMemDevices", deactivateGlowForLowMemDevices);
}

// Registering twice keeps a single entry, so one unregister call is enough however often the
// object was registered.
void SceneGlow::RegisterOnDemandGameObject(Engine::GameObject& _object) {
    std::vector<Engine::GameObject*>& objects = OnDemandObjects();
    if (std::find(objects.begin(), objects.end(), &_object) == objects.end()) objects.push_back(&_object);
}

void SceneGlow::UnregisterOnDemandGameObject(Engine::GameObject& _object) {
    std::vector<Engine::GameObject*>& objects = OnDemandObjects();
    objects.erase(std::remove(objects.begin(), objects.end(), &_object), objects.end());
}

std::size_t SceneGlow::OnDemandCount() {
    return OnDemandObjects().size();
}

void SceneGlow::ResetOnDemand() {
    OnDemandObjects().clear();
}

int SceneGlow::AdjustedDownScale(int _downScale, int _width) {
    // The division below needs a factor of at least 1. For a width of 1920 and a factor of 4, 480
    // is too narrow and 3 gives exactly 640, so 3 is returned; a width of 1000 ends at 1.
    int factor = std::max(1, _downScale);
    while (factor >= 2 && _width / factor < MIN_WIDTH) --factor;
    return factor;
}

// Without a camera on the same object hostCamera stays null, and the pass is then never added.
void SceneGlow::Awake() {
    hostCamera = gameObject().GetComponent<Engine::Camera>();
    // The glow camera is drawn by hand; as a child it sees from the host camera's place.
    glowCameraObject = &gameObject().CreateChild(std::string(GLOW_CAMERA_NAME));
    renderCamera = &glowCameraObject->AddComponent<Engine::Camera>();
    renderCamera->SetEnabled(false);
}

void SceneGlow::OnEnable() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Add(*hostCamera, *this);
}

void SceneGlow::OnDisable() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Remove(*hostCamera, *this);
}

// The glow camera lives on the child object, so both pointers are dropped together; Process takes
// a null renderCamera as a sign to do nothing.
void SceneGlow::OnDestroy() {
    if (glowCameraObject != nullptr) Destroy(*glowCameraObject);
    glowCameraObject = nullptr;
    renderCamera = nullptr;
    glowBaseRenderTexture.reset();
}

// Only the on-demand mode can come up empty. Otherwise the whole view is the source, whatever the
// list holds.
bool SceneGlow::HasNothingToGlow() const {
    return onDemandOnly && OnDemandObjects().empty();
}

void SceneGlow::Process(Engine::Image& _target, const Engine::RectInt& _area) {
    if (renderCamera == nullptr || hostCamera == nullptr || HasNothingToGlow()) return;
    RenderGlowImage(*hostCamera, _area.width, _area.height);
    // The frame passes unchanged when there is nothing to add.
    if (blurSize == 0.0f && blurIterations == 0 && glowIterations == 0) return;
    // Blur and AddOnto both work on the shrunk image, so it has to be refilled from this frame's
    // picture first; otherwise last frame's blur would be blurred again.
    Shrink();
    for (int i = 0; i < blurIterations; ++i) {
        // A box blur splits into a horizontal and a vertical run, which costs far less than a
        // square window. The radius grows with each round: a blurSize of 2 with 3 iterations uses
        // 2, 3 and 4.
        Blur(blurSize + static_cast<float>(i), true);
        Blur(blurSize + static_cast<float>(i), false);
    }
    if (deactivateGlowForLowMemDevices && Tools::PlatformOverride::IsLowMemoryDevice()) return;
    // Each round adds the same glow again, so the count acts as brightness: an even glow of 40
    // added 3 times raises a channel by 120, up to the limit of 255.
    for (int i = 0; i < glowIterations; ++i) AddOnto(_target, _area);
}

void SceneGlow::RenderGlowImage(const Engine::Camera& _host, int _width, int _height) {
    // The texture follows the size of the drawn area and is resized in place, so a pointer
    // obtained from GlowBaseRenderTexture stays the current one.
    if (!glowBaseRenderTexture || glowBaseRenderTexture->Width() != _width ||
        glowBaseRenderTexture->Height() != _height) {
        if (glowBaseRenderTexture) {
            glowBaseRenderTexture->Resize(_width, _height);
        } else {
            glowBaseRenderTexture = std::make_shared<Engine::RenderTexture>(_width, _height);
        }
        downScale = AdjustedDownScale(downScale, _width);
    }
    Engine::Camera& glow = *renderCamera;
    // The lens values are copied for every frame, so a host camera that zooms or changes its clip
    // planes keeps its glow aligned with the picture.
    glow.orthographic = _host.orthographic;
    glow.orthographicSize = _host.orthographicSize;
    glow.fieldOfView = _host.fieldOfView;
    glow.nearClipPlane = _host.nearClipPlane;
    glow.farClipPlane = _host.farClipPlane;
    // The literal is unsigned because layer 31 is the top bit of a 32-bit mask.
    glow.cullingMask = onDemandOnly ? (1u << ISOLATION_LAYER) : _host.cullingMask;
    glow.clearFlags = Engine::CameraClearFlags::SolidColor;
    // Black has no luminance, so the high pass drops it and the empty background adds nothing.
    glow.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    glow.rect = {};
    glow.targetTexture = glowBaseRenderTexture;
    if (onDemandOnly) {
        for (Engine::GameObject* object : OnDemandObjects()) MoveTree(*object, movedLayers);
    }
    // Screen-space interface stays out of the glow.
    Engine::RenderPass::RenderNow(glow, false);
    for (const auto& [object, layer] : movedLayers) object->SetLayer(layer);
    // If the list were kept, the next frame would write these old layers over any change made in
    // between.
    movedLayers.clear();
}

// Averages blocks of factor by factor pixels and applies the high pass to each average, so a lone
// bright pixel among dark ones may fall below the threshold.
void SceneGlow::Shrink() {
    const Engine::Image& source = glowBaseRenderTexture->Pixels();
    const int factor = std::max(1, downScale);
    const int width = std::max(1, source.width / factor);
    const int height = std::max(1, source.height / factor);
    if (shrunk.width != width || shrunk.height != height) shrunk = Engine::Image(width, height);
    // Turns a block's byte sum into an average from 0 to 1. With a factor of 3, nine white samples
    // sum to 2295, and 2295 / (255 * 9) = 1.
    const float weight = 1.0f / (255.0f * static_cast<float>(factor * factor));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum[3] = {0, 0, 0};
            for (int sy = 0; sy < factor; ++sy) {
                // The limit matters when the source is smaller than the factor: the size is then
                // raised to 1 and the last row or column is sampled repeatedly.
                const int py = std::min(source.height - 1, y * factor + sy);
                const std::uint8_t* row = &source.rgba[(static_cast<std::size_t>(py) * source.width) * 4];
                for (int sx = 0; sx < factor; ++sx) {
                    const std::uint8_t* p =
                        row + static_cast<std::size_t>(std::min(source.width - 1, x * factor + sx)) * 4;
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            const float r = sum[0] * weight, g = sum[1] * weight, b = sum[2] * weight;
            // One factor scales all three channels, so a pixel gets dimmer but keeps its hue.
            const float keep = HighPass(r, g, b);
            std::uint8_t* out = &shrunk.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = static_cast<std::uint8_t>(std::lround(r * keep * 255.0f));
            out[1] = static_cast<std::uint8_t>(std::lround(g * keep * 255.0f));
            out[2] = static_cast<std::uint8_t>(std::lround(b * keep * 255.0f));
            out[3] = 255;
        }
    }
}

// Runs a box average of 2 * radius + 1 pixels along one axis, reading shrunk and writing
// blurScratch. A radius that rounds to 0 leaves the image as it is.
void SceneGlow::Blur(float _radius, bool _horizontal) {
    const int radius = std::max(0, static_cast<int>(std::lround(_radius)));
    if (radius == 0) return;
    if (blurScratch.width != shrunk.width || blurScratch.height != shrunk.height)
        blurScratch = Engine::Image(shrunk.width, shrunk.height);
    const int width = shrunk.width, height = shrunk.height;
    const int outer = _horizontal ? height : width;
    const int inner = _horizontal ? width : height;
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int o = 0; o < outer; ++o) {
        for (int i = 0; i < inner; ++i) {
            int sum[3] = {0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                // Past the border the edge pixel is repeated, so the divisor stays the same and
                // the borders do not darken.
                const int at = std::clamp(i + k, 0, inner - 1);
                const int x = _horizontal ? at : o, y = _horizontal ? o : at;
                const std::uint8_t* p = &shrunk.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                sum[0] += p[0];
                sum[1] += p[1];
                sum[2] += p[2];
            }
            const int x = _horizontal ? i : o, y = _horizontal ? o : i;
            std::uint8_t* out = &blurScratch.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(std::lround(static_cast<float>(sum[c]) * scale));
            out[3] = 255;
        }
    }
    // Only the pixel buffers change places, which is enough because both images have the same size
    // here. The result is then in shrunk, ready for the next run.
    std::swap(shrunk.rgba, blurScratch.rgba);
}

void SceneGlow::AddOnto(Engine::Image& _target, const Engine::RectInt& _area) const {
    if (shrunk.Empty()) return;
    // Scales from area pixels to glow pixels; the lower limit of 1 keeps an empty area from
    // dividing by zero.
    const float sx = static_cast<float>(shrunk.width) / static_cast<float>(std::max(1, _area.width));
    const float sy = static_cast<float>(shrunk.height) / static_cast<float>(std::max(1, _area.height));
    for (int y = 0; y < _area.height; ++y) {
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f,
                                    static_cast<float>(shrunk.height - 1));
        const int y0 = static_cast<int>(fy);
        const int y1 = std::min(shrunk.height - 1, y0 + 1);
        const float ty = fy - static_cast<float>(y0);
        std::uint8_t* row =
            &_target.rgba[(static_cast<std::size_t>(_area.y + y) * _target.width + _area.x) * 4];
        for (int x = 0; x < _area.width; ++x) {
            // Pixel centres are matched, hence the two halves. With 1920 pixels over 640, x = 2
            // gives 2.5 / 3 - 0.5 = 0.33, a third of the way from glow pixel 0 to 1. Clamping
            // before the cast keeps the index from going negative.
            const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f,
                                        static_cast<float>(shrunk.width - 1));
            const int x0 = static_cast<int>(fx);
            const int x1 = std::min(shrunk.width - 1, x0 + 1);
            const float tx = fx - static_cast<float>(x0);
            const std::uint8_t* a = &shrunk.rgba[(static_cast<std::size_t>(y0) * shrunk.width + x0) * 4];
            const std::uint8_t* b = &shrunk.rgba[(static_cast<std::size_t>(y0) * shrunk.width + x1) * 4];
            const std::uint8_t* c = &shrunk.rgba[(static_cast<std::size_t>(y1) * shrunk.width + x0) * 4];
            const std::uint8_t* d = &shrunk.rgba[(static_cast<std::size_t>(y1) * shrunk.width + x1) * 4];
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            for (int k = 0; k < 3; ++k) {
                const float top =
                    static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * tx;
                const float bottom =
                    static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * tx;
                const float add = top + (bottom - top) * ty;
                // The sum is capped before the cast, since a value above 255 does not fit the
                // byte. Alpha is left alone.
                p[k] = static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(p[k]) + add));
            }
        }
    }
    ++_target.revision;
}

}  // namespace Velmora::Rendering
