#pragma once

#include "1_foundation/engine/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The engine's compute facility: kernels written in C++, registered by name on a named compute
// shader, run on the CPU on the main thread over textures and integer parameters, by thread
// groups as a GPU would run them. A kernel declares its thread-group size and is called once per
// group with the group's index; it walks the group's threads itself (x fastest).
struct ComputeThreadGroupSize {
    std::uint32_t x = 1;
    std::uint32_t y = 1;
    std::uint32_t z = 1;
};

// What a kernel reads in a dispatch: the textures set on it and the shader's integers.
class ComputeKernelArguments {
public:
    // The texture set under that name, or nothing.
    Image* Texture(std::string_view name) const;
    // The integer set under that name, or the fallback.
    int Int(std::string_view name, int fallback = 0) const;

private:
    friend class ComputeShader;
    struct NamedTexture {
        std::string name;
        Image* image = nullptr;
    };
    struct NamedInt {
        std::string name;
        int value = 0;
    };
    std::vector<NamedTexture> textures;
    const std::vector<NamedInt>* ints = nullptr;
};

using ComputeKernelFunction =
    std::function<void(const ComputeKernelArguments& arguments, std::uint32_t groupX, std::uint32_t groupY,
                       std::uint32_t groupZ, ComputeThreadGroupSize size)>;

// A compute shader: named kernels, their textures, and integer values shared by its kernels.
// Setting the same names frame after frame allocates nothing.
class ComputeShader {
public:
    explicit ComputeShader(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Adds (or replaces) a kernel; returns its index.
    int AddKernel(std::string kernelName, ComputeThreadGroupSize size, ComputeKernelFunction function);
    // The kernel's index, or -1 when the shader has none of that name.
    int FindKernel(std::string_view kernelName) const;
    bool HasKernel(std::string_view kernelName) const { return FindKernel(kernelName) >= 0; }
    // The kernel's thread-group size; (0, 0, 0) for an unknown kernel.
    ComputeThreadGroupSize GetKernelThreadGroupSizes(int kernel) const;

    // The texture a kernel reads and writes under `name`; it must outlive the dispatch.
    void SetTexture(int kernel, std::string_view name, Image& texture);
    void SetInt(std::string_view name, int value);

    // Runs the kernel over groupsX × groupsY × groupsZ thread groups, now. False (and an
    // assertion) for an unknown kernel or while compute is not supported; no groups do nothing.
    bool Dispatch(int kernel, std::uint32_t groupsX, std::uint32_t groupsY, std::uint32_t groupsZ);

private:
    struct Kernel {
        std::string name;
        ComputeThreadGroupSize size;
        ComputeKernelFunction function;
        ComputeKernelArguments arguments;
    };
    std::string name_;
    std::vector<Kernel> kernels_;
    std::vector<ComputeKernelArguments::NamedInt> ints_;
};

// The process's compute shaders by name, and whether compute runs at all. Process-wide, main
// thread; Reset() is for tests.
class ComputeShaders {
public:
    // Whether kernels can run: on the CPU they always can, unless switched off (tests).
    static bool Supported();
    static void SetSupported(bool supported);

    // The shader of that name, made empty on first use.
    static ComputeShader& Register(std::string_view shaderName);
    // The shader of that name, or nothing.
    static ComputeShader* Find(std::string_view shaderName);
    static void Reset();

private:
    struct Registry {
        bool supported = true;
        std::vector<std::unique_ptr<ComputeShader>> shaders;
    };
    static Registry& Data();
};

}  // namespace Velmora::Engine
