#pragma once

#include <functional>

namespace Velmora::Dialogs {
class DialogDefinition;
}

namespace Velmora::Fight {

// What a dying battleship's top view asks of the screen that plays dialogs: the (cloned)
// definition of the dialog running now, or none. The command centre registers its source; without
// one no dialog is running. Process-wide; Reset() is for tests.
class RunningDialogProbe {
public:
    using Source = std::function<const Dialogs::DialogDefinition*()>;

    static void Set(Source _source) { Slot() = std::move(_source); }
    static void Reset() { Slot() = nullptr; }
    static const Dialogs::DialogDefinition* Current() { return Slot() ? Slot()() : nullptr; }

private:
    static Source& Slot() {
        static Source source;
        return source;
    }
};

}  // namespace Velmora::Fight
