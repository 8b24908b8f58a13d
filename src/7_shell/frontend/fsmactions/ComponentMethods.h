#pragma once

#include "1_foundation/engine/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::FrontEnd {

// The methods graphs may call on a behaviour, by the behaviour's and the method's names: each
// screen registers the operations its graph calls. A call finds the behaviour on the object it is
// given and reports when there is none.
class ComponentMethods {
public:
    using Method = std::function<bool(Engine::GameObject&)>;

    static void Register(std::string_view _behaviour, std::string_view _method, Method _call);
    template <typename T>
    static void Register(std::string_view _behaviour, std::string_view _method, void (T::*_member)()) {
        Register(_behaviour, _method, [_member](Engine::GameObject& _object) {
            T* component = _object.GetComponent<T>();
            if (component == nullptr) return false;
            (component->*_member)();
            return true;
        });
    }
    static bool Has(std::string_view _behaviour, std::string_view _method);
    // Calls it on `_object`; false (reported) when the method is unknown or the behaviour absent.
    static bool Call(std::string_view _behaviour, std::string_view _method, Engine::GameObject& _object);
    static void Reset();
};

}  // namespace Velmora::FrontEnd
