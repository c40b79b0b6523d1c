#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

// Appends little-endian fields, the byte order of every Windows file format written here.
class ByteWriter {
  public:
    void U8(std::uint32_t value);
    void U16(std::uint32_t value);
    void U32(std::uint32_t value);
    void I32(std::int32_t value);
    void Append(const Bytes& bytes);
    void Zeros(std::size_t count);

    const Bytes& Data() const { return data_; }
    std::size_t Size() const { return data_.size(); }

  private:
    Bytes data_;
};

// Throws std::runtime_error when the file cannot be written completely.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace assetgen
