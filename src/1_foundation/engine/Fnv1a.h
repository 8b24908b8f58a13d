#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora::Engine {

// 32-bit FNV-1a: a hash of bytes that is the same on every machine and in every run, for names
// turned into ids, colours and seeds. Bytes are added in order; a 32-bit value adds its four bytes,
// the lowest first.
class Fnv1a {
public:
    void Add(std::uint8_t _byte) { hash = (hash ^ _byte) * kPrime; }
    void Add(std::string_view _text) {
        for (const char c : _text) Add(static_cast<std::uint8_t>(c));
    }
    void AddWord(std::uint32_t _value) {
        for (int shift = 0; shift < 32; shift += 8) Add(static_cast<std::uint8_t>(_value >> shift));
    }
    std::uint32_t Value() const { return hash; }

    static std::uint32_t Of(std::string_view _text) {
        Fnv1a hasher;
        hasher.Add(_text);
        return hasher.Value();
    }

private:
    static constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = 2166136261u;
};

}  // namespace Velmora::Engine
