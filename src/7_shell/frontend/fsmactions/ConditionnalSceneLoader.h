#pragma once

#include "7_shell/frontend/fsmactions/SceneLoader.h"

#include <vector>

namespace Velmora::FrontEnd {

// "ConditionnalSceneLoader": a SceneLoader that first loads, on entering, the scenes of
// `scenesToLoadUponEnter` when the stored settings hold `conditionnalKey` (whatever its value),
// else those of `alternativeScenesToLoadUponEnter`, in list order; then it loads its own single
// scene and finishes as a SceneLoader does. Leaving is a SceneLoader's.
class ConditionnalSceneLoader : public SceneLoader {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;

    std::vector<SceneName> scenesToLoadUponEnter;
    std::vector<SceneName> alternativeScenesToLoadUponEnter;
    std::string conditionnalKey;

    static void Register();

private:
    static bool ReadScenes(const Engine::Json& _fields, std::string_view _key, std::vector<SceneName>& _out,
                           std::string& _error);
};

}  // namespace Velmora::FrontEnd
