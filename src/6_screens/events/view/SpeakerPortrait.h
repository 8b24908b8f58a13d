#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>
#include <string_view>

namespace Velmora::Dialogs {

class UIShape;

// A speaker's portrait drawn from shapes: a badge in the colour of the speaker's faction, a
// silhouette of head and shoulders whose build, collar, visor and insignia come from the picture's
// name, so every picture gives its own face and the same picture always the same one.
class SpeakerPortrait : public Engine::ComponentOf<SpeakerPortrait> {
public:
    // Draws the portrait of that picture for that speaker; an empty picture draws nothing.
    void Draw(const std::string& _picture, std::string_view _speakerKey);
    const std::string& Picture() const { return picture; }

    // The faction colour a speaker key reads as ("PIRATE.MALE" is an enemy red).
    static Engine::Color FactionColor(std::string_view _speakerKey);
    // A stable number for a picture name.
    static unsigned Hash(std::string_view _text);

private:
    UIShape& Shape();

    std::string picture;
    Engine::ObjectHandle<UIShape> shape;
};

}  // namespace Velmora::Dialogs
