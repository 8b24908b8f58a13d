#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <vector>

namespace Velmora::Engine {
class UIImage;
}
namespace Velmora::Tools {
class RandomDistributor;
class SeededRandomizer;
}  // namespace Velmora::Tools

namespace Velmora::Expedition {

// A square search zone over the expedition map that narrows in on a point step by step: each
// reduction shrinks it by a random share and moves it, at random, to a place where the point
// still lies at least SEARCH_ZONE_PADDING inside, never leaving its parent frame. Moves and zooms
// are animated and snap to whole units. The officer choice screen drives it during its scan.
class Radar : public Engine::ComponentOf<Radar> {
public:
    static constexpr float SEARCH_ZONE_PADDING = 20.0f;
    static constexpr float MOVE_DURATION = 0.7f;

    std::vector<Engine::ObjectHandle<Engine::UIImage>> radarSideLines;
    Engine::ObjectHandle<Engine::UIImage> radarCentralSquare;
    Engine::Vector2 defaultSize{100.0f, 100.0f};

    Radar() = default;
    // A copy has the settings, no randomizer or distributor.
    Radar(const Radar& _other);
    ~Radar() override;

    // Draws the final size and spreads what lies between the default size and it over the
    // reductions; also sets the default size, so the first reduction starts from it.
    void Init(int _numberOfReductions, Tools::SeededRandomizer& _randomizer);
    void SetDefaultRadar();
    // A point in the parent frame's coordinates (x and y used).
    Engine::SequenceHandle Reduce(Engine::Vector3 _point);
    Engine::SequenceHandle MoveTo(Engine::Vector2 _newPosition, Engine::Vector2 _newRadarSize);
    void ShowRadar() { SetShown(true); }
    void HideRadar() { SetShown(false); }

    Engine::Vector2 CurrentSize() const { return currentSize; }
    Engine::Vector2 LastKnownPosition() const { return lastKnownPosition; }
    // The square as drawn now: its anchored position and size.
    Engine::Vector2 ShownPosition() const { return shownPosition; }
    Engine::Vector2 ShownSize() const { return shownSize; }
    int FinalSize() const { return finalSize; }
    bool Shown() const { return shown; }
    float SafeFrameHalfWidth() const;
    float SafeFrameHalfHeigth() const;

    static void Register();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetShown(bool _shown);
    void Apply();

    Engine::Vector2 currentSize{0.0f, 0.0f};
    Engine::Vector2 lastKnownPosition{0.0f, 0.0f};
    Engine::Vector2 shownPosition{0.0f, 0.0f};
    Engine::Vector2 shownSize{0.0f, 0.0f};
    int finalSize = 0;
    bool shown = true;
    Tools::RandomDistributor* sizeReductionDistributor = nullptr;
    Tools::SeededRandomizer* randomizer = nullptr;
    Engine::SequenceHandle movingSequence;
};

}  // namespace Velmora::Expedition
