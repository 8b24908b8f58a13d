#pragma once

#include "1_foundation/ui/AbstractAttachable.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

class PhalanxRules;
class PhalanxTortoiseFxLine;

// The six neighbours of a cell, clockwise from the top left.
enum class HexNeighbour { TopLeft = 0, TopRight = 1, Right = 2, BottomRight = 3, BottomLeft = 4, Left = 5 };

// The links of a squadron in the phalanx's tortoise formation: a line towards each adjacent cell
// where an allied unit also holds the formation, redrawn whenever a formation changes, and a pulse
// along the line whenever a hit is shared between the squadron and that partner.
class PhalanxTortoiseFxController : public UI::AbstractAttachable<HexCellObject> {
public:
    static constexpr std::string_view MISSING_MUTATOR_ASSERT =
        "Unable to find MutatorPhalanx in PhalanxTortoiseFxController";

    PhalanxTortoiseFxController() = default;
    PhalanxTortoiseFxController(const PhalanxTortoiseFxController& _other) : AbstractAttachable(_other) {}

    // A controller under `_parent` with its six lines, one per direction.
    static PhalanxTortoiseFxController& Create(Engine::GameObject& _parent);

    // The direction from a cell to an adjacent one (rows from the top, odd rows shifted right).
    static HexNeighbour DirectionTo(Coords _from, Coords _to);

    // The line towards that direction, null when the entry is empty.
    PhalanxTortoiseFxLine* Line(HexNeighbour _direction) const;
    void SetLine(HexNeighbour _direction, PhalanxTortoiseFxLine* _line);
    bool IsLineActive(HexNeighbour _direction) const;
    int ActiveLineCount() const;
    const PhalanxRules* Mutator() const { return mutator; }

protected:
    void _Init() override;
    void _Refresh() override {}
    void _Reset() override;
    void LateUpdate() override;

private:
    void RefreshLines();
    void SetLineActive(int _index, bool _active);
    void OnDamageSharedCb(HexCellObject& _hit, HexCellObject& _sharer);

    std::array<Engine::ObjectHandle<PhalanxTortoiseFxLine>, 6> neighbourLines;
    PhalanxRules* mutator = nullptr;
    Engine::Subscription damageSharedSubscription;
    Engine::Subscription tortoiseChangedSubscription;
};

}  // namespace Velmora::Fight
