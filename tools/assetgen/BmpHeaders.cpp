/*
 * Writes the 14-byte file header and the 40-byte info header of an uncompressed .bmp through a
 * ByteWriter, and computes padded row sizes.
 */
#include "BmpHeaders.h"

namespace assetgen {

std::uint32_t RowStride(std::int32_t width, std::uint16_t bitCount) {
    const std::uint32_t bits = static_cast<std::uint32_t>(width) * bitCount;
    // Bits are rounded up to a whole 32-bit word: width 550 at 24 bits is 13200 bits, giving 413
    // words, or 1652 bytes.
    return (bits + 31) / 32 * 4;
}

void WriteFileHeader(ByteWriter& out, std::uint32_t imageSize) {
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    out.U8('B');
    out.U8('M');
    // The file size is the 54 header bytes plus the pixel data.
    out.U32(offset + imageSize);
    out.U16(0);
    out.U16(0);
    out.U32(offset);
}

void WriteInfoHeader(ByteWriter& out, const InfoHeader& header) {
    out.U32(kInfoHeaderSize);
    out.I32(header.width);
    out.I32(header.height);
    out.U16(1);
    out.U16(header.bitCount);
    // Compression 0 is BI_RGB, and the two trailing zeros are the colour counts.
    out.U32(0);
    out.U32(header.imageSize);
    out.I32(header.pixelsPerMetre);
    out.I32(header.pixelsPerMetre);
    out.U32(0);
    out.U32(0);
}

}  // namespace assetgen
