#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assettest {

using Bytes = std::vector<std::uint8_t>;

// Committed asset directory of the repository.
std::filesystem::path AssetsDir();

// Whole file; empty when it cannot be read (tests then fail on size first).
Bytes ReadFile(const std::filesystem::path& path);
Bytes ReadAsset(const std::string& name);

std::uint16_t Le16(const Bytes& bytes, std::size_t offset);
std::uint32_t Le32(const Bytes& bytes, std::size_t offset);
std::int32_t LeI32(const Bytes& bytes, std::size_t offset);

}  // namespace assettest
