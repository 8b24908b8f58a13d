#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/tools/ITaggable.h"
#include "1_foundation/tools/Tag.h"

#include <span>
#include <string>
#include <vector>

namespace Velmora::Tools {

// Lets a cutscene switch tagged scene objects on: the cutscene activates every identifier of its
// scene whose tags pass its filter. An identifier that starts deactivated switches its object off
// when it wakes. Just before it switches its object on or off it tells the first
// `IIdentifierActivationListener` on or under the object (a dialog view joins or leaves the
// dialog controller above it).
class GameObjectIdentifier : public Engine::ComponentOf<GameObjectIdentifier>, public ITaggable {
public:
    // Filled on the first read of Id() when empty, hence mutable.
    mutable std::string id;
    std::vector<Tag> tags;
    bool activated = false;

    // `id`, or when empty the object's name followed by its place among its siblings (Crate2 for
    // the third child), kept from the first call on.
    const std::string& Id() const override;
    std::span<const Tag> TagsArray() const override { return tags; }
    const std::vector<Tag>& Tags() const { return tags; }

    void Activate();
    void Deactivate();

    // Layout fields: "id", "tags" (texts, or records with a "value"), "activated".
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

}  // namespace Velmora::Tools
