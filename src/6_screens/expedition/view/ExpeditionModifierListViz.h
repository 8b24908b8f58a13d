#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/AbstractAttachable.h"

#include <string>
#include <vector>

namespace Velmora::Expedition {

class ExpeditionIntelBlackMarketViz;
class ExpeditionModel;

// The scan result of the officer choice screen: the mission title, the expedition's artefacts
// and predicaments (a name per slot, its description on hover) and the distress signal's chance
// line, revealed with a mock loading animation once the planet has reached the ground. Attached
// to the expedition it also attaches the intel broker to it. The screen draws it from the state
// below.
class ExpeditionModifierListViz : public UI::AbstractAttachable<ExpeditionModel> {
public:
    // Something the display fades in: active, and its alpha.
    struct Element {
        bool active = false;
        float alpha = 0.0f;
    };
    // One name slot: its row, the modifier's name and its description.
    struct ModifierSlot {
        Element row;
        std::string name;
        std::string description;
    };
    // One block (artefacts or predicaments) with its gauge, title, slots and empty text.
    struct Block {
        float alpha = 0.0f;
        Engine::Vector2 size{175.0f, 200.0f};
        bool gaugeActive = false;
        float gaugeFill = 0.0f;
        std::string title;
        std::vector<ModifierSlot> slots;
        Element emptyText;
        int count = 0;
    };
    // When a block's animation runs in the display sequence, for the tests and the drawing.
    struct BlockTiming {
        float start = 0.0f;
        float gaugeStart = 0.0f;
        float gaugeLength = 0.0f;
        float end = 0.0f;
        bool withSound = false;
    };

    float oneModifierApearingDuration = 0.15f;
    float fakeLoading = 1.5f;
    Engine::ObjectHandle<ExpeditionIntelBlackMarketViz> intelBlackMarketViz;

    // Three artefact slots and two predicament slots unless set otherwise before attaching.
    ExpeditionModifierListViz();
    ExpeditionModifierListViz(const ExpeditionModifierListViz& _other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExpeditionModifierListViz>(*this);
    }

    void SetSlotCounts(int _artefacts, int _predicaments);
    Engine::SequenceHandle BuildDisplayingSequence();

    // --- What the screen draws
    const Block& Artefacts() const { return artefacts; }
    const Block& Predicaments() const { return predicaments; }
    bool TitleActive() const { return titleActive; }
    const std::string& Title() const { return title; }
    float TitleProgress() const { return titleProgress; }
    const std::string& RetreatChancesText() const { return retreatChancesText; }
    float RetreatChancesAlpha() const { return retreatChancesAlpha; }
    int ArtefactModifierCount() const { return artefacts.count; }
    int PredicamentModifierCount() const { return predicaments.count; }
    const BlockTiming& ArtefactTiming() const { return artefactTiming; }
    const BlockTiming& PredicamentTiming() const { return predicamentTiming; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;
    void OnDestroy() override;

private:
    // Places a block's animation from `_start` on; returns its timing.
    BlockTiming BuildBlock(Engine::SequenceHandle& _sequence, float _start, Block& _block, bool _withSound,
                           bool _predicament);
    // Activates the element at alpha 0 and places its fade to 1; returns the fade's end.
    float Show(Engine::SequenceHandle& _sequence, float _at, Element& _element);
    void FillSlots(const std::string& _key);

    Block artefacts;
    Block predicaments;
    bool titleActive = false;
    std::string title;
    float titleProgress = 0.0f;
    std::string retreatChancesText;
    float retreatChancesAlpha = 0.0f;
    BlockTiming artefactTiming;
    BlockTiming predicamentTiming;
    Engine::SequenceHandle display;
};

}  // namespace Velmora::Expedition
