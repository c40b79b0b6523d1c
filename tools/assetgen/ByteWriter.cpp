/*
 * Builds a byte buffer in little-endian order by splitting each wider value into a lower-half
 * write followed by an upper-half write, and saves a finished buffer to a file in one go.
 */
#include "ByteWriter.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

void ByteWriter::U8(std::uint32_t value) {
    // Only the low 8 bits of value are kept.
    data_.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::U16(std::uint32_t value) {
    U8(value & 0xFF);
    U8((value >> 8) & 0xFF);
}

void ByteWriter::U32(std::uint32_t value) {
    U16(value & 0xFFFF);
    U16((value >> 16) & 0xFFFF);
}

void ByteWriter::I32(std::int32_t value) {
    // The two's-complement bits are written unchanged, so -1 becomes FF FF FF FF.
    U32(static_cast<std::uint32_t>(value));
}

void ByteWriter::Append(const Bytes& bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Zeros(std::size_t count) {
    data_.insert(data_.end(), count, 0);
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or a short write leaves the stream failed, which flush reports, and the file
    // may be left partly written.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
