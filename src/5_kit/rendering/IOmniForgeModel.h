#pragma once

namespace Velmora::Rendering {

// The forge model the stellar scene shows at a forge's point, as the forge panel plays it: it
// opens, shows an upgrade and turns empty. The scene's model makes itself the current one while
// it lives; there is none outside a forge's point.
class IOmniForgeModel {
public:
    virtual ~IOmniForgeModel() = default;

    virtual void OpenForge() = 0;
    virtual void PerformUpgradeAnimation() = 0;
    virtual void MakeEmpty() = 0;

    // The model shown now, or null.
    static IOmniForgeModel* Current() { return Slot(); }
    static void SetCurrent(IOmniForgeModel* _model) { Slot() = _model; }

private:
    static IOmniForgeModel*& Slot() {
        static IOmniForgeModel* model = nullptr;
        return model;
    }
};

}  // namespace Velmora::Rendering
