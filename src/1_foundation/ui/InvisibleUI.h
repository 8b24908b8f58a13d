#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"

#include <vector>

namespace Velmora::UI {

// A grid of cells that flicker in and out at random (the anomaly scan): each cell lights within
// the first half second, stays a while and fades; the whole flicker ends with every cell reset.
class InvisibleUI : public Engine::ComponentOf<InvisibleUI> {
public:
    InvisibleUI() = default;
    InvisibleUI(const InvisibleUI& other);

    float cellApparitionDuration = 0.15f;
    float cellDisparitionDuration = 0.15f;
    float cellStayDuration = 0.15f;
    float cellMaxAlpha = 0.5f;
    std::vector<Engine::ObjectHandle<Engine::Graphic>> cells;

    // Restarts the flicker.
    void Activate();
    // Every cell's alpha to 0.
    void Reset();
    bool Running() const;

    void Read(Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override { Kill(); }

private:
    void Kill();
    Engine::SequenceHandle apparitionSequence;
};

}  // namespace Velmora::UI
