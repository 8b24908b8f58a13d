#pragma once

#include "1_foundation/definitions/ExpeditionModifierType.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <map>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Expedition {

// A prop of a mini-scene shown only for some of its types.
class SayneteObjectIdentifier : public Engine::ComponentOf<SayneteObjectIdentifier> {
public:
    std::vector<SayneteType> eligibleSayneteTypes;

    SayneteObjectIdentifier() = default;
    SayneteObjectIdentifier(const SayneteObjectIdentifier& _other)
        : ComponentOf(_other), eligibleSayneteTypes(_other.eligibleSayneteTypes) {}

    // Active exactly when the type is one of its own.
    void Init(SayneteType _type);
    void Read(Engine::FieldReader& _fields) override;
    static void Register();
};

// One mini-scene staging an artefact or a predicament. Its animator, when it has one, starts over
// on the trigger "Restart" each time the scene is shown.
class SayneteViz : public Engine::ComponentOf<SayneteViz> {
public:
    std::vector<SayneteType> eligibleSayneteTypes;

    SayneteViz() = default;
    SayneteViz(const SayneteViz& _other)
        : ComponentOf(_other), eligibleSayneteTypes(_other.eligibleSayneteTypes) {}

    const std::vector<SayneteType>& EligibleSayneteTypes() const { return eligibleSayneteTypes; }
    // Shows the props of that type and hides the others.
    void Init(SayneteType _type);
    void Show();
    void Hide();
    int RestartCount() const { return restartCount; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

private:
    int restartCount = 0;
};

// Holds the mini-scenes below it, gathered by type when it starts, and plays the one picked for a
// situation.
class SaynetesController : public Engine::ComponentOf<SaynetesController> {
public:
    SaynetesController() = default;
    SaynetesController(const SaynetesController& _other) : ComponentOf(_other) {}

    // Gathers every mini-scene below, inactive ones included, in hierarchy order, and hides them.
    // Done once, when the controller starts or at its first use.
    void Gather();
    // Picks one mini-scene of the type on the randomizer (one draw when some has the type).
    void InitSaynete(SayneteType _type, Tools::SeededRandomizer& _randomizer);
    void StartCurrentSaynete();
    void StopCurrentSaynete();
    // The length in seconds of the current mini-scene's animation state (layer 0); 0 without one.
    float GetTimeForCurrentSaynete() const;

    SayneteViz* CurrentSaynete() const { return currentSaynete.Get(); }
    SayneteType CurrentSayneteType() const { return sayneteType; }
    std::size_t SayneteCount(SayneteType _type) const;

    static void Register();

protected:
    void Start() override { Gather(); }

private:
    std::map<SayneteType, std::vector<Engine::ObjectHandle<SayneteViz>>> saynetesByType;
    Engine::ObjectHandle<SayneteViz> currentSaynete;
    SayneteType sayneteType = SayneteType::ArtefactCryopod;
    bool gathered = false;
};

// The types of a "eligibleSayneteTypes" field: a list of numbers; reports an unknown one.
void ReadSayneteTypes(Engine::FieldReader& _fields, std::vector<SayneteType>& _types);

}  // namespace Velmora::Expedition
