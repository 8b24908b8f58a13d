#include "tools/GameObjectIdentifier.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "events/DialogController.h"
#include "events/DialogView.h"

#include <string>

namespace Velmora::Tools {

namespace {

// The view the default child search finds once the object is on: the object's own, else the
// first under children that are switched on, depth first. The object's own flag does not count,
// so a view is found while the object is still off, just before it is switched on.
Dialogs::DialogView* FindView(const Engine::GameObject& _object) {
    if (auto* view = _object.GetComponent<Dialogs::DialogView>()) return view;
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) {
        const Engine::GameObject* child = _object.GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* view = FindView(*child)) return view;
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
    if (Dialogs::DialogView* view = FindView(gameObject())) {
        if (auto* controller = gameObject().GetComponentInParent<Dialogs::DialogController>(true))
            controller->AddView(*view);
    }
    gameObject().SetActive(true);
}

void GameObjectIdentifier::Deactivate() {
    activated = false;
    if (Dialogs::DialogView* view = FindView(gameObject())) {
        if (auto* controller = gameObject().GetComponentInParent<Dialogs::DialogController>(true))
            controller->RemoveView(*view);
    }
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
