/*
 * Reads asset files whole and decodes little-endian integers from their bytes for the asset tests.
 */
#include "AssetFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assettest {

std::filesystem::path AssetsDir() {
    return LUMAVIK_ASSETS_DIR;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes ReadAsset(const std::string& name) {
    return ReadFile(AssetsDir() / name);
}

std::uint16_t Le16(const Bytes& bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) throw std::out_of_range("read past end of file");
    // The bytes are promoted to int before the shift, so the high byte survives; for example,
    // bytes 0x36, 0x84 give 0x8436.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t Le32(const Bytes& bytes, std::size_t offset) {
    // It is built from two 16-bit reads, so the bounds check in Le16 also guards the third and
    // fourth bytes.
    return Le16(bytes, offset) | static_cast<std::uint32_t>(Le16(bytes, offset + 2)) << 16;
}

std::int32_t LeI32(const Bytes& bytes, std::size_t offset) {
    // The bits are taken as two's complement: 0xFFFFFFFF gives -1.
    return static_cast<std::int32_t>(Le32(bytes, offset));
}

}  // namespace assettest
