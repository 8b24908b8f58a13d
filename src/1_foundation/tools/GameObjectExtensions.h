#pragma once

#include "1_foundation/engine/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Velmora::Tools {

// Helpers on scene objects: activation without needless events, layers over whole sub-trees,
// single components.
class GameObjectExtensions {
public:
    // Object → the layer it had before a layer change, so a caller can put the layers back. Kept
    // flat, in the order the objects were first moved: clearing keeps the room, so a caller that
    // moves and restores the same objects every frame allocates nothing once it has grown.
    class LayerMap {
    public:
        using Entry = std::pair<Engine::GameObject*, int>;

        // The entry of `_object`, added with layer 0 when missing.
        int& operator[](Engine::GameObject* _object) {
            for (Entry& e : entries) {
                if (e.first == _object) return e.second;
            }
            return entries.emplace_back(_object, 0).second;
        }
        // The layer recorded for `_object`, or nothing.
        std::optional<int> Find(const Engine::GameObject* _object) const {
            for (const Entry& e : entries) {
                if (e.first == _object) return e.second;
            }
            return std::nullopt;
        }
        bool contains(Engine::GameObject* _object) const {
            return std::any_of(entries.begin(), entries.end(),
                               [_object](const Entry& e) { return e.first == _object; });
        }
        std::size_t size() const { return entries.size(); }
        bool empty() const { return entries.empty(); }
        void clear() { entries.clear(); }
        void reserve(std::size_t _count) { entries.reserve(_count); }
        std::size_t capacity() const { return entries.capacity(); }
        std::vector<Entry>::iterator begin() { return entries.begin(); }
        std::vector<Entry>::iterator end() { return entries.end(); }
        std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
        std::vector<Entry>::const_iterator end() const { return entries.end(); }

    private:
        std::vector<Entry> entries;
    };

    // Changes the object's own active flag only when it differs, so a no-op fires no events.
    static void ESetActiveIfNeeded(Engine::GameObject& _go, bool _active);

    // Records the current layer in `_previousLayerMap` (when given, overwriting an earlier entry),
    // sets the layer, and repeats for every child, depth first, when `_cascading`.
    static void ESetLayer(Engine::GameObject& _go, int _newLayer, bool _cascading,
                          LayerMap* _previousLayerMap = nullptr);

    // As ESetLayer, but an object listed in `_toIgnore` is skipped with its whole sub-tree, and an
    // object that carries a component of one of the kinds Ts keeps its layer (its children are
    // still visited).
    template <typename... Ts>
    static void ESetLayerBut(Engine::GameObject& _go, int _newLayer, bool _cascading,
                             std::span<Engine::GameObject* const> _toIgnore = {},
                             LayerMap* _previousLayerMap = nullptr) {
        static_assert(sizeof...(Ts) > 0, "name the component kinds whose objects keep their layer");
        if (std::find(_toIgnore.begin(), _toIgnore.end(), &_go) != _toIgnore.end()) return;
        if (!((_go.GetComponent<Ts>() != nullptr) || ...)) {
            if (_previousLayerMap != nullptr) (*_previousLayerMap)[&_go] = _go.Layer();
            _go.SetLayer(_newLayer);
        }
        if (!_cascading) return;
        for (std::size_t i = 0; i < _go.ChildCount(); ++i)
            ESetLayerBut<Ts...>(*_go.GetChild(i), _newLayer, true, _toIgnore, _previousLayerMap);
    }

    // The object's component of kind T, or a new one added to it.
    template <typename T>
    static T& EAddSingleComponent(Engine::GameObject& _go) {
        if (T* existing = _go.GetComponent<T>()) return *existing;
        return _go.AddComponent<T>();
    }

    // Destroys, at the end of the frame, every component of kind T on the object but the first in
    // its component order; with `_cascading` on every descendant too.
    template <typename T>
    static void ECleanupDuplicatedComponents(Engine::GameObject& _go, bool _cascading = false) {
        std::vector<T*> found;
        _go.GetComponents<T>(found);
        for (std::size_t i = 1; i < found.size(); ++i) Engine::EngineObject::Destroy(*found[i]);
        if (!_cascading) return;
        for (std::size_t i = 0; i < _go.ChildCount(); ++i)
            ECleanupDuplicatedComponents<T>(*_go.GetChild(i), true);
    }
};

}  // namespace Velmora::Tools
