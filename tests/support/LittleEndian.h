// Numbers in a file's bytes, lowest byte first. A read past the end throws, so that a short file
// fails its test rather than the test program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace testsupport {

using ByteSpan = std::span<const unsigned char>;

inline std::uint32_t ReadLittleEndian(ByteSpan bytes, std::size_t at, int size) {
    if (at + size > bytes.size()) throw std::out_of_range("past the end of the data");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

inline std::uint16_t Le16(ByteSpan bytes, std::size_t at) {
    return static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
}

inline std::uint32_t Le32(ByteSpan bytes, std::size_t at) {
    return ReadLittleEndian(bytes, at, 4);
}

}  // namespace testsupport
