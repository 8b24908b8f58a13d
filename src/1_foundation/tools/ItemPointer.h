#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace Velmora::Tools::Detail {

// Helpers for the generic list and filter code: an element of a sequence may be the item itself,
// a raw pointer, a smart pointer or a reference wrapper; these give a pointer to the item (null
// for a null pointer), so one template serves definitions held in any of these forms.
template <typename T>
struct IsReferenceWrapper : std::false_type {};
template <typename T>
struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};

template <typename E>
auto ItemPointer(const E& _element) {
    if constexpr (std::is_pointer_v<E>) {
        return static_cast<std::add_pointer_t<std::add_const_t<std::remove_pointer_t<E>>>>(_element);
    } else if constexpr (IsReferenceWrapper<E>::value) {
        return static_cast<const typename E::type*>(&_element.get());
    } else if constexpr (requires {
                             _element.get();
                             typename E::element_type;
                         }) {
        return static_cast<const typename E::element_type*>(_element.get());
    } else {
        return &_element;
    }
}

}  // namespace Velmora::Tools::Detail
