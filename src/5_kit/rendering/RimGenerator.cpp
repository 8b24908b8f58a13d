/*
 * Draws the rim-lit objects as silhouettes, turns that picture into a direction map in the same
 * texture and hands it to the objects. OnEnable ties Generate to the moment before a frame is
 * drawn; Generate prepares the camera, moves the drawn objects to the isolation layer, renders,
 * runs the kernel and puts the layers back. The camera is shared by the process, while the
 * texture, its copy and the object list belong to each generator. Generators can take turns with
 * the camera because each sets it up again just before its own render.
 */
#include "5_kit/rendering/RimGenerator.h"

#include "5_kit/rendering/RimDirectionMapKernel.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/ComputeShader.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/ShaderGlobals.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/options/GameOptions.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Rendering {

namespace {

// Held by handle because the camera's object is created in a scene and can go away with it; the
// handle then reads null and the next PrepareSilhouetteCamera makes another.
struct SharedRimState {
    Engine::ObjectHandle<Engine::Camera> silhouetteCamera;
};

SharedRimState& Shared() {
    static SharedRimState state;
    return state;
}

// Rounds up, so a last, partly filled group still covers the remaining pixels: 1920 pixels in
// groups of 8 need 240 groups, 1081 need 136. A negative size counts as 0, and a group size of 0
// gives no groups instead of a division by zero.
std::uint32_t Groups(int _pixels, std::uint32_t _groupSize) {
    if (_groupSize == 0) return 0;
    return (static_cast<std::uint32_t>(std::max(_pixels, 0)) + _groupSize - 1) / _groupSize;
}

}  // namespace

RimGenerator::RimGenerator() : directionMapShader(RimDirectionMapKernel::SHADER_NAME) {}

// Copies the settings only. The object list starts empty, so the copy's Start can find the target
// on its own object, and the texture is made anew at the copy's first step.
RimGenerator::RimGenerator(const RimGenerator& _other)
    : ComponentOf<RimGenerator>(_other),
      generationIterations(_other.generationIterations),
      silhouetteShader(_other.silhouetteShader),
      directionMapShader(_other.directionMapShader),
      referenceCamera(_other.referenceCamera) {}

RimGenerator::~RimGenerator() = default;

void RimGenerator::Register() {
    Engine::ComponentRegistry::Register<RimGenerator>("RimGenerator");
    RimDirectionMapKernel::Register();
}

void RimGenerator::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("generationIterations", generationIterations);
    _fields.Read("directionMapShader", directionMapShader);
}

Engine::Camera* RimGenerator::SilhouetteCamera() {
    return Shared().silhouetteCamera.Get();
}

void RimGenerator::ResetShared() {
    Shared() = SharedRimState{};
}

// The target is a plain pointer that may be used only while its component lives, so the handle is
// asked first. Every use of an entry's target as an object has to go through here.
IRimLightsTarget* RimGenerator::Alive(const Entry& _entry) const {
    return _entry.component.Get() != nullptr ? _entry.target : nullptr;
}

void RimGenerator::AddLightsObject(IRimLightsTarget& _rimLights) {
    // A dead entry with the same address does not count as a duplicate: a new component may have
    // been given the memory of a destroyed one. The dead entry is then dropped below and the new
    // one added.
    for (const Entry& e : rimLightsObjects) {
        if (e.target == &_rimLights && Alive(e) != nullptr) return;
    }
    std::erase_if(rimLightsObjects, [this](const Entry& e) { return Alive(e) == nullptr; });
    rimLightsObjects.push_back({&_rimLights.RimComponent(), &_rimLights});
}

void RimGenerator::RemoveLightsObject(IRimLightsTarget& _rimLights) {
    // Comparing addresses does not touch the targets, so dead entries can be cleared out in the
    // same pass.
    std::erase_if(rimLightsObjects,
                  [&](const Entry& e) { return e.target == &_rimLights || Alive(e) == nullptr; });
}

bool RimGenerator::IsDrawn(IRimLightsTarget& _target) {
    // Only the target's own object goes onto the isolation layer and canvases are left out of the
    // silhouette render: what it draws is a renderer on that object, active and enabled.
    const Engine::GameObject& object = _target.RimComponent().gameObject();
    if (!object.ActiveInHierarchy()) return false;
    const Engine::Renderer* renderer = object.GetComponent<Engine::Renderer>();
    return renderer != nullptr && renderer->IsActiveAndEnabled();
}

bool RimGenerator::HasSomethingToDraw() const {
    for (const Entry& entry : rimLightsObjects) {
        if (IRimLightsTarget* target = Alive(entry); target != nullptr && IsDrawn(*target)) return true;
    }
    return false;
}

void RimGenerator::Start() {
    // Objects added before Start take precedence; only an empty list falls back to the first rim
    // target among the components of this object.
    if (!rimLightsObjects.empty()) return;
    std::vector<Engine::Component*> components;
    gameObject().GetComponents<Engine::Component>(components);
    for (Engine::Component* component : components) {
        if (auto* own = dynamic_cast<IRimLightsTarget*>(component)) {
            AddLightsObject(*own);
            return;
        }
    }
}

void RimGenerator::OnEnable() {
    // The callback captures this, so the subscription must not outlive the generator; OnDisable
    // ends it by resetting the member.
    beforeFrame = Engine::RenderPass::BeforeFrame().Subscribe([this] { Generate(); });
}

void RimGenerator::OnDisable() {
    beforeFrame.Reset();
}

// The camera is matched again at each step, since the reference may have moved and another
// generator may have used the camera with a different reference. It stays missing when this object
// is in no scene, which Generate checks for afterwards.
void RimGenerator::PrepareSilhouetteCamera() {
    SharedRimState& shared = Shared();
    if (!shared.silhouetteCamera) {
        Engine::Scene* scene = gameObject().GetScene();
        if (scene == nullptr) return;
        Engine::GameObject& object = scene->CreateGameObject(std::string(SILHOUETTE_CAMERA_NAME));
        Engine::Camera& made = object.AddComponent<Engine::Camera>();
        made.SetEnabled(false);  // rendered by hand
        shared.silhouetteCamera = &made;
    }
    Engine::Camera& camera = *shared.silhouetteCamera.Get();
    const Engine::Camera* reference = referenceCamera.Get();
    if (reference == nullptr) reference = Engine::Camera::Main();
    int width = Engine::Device::ScreenWidth();
    int height = Engine::Device::ScreenHeight();
    if (reference != nullptr) {
        camera.transform().SetPosition(reference->transform().Position());
        camera.transform().SetRotation(reference->transform().Rotation());
        camera.orthographic = reference->orthographic;
        camera.orthographicSize = reference->orthographicSize;
        camera.fieldOfView = reference->fieldOfView;
        camera.nearClipPlane = reference->nearClipPlane;
        camera.farClipPlane = reference->farClipPlane;
        camera.depth = reference->depth;
        // The size follows the pixel area the reference camera covers, not the whole screen, so
        // the map lines up with that camera's picture. The screen's size is used only when there
        // is no reference at all.
        const Engine::CameraProjection projection = reference->Projection();
        width = static_cast<int>(std::lround(projection.pixelWidth));
        height = static_cast<int>(std::lround(projection.pixelHeight));
    }
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    // The background must have zero alpha, because the kernel takes any alpha above 0 as part of
    // the figure.
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    camera.cullingMask = 1u << ISOLATION_LAYER;
    // A collapsed view could give a width or height of 0; the clamp keeps at least one pixel and
    // no more than a render texture's largest side.
    width = std::clamp(width, 1, Engine::RenderTexture::maxSide);
    height = std::clamp(height, 1, Engine::RenderTexture::maxSide);
    if (!silhouetteTexture || silhouetteTexture->Width() != width || silhouetteTexture->Height() != height) {
        // The previous texture goes: the consumers take the new one at the end of this step.
        silhouetteTexture = std::make_shared<Engine::RenderTexture>(width, height);
    }
    camera.rect = {};
    camera.targetTexture = silhouetteTexture;
}

void RimGenerator::Generate() {
    SharedRimState& shared = Shared();
    // The keyword is global to the shaders, so it is switched before the list is looked at: a
    // generator with nothing to draw still keeps it in step with the option.
    if (!PlayerStatus::GameOptions::RimEnabled()) {
        Engine::ShaderGlobals::DisableKeyword(SHADER_KEYWORD);
        return;
    }
    Engine::ShaderGlobals::EnableKeyword(SHADER_KEYWORD);
    // With nothing the silhouette camera would draw, the step stops here: no camera, no texture,
    // no render and no kernel, and the consumers keep the map they were given last.
    if (!HasSomethingToDraw()) return;
    PrepareSilhouetteCamera();
    Engine::Camera* camera = shared.silhouetteCamera.Get();
    if (camera == nullptr || !silhouetteTexture) return;
    previousLayerMap.clear();
    for (std::size_t i = 0; i < rimLightsObjects.size(); ++i) {
        IRimLightsTarget* target = Alive(rimLightsObjects[i]);
        if (target == nullptr || !IsDrawn(*target)) continue;
        Engine::GameObject& object = target->RimComponent().gameObject();
        // The entry's position is stored beside its old layer, so rimLightsObjects must keep its
        // order and size until the layers are put back at the end of this step.
        previousLayerMap.emplace_back(i, object.Layer());
        object.SetLayer(ISOLATION_LAYER);  // the object alone, not its children
    }
    // Leaving here is fine only because no layer was changed. Past this point, each path has to
    // reach the loop at the end, or objects stay on the isolation layer.
    if (previousLayerMap.empty()) return;
    {
        // The silhouettes cut at the rim's alpha; what the other passes see is put back after.
        const Engine::ShaderGlobals::ScopedFloat cutoff(ALPHACUTOFF_PROPERTY_NAME, SILHOUETTE_ALPHA_CUTOFF);
        Engine::HandRenderedCamera::Render(*camera, silhouetteShader, false);
    }

    Engine::Image& silhouette = silhouetteTexture->Target();
    // The copy is allocated again only when the size changes; otherwise its pixels are overwritten
    // in place. The sizes must match for the copy on the next line to fit.
    if (silhouetteCopy.width != silhouette.width || silhouetteCopy.height != silhouette.height)
        silhouetteCopy = Engine::Image(silhouette.width, silhouette.height);
    // The kernel overwrites the silhouette with the map while it looks at neighbouring pixels.
    // Reading those from a separate copy keeps the result independent of the order in which pixels
    // are written.
    std::copy(silhouette.rgba.begin(), silhouette.rgba.end(), silhouetteCopy.rgba.begin());
    if (Engine::ComputeShader* shader = Engine::ComputeShaders::Find(directionMapShader)) {
        const int kernel = shader->FindKernel(RimDirectionMapKernel::KERNEL_NAME);
        if (kernel >= 0) {
            shader->SetTexture(kernel, "Result", silhouette);
            shader->SetTexture(kernel, "InputTexture", silhouetteCopy);
            shader->SetInt("textureWidth", silhouette.width);
            shader->SetInt("textureHeight", silhouette.height);
            shader->SetInt("maxIteration", generationIterations);
            const Engine::ComputeThreadGroupSize size = shader->GetKernelThreadGroupSizes(kernel);
            // The group counts come from the size the kernel itself reports, so changing
            // GROUP_SIZE needs no change here.
            shader->Dispatch(kernel, Groups(silhouette.width, size.x), Groups(silhouette.height, size.y),
                             size.z);
            silhouetteTexture->MarkDrawn();
        }
    } else if (!reportedMissingShader) {
        reportedMissingShader = true;
        Engine::PlatformLog::Assert("Rim generator " + gameObject().Name() + " finds no compute shader " +
                                    directionMapShader);
    }
    const std::shared_ptr<const Engine::Image> map = silhouetteTexture->Texture();
    // Goes over the entries that were moved, not the whole list, so objects that were not drawn
    // keep the map they had. Each is checked again for being alive before its layer is restored.
    for (const auto& [index, layer] : previousLayerMap) {
        IRimLightsTarget* target = Alive(rimLightsObjects[index]);
        if (target == nullptr) continue;
        target->RimComponent().gameObject().SetLayer(layer);
        target->SetRimLightTexture(map);
    }
    previousLayerMap.clear();
}

}  // namespace Velmora::Rendering
