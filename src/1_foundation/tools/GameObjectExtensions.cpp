/*
 * Changes activation and layers of scene objects, the layers recursively if asked.
 */
#include "1_foundation/tools/GameObjectExtensions.h"

namespace Velmora::Tools {

void GameObjectExtensions::ESetActiveIfNeeded(Engine::GameObject& _go, bool _active) {
    if (_go.ActiveSelf() != _active) _go.SetActive(_active);
}

void GameObjectExtensions::ESetLayer(Engine::GameObject& _go, int _newLayer, bool _cascading,
                                     LayerMap* _previousLayerMap) {
    // Must come before SetLayer: afterwards the map would record the new layer and the old one
    // would be lost.
    if (_previousLayerMap != nullptr) (*_previousLayerMap)[&_go] = _go.Layer();
    _go.SetLayer(_newLayer);
    if (!_cascading) return;
    for (std::size_t i = 0; i < _go.ChildCount(); ++i)
        ESetLayer(*_go.GetChild(i), _newLayer, true, _previousLayerMap);
}

}  // namespace Velmora::Tools
