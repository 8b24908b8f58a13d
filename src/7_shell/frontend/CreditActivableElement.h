#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIText.h"
#include "5_kit/widgets/Palette.h"

#include <vector>

namespace Velmora::FrontEnd {

// One block of the credits: lit in the highlight colour while it passes the middle of the screen,
// back to its own colours afterwards (one colour change per crossing).
class CreditActivableElement : public Engine::ComponentOf<CreditActivableElement> {
public:
    CreditActivableElement() = default;
    CreditActivableElement(const CreditActivableElement& _other)
        : ComponentOf(_other), highlighColor(_other.highlighColor) {}

    Engine::Color highlighColor = Widgets::Palette::ACCENT;

    // Collects the block's texts and images and their colours.
    virtual void Init();
    virtual void TryActivate();
    virtual void TryDeActivate();
    bool IsActive() const { return isActive; }

protected:
    void Awake() override { Init(); }

private:
    std::vector<Engine::ObjectHandle<Engine::UIText>> textChildren;
    std::vector<Engine::ObjectHandle<Engine::Graphic>> imageChildren;
    Engine::Color defaultTextColor{1, 1, 1, 1};
    Engine::Color defaultImageColor{1, 1, 1, 1};
    bool isActive = false;
};

}  // namespace Velmora::FrontEnd
