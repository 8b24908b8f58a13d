#pragma once

namespace Velmora::Fight {

// A fight view that follows one model object while it is attached (the boss power, the
// reinforcement manager, the environment hazard): attaching null detaches it. The builder also
// switches it on and off with the fight, and asks whether its content shows, for the gamepad's
// order of HUD elements.
template <class TModel>
class IFightAttachedViz {
public:
    virtual ~IFightAttachedViz() = default;

    virtual void AttachTo(TModel* _model) = 0;
    virtual void SetActive(bool _active) = 0;
    virtual bool ContentActive() const = 0;
};

}  // namespace Velmora::Fight
