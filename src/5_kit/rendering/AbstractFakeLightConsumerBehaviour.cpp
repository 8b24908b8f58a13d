/*
 * Chooses which fake lights reach a drawing and writes them into three shader arrays. Layout paths
 * are kept as text by Read and turned into handles when the component wakes. After that LateUpdate
 * calls the subclass's UpdateLights, and FillBuffers does the choosing: it either copies a proxy's
 * result or fills the slots itself through TryAddLight. The caller's arrays, the raw light
 * pointers and the handles share one slot numbering, so any change to the order must move all of
 * them together.
 */
#include "5_kit/rendering/AbstractFakeLightConsumerBehaviour.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "5_kit/rendering/FakeLightConsumerProxy.h"
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"

#include <algorithm>
#include <limits>

namespace Velmora::Rendering {

namespace {

Engine::GameObject& RootOf(Engine::GameObject& _object) {
    Engine::GameObject* root = &_object;
    while (root->Parent() != nullptr) root = root->Parent();
    return *root;
}

// A handle in the list can outlive its light, so null is an ordinary case here and not an error.
bool Usable(const FakeLight* _light) {
    return _light != nullptr && _light->IsActiveAndEnabled();
}

}  // namespace

// References that came from a path are left empty in the copy, and the paths are copied instead.
// The copy starts with pathsResolved false, so on waking it finds the objects in its own tree
// rather than pointing into the tree of the original. References set directly, with no path behind
// them, are copied as they are. Selection results and the cached bounds start afresh.
AbstractFakeLightConsumerBehaviour::AbstractFakeLightConsumerBehaviour(
    const AbstractFakeLightConsumerBehaviour& _other)
    : MaterialPropertyBlockConsumer(_other),
      serializedConsumerProxy(_other.consumerProxyPath.empty()
                                  ? _other.serializedConsumerProxy
                                  : Engine::ObjectHandle<FakeLightConsumerProxy>()),
      boundingBoxProxy(_other.boundingBoxProxyPath.empty() ? _other.boundingBoxProxy : PropertyBlockTarget()),
      disableBoundingBoxProxy(_other.disableBoundingBoxProxy),
      boundingBoxIncludesChildren(_other.boundingBoxIncludesChildren),
      detectionStrategy(_other.detectionStrategy),
      excludeOwnLights(_other.excludeOwnLights),
      detectionStrategyLayerMask(_other.detectionStrategyLayerMask),
      lightSources(_other.lightSourcePaths.empty() ? _other.lightSources
                                                   : std::vector<Engine::ObjectHandle<FakeLight>>()),
      consumerProxyPath(_other.consumerProxyPath),
      boundingBoxProxyPath(_other.boundingBoxProxyPath),
      lightSourcePaths(_other.lightSourcePaths) {}

void AbstractFakeLightConsumerBehaviour::Read(Engine::FieldReader& _fields) {
    MaterialPropertyBlockConsumer::Read(_fields);
    _fields.Read("consumerProxy", consumerProxyPath);
    _fields.Read("boundingBoxProxy", boundingBoxProxyPath);
    _fields.Read("disableBoundingBoxProxy", disableBoundingBoxProxy);
    _fields.Read("boundingBoxIncludesChildren", boundingBoxIncludesChildren);
    int strategy = static_cast<int>(detectionStrategy);
    if (_fields.Read("detectionStrategy", strategy)) {
        // A value out of range is reported and the strategy stays as it was, so the enum never
        // holds a number without a name.
        if (strategy >= 0 && strategy <= 2) {
            detectionStrategy = static_cast<LightSourcesDetectionStrategy>(strategy);
        } else {
            _fields.Report("detectionStrategy must be 0 (listed only), 1 (listed and auto) or 2 (auto only)");
        }
    }
    _fields.Read("excludeOwnLights", excludeOwnLights);
    // The mask passes through a signed int, so a layout can write -1 to set all 32 bits.
    int mask = static_cast<int>(detectionStrategyLayerMask);
    if (_fields.Read("detectionStrategyLayerMask", mask))
        detectionStrategyLayerMask = static_cast<std::uint32_t>(mask);
    if (const Engine::Json* paths = _fields.Raw("lightSources")) {
        if (!paths->is_array()) {
            _fields.Report("lightSources must be a list of object paths");
        } else {
            for (const Engine::Json& path : *paths) {
                if (path.is_string()) {
                    lightSourcePaths.push_back(path.get<std::string>());
                } else {
                    _fields.Report("lightSources: an entry is not an object path");
                }
            }
        }
    }
}

// Runs its body once, and every path starts at the topmost ancestor the object has at that moment.
// An object that cannot be found is reported and the rest are still resolved, whereas an object
// found without the wanted component is passed over silently.
void AbstractFakeLightConsumerBehaviour::ResolvePaths() {
    if (pathsResolved) return;
    pathsResolved = true;
    Engine::GameObject& root = RootOf(gameObject());
    auto find = [&](const std::string& _path) -> Engine::GameObject* {
        Engine::GameObject* found = Engine::FindByChildPath(root, _path);
        if (found == nullptr)
            Engine::PlatformLog::Assert("No object at \"" + _path + "\" for the lights of " +
                                        gameObject().Name());
        return found;
    };
    if (!consumerProxyPath.empty()) {
        Engine::GameObject* object = find(consumerProxyPath);
        serializedConsumerProxy = Engine::ObjectHandle<FakeLightConsumerProxy>(
            object != nullptr ? object->GetComponent<FakeLightConsumerProxy>() : nullptr);
    }
    if (!boundingBoxProxyPath.empty()) {
        if (Engine::GameObject* object = find(boundingBoxProxyPath))
            boundingBoxProxy = PropertyBlockTarget::On(*object);
    }
    // Going through AddListedLight keeps the list free of duplicates when two paths lead to the
    // same light, or when it was already added by code.
    for (const std::string& path : lightSourcePaths) {
        Engine::GameObject* object = find(path);
        if (FakeLight* light = object != nullptr ? object->GetComponent<FakeLight>() : nullptr)
            AddListedLight(*light);
    }
}

void AbstractFakeLightConsumerBehaviour::Awake() {
    MaterialPropertyBlockConsumer::Awake();
    ResolvePaths();
}

void AbstractFakeLightConsumerBehaviour::OnEnable() {
    if (disableBoundingBoxProxy) {
        // Only the proxy's bounds are used.
        if (Engine::GameObject* proxy = boundingBoxProxy.Object()) proxy->SetActive(false);
    }
    MaterialPropertyBlockConsumer::OnEnable();
}

// A consumer that registers to a group does nothing in its own step. One that consumes the group's
// block applies it first and then updates its lights, which happens even when no group is found.
void AbstractFakeLightConsumerBehaviour::LateUpdate() {
    if (!OwnStepOn() || ShouldRegisterToGroup()) return;
    if (ShouldConsumeGroupBlock()) {
        if (MaterialPropertyBlockGroup* group = Group()) ApplyBlock(group->Block());
    }
    UpdateLights();
}

void AbstractFakeLightConsumerBehaviour::ConfigureDetectionStrategy(LightSourcesDetectionStrategy _strategy,
                                                                    bool _excludeOwnLights,
                                                                    std::uint32_t _layerMask) {
    detectionStrategy = _strategy;
    excludeOwnLights = _excludeOwnLights;
    detectionStrategyLayerMask = _layerMask;
}

// The order of adding matters: listed lights take slots in list order, so when more than ten are
// usable the later ones are left out.
void AbstractFakeLightConsumerBehaviour::AddListedLight(FakeLight& _light) {
    const Engine::ObjectHandle<FakeLight> handle(_light);
    if (std::find(lightSources.begin(), lightSources.end(), handle) != lightSources.end()) return;
    lightSources.push_back(handle);
}

void AbstractFakeLightConsumerBehaviour::RemoveListedLight(const FakeLight& _light) {
    std::erase_if(lightSources,
                  [&](const Engine::ObjectHandle<FakeLight>& _h) { return _h.Get() == &_light; });
}

FakeLightConsumerProxy* AbstractFakeLightConsumerBehaviour::ConsumerProxy() {
    return serializedConsumerProxy.Get();
}

// A consumer with a proxy returns from FillBuffers before touching its own count, so the count
// that matters belongs to the end of the chain. A consumer that is its own proxy ends the walk.
// The number is that of the last selection; nothing is selected here.
int AbstractFakeLightConsumerBehaviour::DetectedLightCount() {
    AbstractFakeLightConsumerBehaviour* last = this;
    // A chain longer than any scene builds is a loop: stop there.
    for (int step = 0; step < 16; ++step) {
        AbstractFakeLightConsumerBehaviour* next = last->ConsumerProxy();
        if (next == nullptr || next == last) break;
        last = next;
    }
    return last->detectedLightCount;
}

// The span views the array of the last consumer in the chain, so the next selection there changes
// what it shows.
std::span<const Engine::ObjectHandle<FakeLight>> AbstractFakeLightConsumerBehaviour::DetectedLightSources() {
    AbstractFakeLightConsumerBehaviour* last = this;
    for (int step = 0; step < 16; ++step) {
        AbstractFakeLightConsumerBehaviour* next = last->ConsumerProxy();
        if (next == nullptr || next == last) break;
        last = next;
    }
    return std::span<const Engine::ObjectHandle<FakeLight>>(last->detectedLightSources)
        .first(static_cast<std::size_t>(last->detectedLightCount));
}

// Worked out at most once a frame, however many lights are tested. A move or a changed proxy after
// the first call shows only in the next frame. The proxy takes precedence over the children, and
// the children over the consumer's own renderer.
Engine::Bounds AbstractFakeLightConsumerBehaviour::BoundingBox() {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (boundingBoxFrame == frame) return boundingBox;
    boundingBoxFrame = frame;
    if (boundingBoxProxy.Exists()) {
        boundingBox = boundingBoxProxy.Bounds();
    } else if (boundingBoxIncludesChildren) {
        boundingBox = PropertyBlockTarget::BoundsWithChildren(gameObject()).value_or(Engine::Bounds{});
    } else {
        boundingBox = Renderer().Bounds();
    }
    return boundingBox;
}

bool AbstractFakeLightConsumerBehaviour::IsOwnLight(const FakeLight& _light) const {
    const Engine::GameObject& own = gameObject();
    const Engine::GameObject& object = _light.gameObject();
    return &object == &own || object.IsChildOf(own);
}

// Puts one light into its slot and returns whether it got one; the caller raises
// detectedLightCount. A negative _firstAutoIndex appends. Otherwise the light is sorted by
// distance among the slots from that index on, and earlier slots never move. With squared
// distances 4, 9 and 25 in slots 0 to 2 and index 0, a new light at 9 goes to slot 2, behind its
// equal.
bool AbstractFakeLightConsumerBehaviour::TryAddLight(FakeLight& _light, int _firstAutoIndex,
                                                     std::span<Engine::Vector4> _positions,
                                                     std::span<Engine::Vector4> _second,
                                                     std::span<Engine::Vector4> _colors,
                                                     bool _includeDirectional) {
    const bool directional = _light.LightType() == FakeLightType::Directional;
    if (directional && !_includeDirectional) return false;
    int slot = detectedLightCount;
    if (_firstAutoIndex >= 0) {
        const float mine = _light.SqrDistanceTo(*this);
        for (int i = _firstAutoIndex; i < detectedLightCount; ++i) {
            // The new light goes before the first one strictly farther than it.
            if (selected[static_cast<std::size_t>(i)]->SqrDistanceTo(*this) - mine > 0.0f) {
                slot = i;
                break;
            }
        }
    }
    // Reached with slot 10 when the arrays are full and no light in the group is farther than the
    // new one.
    if (slot > MAX_LIGHT_SOURCES - 1) return false;
    const auto at = static_cast<std::size_t>(slot);
    if (slot < detectedLightCount) {
        // Runs from the back so that no entry is overwritten before it is copied. With all ten
        // slots taken and a new light for slot 4, slots 4 to 8 move to 5 to 9 and the light that
        // was in slot 9 drops out.
        for (std::size_t i = MAX_LIGHT_SOURCES - 1; i > at; --i) {
            _positions[i] = _positions[i - 1];
            _second[i] = _second[i - 1];
            _colors[i] = _colors[i - 1];
            selected[i] = selected[i - 1];
            detectedLightSources[i] = detectedLightSources[i - 1];
        }
    }
    _positions[at] = _light.PositionAndType();
    _second[at] = directional ? _light.Direction() : _light.ShaderAttenuation();
    _colors[at] = _light.ColorAndIntensity();
    selected[at] = &_light;
    detectedLightSources[at] = Engine::ObjectHandle<FakeLight>(_light);
    return true;
}

// Entries past the returned count are not cleared when the consumer selects for itself, so a
// caller must read no further than the count.
int AbstractFakeLightConsumerBehaviour::FillBuffers(std::span<Engine::Vector4> _positionAndTypeBuffer,
                                                    std::span<Engine::Vector4> _attenuationOrDirectionBuffer,
                                                    std::span<Engine::Vector4> _colorAndIntensityBuffer,
                                                    bool _includeDirectionalLights) {
    constexpr auto kMax = static_cast<std::size_t>(MAX_LIGHT_SOURCES);
    if (_positionAndTypeBuffer.size() < kMax || _attenuationOrDirectionBuffer.size() < kMax ||
        _colorAndIntensityBuffer.size() < kMax) {
        Engine::PlatformLog::Assert("FillBuffers needs arrays of 10 vectors", gameObject().Name());
        return 0;
    }
    // The proxy is updated first, so its arrays are current when copied. It makes its own choice
    // of lights, and _includeDirectionalLights is not used on this path.
    if (FakeLightConsumerProxy* proxy = ConsumerProxy(); proxy != nullptr && proxy != this) {
        proxy->UpdateLights();
        std::copy_n(proxy->lightPositionsAndTypes.begin(), kMax, _positionAndTypeBuffer.begin());
        std::copy_n(proxy->lightAttenuationsOrDirections.begin(), kMax,
                    _attenuationOrDirectionBuffer.begin());
        std::copy_n(proxy->lightColorsAndIntensities.begin(), kMax, _colorAndIntensityBuffer.begin());
        return proxy->LightCount();
    }

    for (auto& handle : detectedLightSources) handle.Reset();
    selected.fill(nullptr);
    detectedLightCount = 0;

    const bool listed = detectionStrategy != LightSourcesDetectionStrategy::AutoOnly;
    const bool automatic = detectionStrategy != LightSourcesDetectionStrategy::ListedOnly;
    if (listed) {
        for (const Engine::ObjectHandle<FakeLight>& handle : lightSources) {
            FakeLight* light = handle.Get();
            if (!Usable(light)) continue;
            if (TryAddLight(*light, -1, _positionAndTypeBuffer, _attenuationOrDirectionBuffer,
                            _colorAndIntensityBuffer, _includeDirectionalLights))
                ++detectedLightCount;
            if (detectedLightCount > MAX_LIGHT_SOURCES - 1) break;
        }
    }
    if (automatic && detectedLightCount < MAX_LIGHT_SOURCES) {
        // Slots below `first` are settled: listed lights and finished priority groups. With 3
        // listed lights and 4 of priority 5, the first light of priority 2 moves `first` to 7, so
        // its group sorts within slots 7 to 9 only.
        int first = detectedLightCount;
        int lowest = std::numeric_limits<int>::max();
        for (FakeLight* light : FakeLight::Registry()) {
            if (!Usable(light) || light->ExcludedFromAutoSelection()) continue;
            const auto end = selected.begin() + first;
            // Keeps a listed light from being taken a second time by the automatic pass.
            if (std::find(selected.begin(), end, light) != end) continue;
            // A group opens only when the priority drops, so this relies on the registry running
            // from the highest priority to the lowest.
            if (light->Priority() < lowest) {
                lowest = light->Priority();
                first = detectedLightCount;
                // A new group with no slot left ends the search, since it may not push out lights
                // of a higher priority. Within a group the search goes on when full, because a
                // nearer light can still replace a farther one.
                if (first > MAX_LIGHT_SOURCES - 1) break;
            }
            const int layer = light->gameObject().Layer();
            // The range test comes before the shift, as shifting a 32-bit value by 32 or more is
            // undefined. Layer 5 passes when bit 5, worth 32, is set in the mask.
            if (layer < 0 || layer > 31 || ((detectionStrategyLayerMask >> layer) & 1u) == 0) continue;
            if (excludeOwnLights && IsOwnLight(*light)) continue;
            // A light exactly at its greatest distance is out, and the negated form also turns
            // away a distance that is not a number.
            if (!(light->SqrDistanceTo(*this) < light->SqrMaxLightDistance())) continue;
            if (TryAddLight(*light, first, _positionAndTypeBuffer, _attenuationOrDirectionBuffer,
                            _colorAndIntensityBuffer, _includeDirectionalLights))
                detectedLightCount = std::min(MAX_LIGHT_SOURCES, detectedLightCount + 1);
        }
    }
    return detectedLightCount;
}

}  // namespace Velmora::Rendering
