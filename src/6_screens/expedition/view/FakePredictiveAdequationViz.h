#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::UI {
class DisplayOnHover;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::Expedition {

// A decorative mock computation beside the predictions: a text is scrambled into place while a
// gauge and a percentage count up, then a line and its result show, and the next line's scramble
// begins. After the last line the widget hides, and its last result goes a scramble's length
// later, however many lines the scene gives. Needs a panel fader on its own object.
class FakePredictiveAdequationViz : public Engine::ComponentOf<FakePredictiveAdequationViz> {
public:
    Engine::ObjectHandle<Engine::UIText> textToScramble;
    Engine::ObjectHandle<Engine::UIText> textPercent;
    Engine::ObjectHandle<Engine::UIImage> progessBar;
    std::vector<Engine::ObjectHandle<UI::UIGroupManager>> AdequationLine;
    std::vector<Engine::ObjectHandle<UI::DisplayOnHover>> AdequationResult;
    float fakeComputeDuration = 1.0f;

    FakePredictiveAdequationViz() = default;
    // A copy has the duration and nothing else.
    FakePredictiveAdequationViz(const FakePredictiveAdequationViz& _other);

    // Shows the widget at once with every line hidden.
    void Reset();
    // Scrambles the text in, then reveals line `_index` and goes on with the next one.
    void RunAlgorythm(int _index);

    // The line whose scramble runs, -1 when none does.
    int RunningIndex() const { return runningIndex; }
    // The chain has passed its last line (its last result hides a scramble's length later).
    bool ChainEnded() const { return chainEnded; }
    // The text revealed by each scramble, as the scene gave it.
    const std::string& TargetText() const { return target; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    UI::UIGroupManager* OwnPanel();
    void EndOfScramble(int _index);

    std::string target;
    bool targetTaken = false;
    float fraction = 0.0f;
    int runningIndex = -1;
    bool chainEnded = false;
    Engine::SequenceHandle scramble;
    Engine::TweenHandle lastResultHide;
};

}  // namespace Velmora::Expedition
