#pragma once

#include <cstdint>

#include "ByteWriter.h"

namespace assetgen {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

struct InfoHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: bottom row stored first
    std::uint16_t bitCount = 0;
    std::uint32_t imageSize = 0;
    std::int32_t pixelsPerMetre = 0;
};

// Bytes per stored row: rows are padded to whole DWORDs.
std::uint32_t RowStride(std::int32_t width, std::uint16_t bitCount);

// "BM" header of a .bmp file whose pixels follow the info header directly (no colour table).
void WriteFileHeader(ByteWriter& out, std::uint32_t imageSize);

// BITMAPINFOHEADER, uncompressed, no colour-table counts.
void WriteInfoHeader(ByteWriter& out, const InfoHeader& header);

}  // namespace assetgen
