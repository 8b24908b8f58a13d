#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Tools::MultichannelPacker {

// A content-tool data asset describing how the textures of several channels pack into atlases.
// Nothing in the game reads it.
struct MultichannelPackerDescriptor {
    static constexpr const char* REFERENCE_CHANNEL_NAME = "Reference";

    struct Channel {
        std::string name;
        std::vector<std::string> textures;  // resource paths

        template <class V>
        void Visit(V& _v) {
            _v("name", name);
            _v("textures", textures);
        }
    };
    enum class FilterMode : std::int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
    enum class WrapMode : std::int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

    Channel referenceChannel{REFERENCE_CHANNEL_NAME, {}};
    std::vector<Channel> additionalChannels;
    std::vector<std::string> atlasTextures;
    std::vector<std::string> atlasSprites;
    int maxAtlasWidth = 2048;
    int maxAtlasHeight = 2048;
    float atlasPixelsPerUnit = 100.0f;
    FilterMode atlasFilterMode = FilterMode::Bilinear;
    WrapMode atlasWrapMode = WrapMode::Clamp;
    bool atlasMipmap = false;

    // Called whenever the asset is edited: the reference channel keeps its name.
    void OnValidate() { referenceChannel.name = REFERENCE_CHANNEL_NAME; }

    template <class V>
    void Visit(V& _v) {
        _v("referenceChannel", referenceChannel);
        _v("additionalChannels", additionalChannels);
        _v("atlasTextures", atlasTextures);
        _v("atlasSprites", atlasSprites);
        _v("maxAtlasWidth", maxAtlasWidth);
        _v("maxAtlasHeight", maxAtlasHeight);
        _v("atlasPixelsPerUnit", atlasPixelsPerUnit);
        _v("atlasFilterMode", atlasFilterMode);
        _v("atlasWrapMode", atlasWrapMode);
        _v("atlasMipmap", atlasMipmap);
    }
};

}  // namespace Velmora::Tools::MultichannelPacker
