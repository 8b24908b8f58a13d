/*
 * Outlines the units the player points at, the units under attack and the target line, by drawing
 * them with a hidden camera into one texture that three full-screen images show. While enabled,
 * Generate runs before each frame: it copies the view of the active camera, moves the units of a
 * pass to an isolation layer, lays the pass out and puts the layers back. It redraws the texture
 * only if a layout, a look or the set of active passes has changed. Both unit passes share
 * previousLayerMap, so each must be restored before the next begins. Producers register in static
 * sets shared by all generators.
 */
#include "6_screens/fight/view/ContourGenerator.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoViz.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Collider.h"
#include "1_foundation/engine/Collider2D.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ShaderGlobals.h"
#include "1_foundation/engine/TrailRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/StellarSystemCamera.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

namespace {

using ProducerSets = std::array<std::vector<ContourGeneratorProducer*>, 3>;

ProducerSets& Producers() {
    // Built at the first call, so registering does not depend on the order in which static objects
    // are set up. The sets hold plain pointers, so a producer has to unregister before it dies.
    static ProducerSets sets;
    return sets;
}

std::vector<ContourGeneratorProducer*>& SetOf(ContourGeneratorPhase _phase) {
    // A phase outside the range lands in the nearest set instead of reading past the array: 5
    // becomes 2, -1 becomes 0.
    return Producers()[static_cast<std::size_t>(std::clamp(static_cast<int>(_phase), 0, 2))];
}

void Show(const Engine::ObjectHandle<Engine::RawImage>& _image, bool _shown,
          const std::shared_ptr<Engine::RenderTexture>& _texture) {
    Engine::RawImage* image = _image.Get();
    if (image == nullptr) return;
    // Set on hidden images too, so an image that is switched on already holds the current texture.
    image->texture = _texture ? _texture->Texture() : nullptr;
    if (image->Enabled() != _shown) image->SetEnabled(_shown);
}

}  // namespace

ContourGenerator::ContourGenerator() {
    // Room for the objects of a few squadrons; the map only grows past it once.
    previousLayerMap.reserve(LAYER_MAP_ROOM);
    // The outlines' looks: a halo in the accent colour round what the player points at, in the
    // enemy colour round what it attacks, and in the warning colour round the target line.
    selectedAndHoveredShader = {Engine::CameraReplacementMode::Glow, {0.24f, 0.65f, 1.0f, 0.9f}, 0.0f, 3};
    attackedShader = {Engine::CameraReplacementMode::Glow, {1.0f, 0.35f, 0.31f, 0.9f}, 0.0f, 3};
    targetLineShader = {Engine::CameraReplacementMode::Glow, {1.0f, 0.69f, 0.13f, 0.8f}, 0.0f, 2};
}

// Copies the three looks only. The images, the camera, the texture and the frame hook start empty,
// so a copy makes its own camera and texture.
ContourGenerator::ContourGenerator(const ContourGenerator& _other)
    : ComponentOf<ContourGenerator>(_other),
      selectedAndHoveredShader(_other.selectedAndHoveredShader),
      attackedShader(_other.attackedShader),
      targetLineShader(_other.targetLineShader) {
    previousLayerMap.reserve(LAYER_MAP_ROOM);
}

ContourGenerator::~ContourGenerator() = default;

void ContourGenerator::Register() {
    Engine::ComponentRegistry::Register<ContourGenerator>("ContourGenerator");
    ContourGeneratorProducer::Register();
}

// The images go under the canvas while the component sits on the host, so the two can be destroyed
// at different times; OnDestroy allows for that.
ContourGenerator& ContourGenerator::Create(Engine::GameObject& _host, Engine::GameObject& _canvas) {
    auto& generator = _host.AddComponent<ContourGenerator>();
    Engine::GameObject& holder = _canvas.CreateChild("Contours");
    const auto fill = [](Engine::GameObject& _object) {
        auto& rect = _object.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        // With the anchors at the corners, a size delta of zero makes the rectangle exactly as
        // large as its parent. The picture has to cover the same area as the view it outlines.
        rect.SetSizeDelta({0.0f, 0.0f});
    };
    fill(holder);
    const char* names[3] = {"SelectedAndHovered", "Attacked", "TargetLine"};
    Engine::ObjectHandle<Engine::RawImage>* images[3] = {
        &generator.selectedAndHoveredImage, &generator.attackedImage, &generator.targetLineImage};
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& object = holder.CreateChild(names[i]);
        fill(object);
        auto& image = object.AddComponent<Engine::RawImage>();
        // The images lie over the whole screen and would otherwise catch the pointer meant for
        // what is below.
        image.raycastTarget = false;
        image.SetEnabled(false);
        *images[i] = &image;
    }
    return generator;
}

void ContourGenerator::RegisterForPhase(ContourGeneratorPhase _phase, ContourGeneratorProducer& _producer) {
    std::vector<ContourGeneratorProducer*>& set = SetOf(_phase);
    // A producer counts once per phase however often it registers, so a single unregister removes
    // it.
    if (std::find(set.begin(), set.end(), &_producer) == set.end()) set.push_back(&_producer);
}

void ContourGenerator::UnregisterForPhase(ContourGeneratorPhase _phase, ContourGeneratorProducer& _producer) {
    // Does nothing for a producer that is not in the set.
    std::erase(SetOf(_phase), &_producer);
}

std::size_t ContourGenerator::ProducerCount(ContourGeneratorPhase _phase) {
    return SetOf(_phase).size();
}

void ContourGenerator::ResetProducers() {
    // The sets are static and outlive a generator, so entries stay until they are unregistered or
    // cleared here.
    for (auto& set : Producers()) set.clear();
}

void ContourGenerator::MakeCamera() {
    if (silhouetteCamera) return;
    Engine::GameObject& object = gameObject().CreateChild("ContourSilhouetteCamera");
    Engine::Camera& made = object.AddComponent<Engine::Camera>();
    // Kept disabled because Generate renders it by hand; enabled, it would also draw as an
    // ordinary camera.
    made.SetEnabled(false);
    silhouetteCamera = &made;
}

bool ContourGenerator::PrepareCamera() {
    MakeCamera();
    Engine::Camera& camera = *silhouetteCamera.Get();
    const Engine::Camera* reference = Tools::StellarSystemCamera::Current();
    // The main camera stands in when there is no stellar system camera. With neither, Generate
    // ends before it touches a layer or an image.
    if (reference == nullptr) reference = Engine::Camera::Main();
    if (reference == nullptr) return false;
    // Position, lens and viewport all have to match the reference, or the outlines would sit
    // beside the units they belong to.
    camera.transform().SetPosition(reference->transform().Position());
    camera.transform().SetRotation(reference->transform().Rotation());
    camera.orthographic = reference->orthographic;
    camera.orthographicSize = reference->orthographicSize;
    camera.fieldOfView = reference->fieldOfView;
    camera.nearClipPlane = reference->nearClipPlane;
    camera.farClipPlane = reference->farClipPlane;
    camera.rect = reference->rect;
    if (camera.Enabled()) camera.SetEnabled(false);
    // Fully transparent, so the images cover the battlefield only where an outline was drawn.
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    // The whole screen: the images lie over it.
    const Engine::CameraProjection projection = reference->Projection();
    // Measured from the screen's edge to the far side of the viewport: an offset of 100 and a
    // width of 1820 give 1920. The clamp keeps the side at 1 or more, and within what a texture
    // allows.
    const int width = std::clamp(static_cast<int>(std::lround(projection.pixelX + projection.pixelWidth)), 1,
                                 Engine::RenderTexture::maxSide);
    const int height = std::clamp(static_cast<int>(std::lround(projection.pixelY + projection.pixelHeight)),
                                  1, Engine::RenderTexture::maxSide);
    if (!targetRenderTexture) {
        targetRenderTexture = std::make_shared<Engine::RenderTexture>(width, height);
    } else if (targetRenderTexture->Width() != width || targetRenderTexture->Height() != height) {
        // Only on a real change of size, since Generate may go on showing the picture already in
        // the texture.
        targetRenderTexture->Resize(width, height);
    }
    camera.targetTexture = targetRenderTexture;
    return true;
}

bool ContourGenerator::MoveSelectedAndHovered() {
    BattlefieldUI* hub = BattlefieldUI::Instance();
    if (hub == nullptr) return false;
    using Tools::GameObjectExtensions;
    for (HcoSquadronShipViz* ship : hub->SelectedAndHoveredSquadronShipViz()) {
        if (ship == nullptr || !ship->IsActiveOnBattlefield()) continue;
        // The map receives the layers the objects had, which RestoreLayers reads back. Ships not
        // active on the battlefield are passed over.
        GameObjectExtensions::ESetLayerBut<Engine::TrailRenderer, Engine::ParticleEmitter>(
            ship->gameObject(), ISOLATION_LAYER, true, {}, &previousLayerMap);
    }
    for (HcoViz* viz : hub->HoveredOrSelectedHcoViz()) {
        if (viz == nullptr) continue;
        GameObjectExtensions::ESetLayerBut<Engine::Collider, Engine::Collider2D>(
            viz->gameObject(), ISOLATION_LAYER, true, viz->ChildrenToIgnoreForOutline(), &previousLayerMap);
    }
    // True if something was moved. This relies on the map being empty on entry, as an entry left
    // from another pass would count as well.
    return !previousLayerMap.empty();
}

bool ContourGenerator::MoveAttacked() {
    BattlefieldUI* hub = BattlefieldUI::Instance();
    if (hub == nullptr) return false;
    for (HcoSquadronShipViz* ship : hub->AttackedSquadronShipViz()) {
        if (ship == nullptr || !ship->IsActiveOnBattlefield()) continue;
        Tools::GameObjectExtensions::ESetLayerBut<Engine::TrailRenderer, Engine::ParticleEmitter>(
            ship->gameObject(), ISOLATION_LAYER, true, {}, &previousLayerMap);
    }
    return !previousLayerMap.empty();
}

void ContourGenerator::RestoreLayers() {
    // The map holds plain object pointers, so it has to be emptied while those objects still
    // exist. Generate does this within the same call that fills it.
    for (const auto& [object, layer] : previousLayerMap) object->SetLayer(layer);
    previousLayerMap.clear();
}

bool ContourGenerator::LayOutPass(std::size_t _pass, std::uint32_t _mask) {
    Engine::Camera& camera = *silhouetteCamera.Get();
    camera.cullingMask = _mask;
    // Screen-space interface stays out of the outlines.
    Engine::HandRenderedLayout& layout = passes[_pass];
    // Stores the layout in the pass's own slot, where it stays for the comparison and the drawing.
    // The result tells Generate whether the pass is active.
    return Engine::HandRenderedCamera::Layout(camera, layout, false);
}

void ContourGenerator::Generate() {
    if (BattlefieldUI::Instance() == nullptr) return;
    if (!PrepareCamera()) return;
    // The outlines take every pixel an object draws: the replacements cut at alpha 0, and the
    // cutoff others set is put back after the step.
    const Engine::ShaderGlobals::ScopedFloat cutoff(ALPHACUTOFF_PROPERTY_NAME, 0.0f);
    // Each pass is laid out once, its objects on the isolation layer only for that moment; the
    // picture is drawn from those layouts only when one differs from what it was drawn from (a
    // moving or changed outlined unit, another set of them, a moved camera).
    std::array<bool, 3> active{};
    // The layout is skipped when nothing was moved, but the restore below runs either way, so a
    // failed layout cannot leave units on the isolation layer.
    active[0] = MoveSelectedAndHovered() && LayOutPass(0, 1u << ISOLATION_LAYER);
    RestoreLayers();
    active[1] = MoveAttacked() && LayOutPass(1, 1u << ISOLATION_LAYER);
    RestoreLayers();
    // Nothing is moved for this pass: it draws what already lies on the ATTACK_UI layer, and the
    // registered producers only decide whether it runs.
    active[2] = !SetOf(ContourGeneratorPhase::FightUI).empty() && LayOutPass(2, 1u << ATTACK_UI);
    const std::array<const Engine::CameraReplacement*, 3> looks = {&selectedAndHoveredShader, &attackedShader,
                                                                   &targetLineShader};
    // The draw count is compared as well, so a texture drawn to since the last time is not
    // mistaken for the picture made here.
    bool unchanged = active == shown && targetRenderTexture->DrawCount() == drawnCount;
    for (std::size_t pass = 0; pass < passes.size() && unchanged; ++pass) {
        if (!active[pass]) continue;
        const Engine::CameraReplacement& look = *looks[pass];
        const Engine::CameraReplacement& was = drawnLooks[pass];
        // The looks are compared field by field with those last drawn, so a changed colour or
        // width redraws the picture even if no unit has moved.
        unchanged = look.mode == was.mode && look.glowWidth == was.glowWidth && look.color == was.color &&
                    look.alphaCutoff == was.alphaCutoff &&
                    Engine::HandRenderedCamera::SameAsDrawn(passes[pass]);
    }
    if (!unchanged) {
        Engine::Camera& camera = *silhouetteCamera.Get();
        bool keepImage = false;
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            if (!active[pass]) continue;
            // The first active pass clears the texture and later ones draw on top. With passes 0
            // and 2 active, 0 clears and 2 keeps its picture; if 2 is the only one, it does the
            // clearing.
            camera.clearFlags =
                keepImage ? Engine::CameraClearFlags::Nothing : Engine::CameraClearFlags::SolidColor;
            Engine::HandRenderedCamera::RenderLayout(camera, *looks[pass], passes[pass]);
            drawnLooks[pass] = *looks[pass];
            keepImage = true;
        }
        // Nothing outlined: the images hide and the picture stands as it is until needed.
        drawnCount = targetRenderTexture->DrawCount();
        // Recorded together with the draw count after the last pass. A count read earlier would
        // miss these draws and force a redraw on each frame.
        shown = active;
        ++drawnPasses;
    }
    Show(selectedAndHoveredImage, shown[0], targetRenderTexture);
    Show(attackedImage, shown[1], targetRenderTexture);
    Show(targetLineImage, shown[2], targetRenderTexture);
}

void ContourGenerator::LateUpdate() {
    // PrepareCamera makes the same call, so it does not matter which comes first; MakeCamera
    // returns at once if the camera exists.
    if (BattlefieldUI::Instance() != nullptr) MakeCamera();
}

void ContourGenerator::OnEnable() {
    // The callback captures this component, so the hook lasts only from enable to disable.
    beforeFrame = Engine::RenderPass::BeforeFrame().Subscribe([this] { Generate(); });
}

void ContourGenerator::OnDisable() {
    beforeFrame.Reset();
}

void ContourGenerator::OnDestroy() {
    RestoreLayers();
    for (const auto* image : {&selectedAndHoveredImage, &attackedImage, &targetLineImage}) {
        // The images may outlive this component and would otherwise keep hold of the texture
        // released below.
        if (Engine::RawImage* raw = image->Get()) raw->texture.reset();
    }
    targetRenderTexture.reset();
}

}  // namespace Velmora::Fight
