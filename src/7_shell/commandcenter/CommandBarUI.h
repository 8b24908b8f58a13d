#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Engine {
class Graphic;
}

namespace Velmora::CommandCenter {

// A command bar whose background shows only while it holds more than `maxActiveChildrend` active
// entries (its direct children), so an empty bar leaves no frame behind.
//
// Layout fields: "backgroundImage" (the child path of the background graphic; the bar's own
// object when empty), "maxActiveChildrend" (0).
class CommandBarUI : public Engine::ComponentOf<CommandBarUI> {
public:
    std::string backgroundImage;
    int maxActiveChildrend = 0;
    bool previousNoActiveChild = false;

    // True while at most `maxActiveChildrend` direct children are active.
    bool NoActiveChild() const;
    // Takes the background's alpha to 0 (hide) or 1 (show), keeping its colour.
    void Hide(bool _shouldHide);

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::ObjectHandle<Engine::Graphic> background;
};

}  // namespace Velmora::CommandCenter
