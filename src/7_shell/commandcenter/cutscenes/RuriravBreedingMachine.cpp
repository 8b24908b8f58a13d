/*
 * Lights three colour replacements according to whether their pods are on. Start turns the child
 * paths into links and applies the dimming once, to the machine's own glow and sprite and to the
 * pods. Update then sets the intensity of each replacement from the state of its pod.
 */
#include "7_shell/commandcenter/cutscenes/RuriravBreedingMachine.h"

#include "7_shell/commandcenter/cutscenes/PropFields.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingPod.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "5_kit/rendering/ObjectGlowDimmer.h"

namespace Velmora::Cutscenes {

void RuriravBreedingMachine::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("leftPod", leftPod);
    _fields.Read("centerPod", centerPod);
    _fields.Read("rightPod", rightPod);
    _fields.Read("leftPodColorReplacement", leftPodColorReplacement);
    _fields.Read("centerPodColorReplacement", centerPodColorReplacement);
    _fields.Read("rightPodColorReplacement", rightPodColorReplacement);
    _fields.Read("darken", darken);
}

void RuriravBreedingMachine::Start() {
    const std::string* pods[] = {&leftPod, &centerPod, &rightPod};
    const std::string* replacements[] = {&leftPodColorReplacement, &centerPodColorReplacement,
                                         &rightPodColorReplacement};
    for (std::size_t i = 0; i < links.size(); ++i) {
        links[i].pod = PropFields::FindPart<RuriravBreedingPod>(gameObject(), *pods[i]);
        links[i].colorReplacement = {};
        // An empty path would find the machine's own object, so it is tested first and the link
        // stays empty.
        if (!replacements[i]->empty()) {
            if (Engine::GameObject* part = Engine::FindByChildPath(gameObject(), *replacements[i]))
                links[i].colorReplacement = PropIntensity::ForColorReplacement(*part);
        }
    }
    if (darken <= 0.0f) return;
    if (auto* dimmer = gameObject().GetComponent<Rendering::ObjectGlowDimmer>()) dimmer->Dim(darken);
    if (auto* sprite = gameObject().GetComponent<Engine::SpriteRenderer>()) {
        const Engine::Color color = sprite->color;
        const float keep = 1.0f - darken;
        // With `darken` at 0.25 a channel of 0.8 becomes 0.6. Alpha is kept, so the sprite gets
        // darker but not more transparent. The result replaces the colour, so running this twice
        // would darken it twice.
        sprite->color = {color.r * keep, color.g * keep, color.b * keep, color.a};
    }
    for (const PodLink& link : links) {
        if (RuriravBreedingPod* pod = link.pod.Get()) pod->Darken(darken);
    }
}

void RuriravBreedingMachine::Update() {
    for (const PodLink& link : links) {
        const RuriravBreedingPod* pod = link.pod.Get();
        // Asked again on each update, so the glow follows what the pod reports at that moment.
        // With `darken` at 0.25 a pod that is on gives 0.75; one that is off or was not found
        // gives 0.
        link.colorReplacement.Set(pod != nullptr && pod->IsOn() ? 1.0f - darken : 0.0f);
    }
}

}  // namespace Velmora::Cutscenes
