#pragma once

#include "1_foundation/engine/Component.h"

#include <memory>
#include <string>

namespace Velmora::Engine {
class TextRenderer;
class Transform;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HcoAbstractBattlefieldCapturable;
class HexCell;

// The capture progress over one cell next to a capturable flag: the share of the capture reached
// by the unit standing there, drawn in its team's colour, its place in the race to capture and the
// seconds it still needs. Faint, without its numbers, over a cell nobody is capturing from; gone
// once the flag is taken.
class HcoUIBattlegroundCapturableTimer : public Engine::ComponentOf<HcoUIBattlegroundCapturableTimer> {
public:
    // The numbers' size in fight units, as the fight's other labels.
    static constexpr float LABEL_SIZE = 0.3f;

    HcoUIBattlegroundCapturableTimer() = default;
    HcoUIBattlegroundCapturableTimer(const HcoUIBattlegroundCapturableTimer& _other)
        : Engine::ComponentOf<HcoUIBattlegroundCapturableTimer>(_other) {}

    // A widget of `_size` canvas units (`_canvasScale` fight units each) under `_parent`.
    static HcoUIBattlegroundCapturableTimer& Create(Engine::GameObject& _parent, float _size,
                                                    float _canvasScale);

    // `_canvas` is the space fight positions are written in (the unit canvas).
    void Init(const std::shared_ptr<HcoAbstractBattlefieldCapturable>& _flag, HexCell& _cell,
              const Engine::Transform* _canvas);
    // One frame's refresh; done by Update, callable by tests.
    void Refresh();

    HexCell* Cell() const;
    float Fill() const { return fill; }
    float Alpha() const { return alpha; }
    const std::string& PositionText() const;
    const std::string& TimeText() const;
    bool IsCapturingFirstShown() const;
    bool IsCaptureIconShown() const;
    bool IsCapturingIconShown() const;
    // Whether the place in the race and the seconds left are drawn.
    bool AreNumbersShown() const;

protected:
    void Update() override;

private:
    void Build(float _size, float _canvasScale);
    void ApplyAlpha();
    void ShowNumbers(bool _shown);

    std::weak_ptr<HcoAbstractBattlefieldCapturable> battlegroundFlag;
    std::weak_ptr<HexCell> cell;
    const Engine::Transform* canvas = nullptr;
    float fill = 0.0f;
    float alpha = 1.0f;
    float appliedAlpha = -1.0f;
    float shownRemaining = -1.0f;
    float radius = 0.07f;
    Engine::VectorShapeRenderer* back = nullptr;
    Engine::VectorShapeRenderer* capturePercentFill = nullptr;
    Engine::GameObject* capturingIcon = nullptr;
    Engine::GameObject* captureIcon = nullptr;
    Engine::GameObject* capturingFirst = nullptr;
    Engine::TextRenderer* positionText = nullptr;
    Engine::TextRenderer* timeText = nullptr;
};

}  // namespace Velmora::Fight
