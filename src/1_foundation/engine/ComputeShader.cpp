/*
 * Runs compute kernels as ordinary functions, called directly from Dispatch, and keeps the shaders
 * in a process-wide registry. Kernels are addressed by their index in the shader; textures are
 * bound per kernel, integers per shader. Callers add kernels, bind arguments, then dispatch. A
 * completed dispatch drops the texture pointers, so textures must be bound again before the next
 * one.
 */
#include "1_foundation/engine/ComputeShader.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Engine {

Image* ComputeKernelArguments::Texture(std::string_view name) const {
    for (const NamedTexture& t : textures) {
        if (t.name == name) return t.image;
    }
    return nullptr;
}

int ComputeKernelArguments::Int(std::string_view name, int fallback) const {
    // Dispatch attaches the list; until then the fallback answers.
    if (ints == nullptr) return fallback;
    for (const NamedInt& i : *ints) {
        if (i.name == name) return i.value;
    }
    return fallback;
}

int ComputeShader::AddKernel(std::string kernelName, ComputeThreadGroupSize size,
                             ComputeKernelFunction function) {
    // Adding a known name again swaps its size and function in place, so indices callers hold stay
    // valid and bound textures are kept.
    const int existing = FindKernel(kernelName);
    if (existing >= 0) {
        Kernel& kernel = kernels_[static_cast<std::size_t>(existing)];
        kernel.size = size;
        kernel.function = std::move(function);
        return existing;
    }
    kernels_.push_back({std::move(kernelName), size, std::move(function), {}});
    return static_cast<int>(kernels_.size()) - 1;
}

int ComputeShader::FindKernel(std::string_view kernelName) const {
    for (std::size_t i = 0; i < kernels_.size(); ++i) {
        if (kernels_[i].name == kernelName) return static_cast<int>(i);
    }
    return -1;
}

ComputeThreadGroupSize ComputeShader::GetKernelThreadGroupSizes(int kernel) const {
    if (kernel < 0 || kernel >= static_cast<int>(kernels_.size())) return {0, 0, 0};
    return kernels_[static_cast<std::size_t>(kernel)].size;
}

void ComputeShader::SetTexture(int kernel, std::string_view name, Image& texture) {
    if (kernel < 0 || kernel >= static_cast<int>(kernels_.size())) {
        PlatformLog::Assert("Compute shader " + name_ + " has no kernel " + std::to_string(kernel));
        return;
    }
    auto& textures = kernels_[static_cast<std::size_t>(kernel)].arguments.textures;
    for (ComputeKernelArguments::NamedTexture& t : textures) {
        if (t.name == name) {
            t.image = &texture;
            return;
        }
    }
    // Only the pointer is stored: the image must live until the dispatch that uses it.
    textures.push_back({std::string(name), &texture});
}

void ComputeShader::SetInt(std::string_view name, int value) {
    for (ComputeKernelArguments::NamedInt& i : ints_) {
        if (i.name == name) {
            i.value = value;
            return;
        }
    }
    ints_.push_back({std::string(name), value});
}

bool ComputeShader::Dispatch(int kernel, std::uint32_t groupsX, std::uint32_t groupsY,
                             std::uint32_t groupsZ) {
    // A refused dispatch returns before the textures are released, so their bindings stay.
    if (!ComputeShaders::Supported()) {
        PlatformLog::Assert("Compute kernels are not supported: " + name_ + " was not dispatched");
        return false;
    }
    if (kernel < 0 || kernel >= static_cast<int>(kernels_.size())) {
        PlatformLog::Assert("Compute shader " + name_ + " has no kernel " + std::to_string(kernel));
        return false;
    }
    Kernel& k = kernels_[static_cast<std::size_t>(kernel)];
    if (!k.function) return false;
    k.arguments.ints = &ints_;
    // The function runs once per group, x fastest: 2 by 2 by 1 groups give (0,0,0), (1,0,0),
    // (0,1,0), (1,1,0). A zero count on any axis runs nothing and still returns true.
    for (std::uint32_t z = 0; z < groupsZ; ++z) {
        for (std::uint32_t y = 0; y < groupsY; ++y) {
            for (std::uint32_t x = 0; x < groupsX; ++x) k.function(k.arguments, x, y, z, k.size);
        }
    }
    // The textures are the caller's: none is kept past the dispatch.
    for (ComputeKernelArguments::NamedTexture& t : k.arguments.textures) t.image = nullptr;
    return true;
}

ComputeShaders::Registry& ComputeShaders::Data() {
    static Registry registry;
    return registry;
}

bool ComputeShaders::Supported() {
    return Data().supported;
}

void ComputeShaders::SetSupported(bool supported) {
    Data().supported = supported;
}

ComputeShader& ComputeShaders::Register(std::string_view shaderName) {
    if (ComputeShader* existing = Find(shaderName)) return *existing;
    // Each shader has its own allocation, so the returned reference survives growth of the list.
    return *Data().shaders.emplace_back(std::make_unique<ComputeShader>(std::string(shaderName)));
}

ComputeShader* ComputeShaders::Find(std::string_view shaderName) {
    for (const auto& shader : Data().shaders) {
        if (shader->Name() == shaderName) return shader.get();
    }
    return nullptr;
}

void ComputeShaders::Reset() {
    Data().supported = true;
    // This destroys the shaders, so references from Register and pointers from Find dangle from
    // here on.
    Data().shaders.clear();
}

}  // namespace Velmora::Engine
