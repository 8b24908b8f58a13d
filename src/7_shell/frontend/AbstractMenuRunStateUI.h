#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Vector2.h"

#include <string>

namespace Velmora::FrontEnd {

// A run summary panel: five lines about the run in progress (chapter, sector, main faction,
// current system, difficulty), prepared by Init and written into the panel by Show. The desktop
// panel slides in beside the main menu's continue button and inside the in-run game menu; the
// touch panel is a modal with its own continue button.
class AbstractMenuRunStateUI : public Engine::Component {
public:
    AbstractMenuRunStateUI() = default;
    AbstractMenuRunStateUI(const AbstractMenuRunStateUI& _other) : Component(_other) {}

    Engine::ObjectHandle<Engine::CanvasGroup> runStateUIContainer;
    Engine::ObjectHandle<Engine::UIText> chapterText;
    Engine::ObjectHandle<Engine::UIText> sectorText;
    Engine::ObjectHandle<Engine::UIText> factionText;
    Engine::ObjectHandle<Engine::UIText> systemNameText;
    Engine::ObjectHandle<Engine::UIText> difficultyText;

    std::string chapterTextstring;
    std::string sectorTextstring;
    std::string factionTextstring;
    std::string systemNameTextstring;
    std::string difficultyTextstring;

    bool IsShown() const { return isShown; }

    // Makes the panel transparent and prepares the five texts from the run in progress; without a
    // run the strings keep what they held.
    virtual void Init();
    virtual void ActivateInteraction() = 0;
    virtual void DeactivateInteraction() = 0;
    virtual void Show(Engine::Vector2 _position, bool _instant) = 0;
    virtual void Hide() = 0;
    virtual void InstantHide() = 0;

protected:
    void WriteTexts();
    // Builds the panel's container and lines when the layout left them unset.
    void BuildIfNeeded(Engine::Vector2 _size);

    bool isShown = false;
};

}  // namespace Velmora::FrontEnd
