#include "1_foundation/tools/GameObjectIdentifier.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/tools/IIdentifierActivationListener.h"

#include <string>

namespace Velmora::Tools {

namespace {

// The listener the default child search finds once the object is on: the object's own, else the
// first under children that are switched on, depth first. The object's own flag does not count,
// so a listener is found while the object is still off, just before it is switched on.
IIdentifierActivationListener* FindListener(const Engine::GameObject& _object) {
    if (auto* listener = _object.GetComponent<IIdentifierActivationListener>()) return listener;
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) {
        const Engine::GameObject* child = _object.GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* listener = FindListener(*child)) return listener;
    }
    return nullptr;
}

}  // namespace

const std::string& GameObjectIdentifier::Id() const {
    if (id.empty()) id = gameObject().Name() + std::to_string(gameObject().SiblingIndex());
    return id;
}

void GameObjectIdentifier::Activate() {
    activated = true;
    if (IIdentifierActivationListener* listener = FindListener(gameObject()))
        listener->OnIdentifierActivated(gameObject());
    gameObject().SetActive(true);
}

void GameObjectIdentifier::Deactivate() {
    activated = false;
    if (IIdentifierActivationListener* listener = FindListener(gameObject()))
        listener->OnIdentifierDeactivated(gameObject());
    gameObject().SetActive(false);
}

void GameObjectIdentifier::Read(Engine::FieldReader& _fields) {
    _fields.Read("id", id);
    _fields.Read("activated", activated);
    if (const Engine::Json* raw = _fields.Raw("tags")) {
        if (!raw->is_array()) {
            _fields.Report("tags: expected an array of tags");
            return;
        }
        std::vector<Tag> read;
        for (const Engine::Json& entry : *raw) {
            if (entry.is_string()) {
                read.emplace_back(entry.get<std::string>());
            } else if (entry.is_object()) {
                Tag tag;
                from_json(entry, tag);
                read.push_back(std::move(tag));
            } else {
                _fields.Report("tags: a tag is a text or a record with a \"value\"; skipped one");
            }
        }
        tags = std::move(read);
    }
}

void GameObjectIdentifier::Awake() {
    if (!activated) Deactivate();
}

}  // namespace Velmora::Tools
