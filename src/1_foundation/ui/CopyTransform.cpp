/*
 * Makes one object follow another by copying the chosen parts of its transform on each update.
 * Awake reports a setup that cannot support the rectangle options, while Update simply skips what
 * does not apply. The copy runs one way, so values set on this object by other code are
 * overwritten for the enabled parts.
 */
#include "1_foundation/ui/CopyTransform.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"

namespace Velmora::UI {

void CopyTransform::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("copyPosition", copyPosition);
    fields.Read("localPosition", localPosition);
    fields.Read("copyLocalScale", copyLocalScale);
    fields.Read("copyRotation", copyRotation);
    fields.Read("localRotation", localRotation);
    fields.Read("copyRectTransformSize", copyRectTransformSize);
    fields.Read("copyRectTransformAnchoring", copyRectTransformAnchoring);
}

// Both rectangle options are on by default, so following a plain transform needs them switched off
// to avoid these reports.
void CopyTransform::Awake() {
    if (!copyRectTransformSize && !copyRectTransformAnchoring) return;
    const Engine::GameObject* copied = copiedTransform.Get();
    if (copied == nullptr || dynamic_cast<const Engine::RectTransform*>(&copied->transform()) == nullptr)
        Engine::PlatformLog::Assert("copiedTransform Must be a RectTransform to copy size or anchor");
    if (dynamic_cast<const Engine::RectTransform*>(&transform()) == nullptr)
        Engine::PlatformLog::Assert("this transform Must be a RectTransform to copy size or anchor");
}

void CopyTransform::Update() {
    const Engine::GameObject* copied = copiedTransform.Get();
    if (copied == nullptr) return;
    const Engine::Transform& from = copied->transform();
    Engine::Transform& to = transform();
    // Local values are relative to each object's own parent, so under different parents the two
    // objects can end up in different places; the world position makes them coincide.
    if (copyPosition) {
        if (localPosition)
            to.SetLocalPosition(from.LocalPosition());
        else
            to.SetPosition(from.Position());
    }
    if (copyRotation) {
        if (localRotation)
            to.SetLocalRotation(from.LocalRotation());
        else
            to.SetRotation(from.Rotation());
    }
    // Scale is copied only in its local form, whatever the parents' scales are.
    if (copyLocalScale) to.SetLocalScale(from.LocalScale());
    const auto* fromRect = dynamic_cast<const Engine::RectTransform*>(&from);
    auto* toRect = dynamic_cast<Engine::RectTransform*>(&to);
    // Position, rotation and scale are already copied by now; size and anchors need rectangles on
    // both sides.
    if (fromRect == nullptr || toRect == nullptr) return;
    if (copyRectTransformSize) toRect->SetSizeDelta(fromRect->SizeDelta());
    if (copyRectTransformAnchoring) {
        toRect->SetAnchorMax(fromRect->AnchorMax());
        toRect->SetAnchorMin(fromRect->AnchorMin());
    }
}

}  // namespace Velmora::UI
