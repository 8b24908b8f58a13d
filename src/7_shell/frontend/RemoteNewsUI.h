#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"
#include "5_kit/widgets/Palette.h"

#include <string>

namespace Velmora::FrontEnd {

// One news item of the main menu: a title, a text and, when it has an address, an underlined
// "read more" that opens it in the browser. The background lights up under the pointer.
class RemoteNewsUI : public Engine::ComponentOf<RemoteNewsUI>,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler {
public:
    RemoteNewsUI() = default;
    RemoteNewsUI(const RemoteNewsUI& _other) : ComponentOf(_other), highlightColor(_other.highlightColor) {}

    Engine::ObjectHandle<Engine::UIText> newsTitle;
    Engine::ObjectHandle<Engine::UIText> newsContent;
    Engine::ObjectHandle<Engine::UIText> newsUrlLabel;
    Engine::ObjectHandle<UI::GenericButton> clickableZone;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::Color highlightColor = Widgets::Palette::BORDER;

    void Init(const std::string& _title, const std::string& _content, const std::string& _url);
    void OnNewsClicked();
    const std::string& NewsUrl() const { return newsUrl; }

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;

protected:
    void Awake() override;

private:
    void Build();

    std::string newsUrl;
    Engine::Color defaultColor{1, 1, 1, 1};
    Engine::Subscription click;
};

}  // namespace Velmora::FrontEnd
