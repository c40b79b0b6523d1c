// The image files of assets/, decoded here on their own: what the game's pictures, cursor and icon
// must look like, independently of how the system decodes them.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/LittleEndian.h"
#include "tests/support/Screen.h"

namespace e2e {

using testsupport::Bytes;
using testsupport::ReadAsset;

// Rows of pixels from the top, as a capture of the screen holds them.
using Picture = testsupport::Capture;

namespace detail {

inline unsigned Read(const Bytes& bytes, std::size_t at, int size) {
    return testsupport::ReadLittleEndian(bytes, at, size);
}

inline int RowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

inline bool Bit(const Bytes& bytes, std::size_t row, int x) {
    return (bytes.at(row + x / 8) >> (7 - x % 8)) & 1;
}

}  // namespace detail

// A .bmp file of 24 or 32 bits a pixel, stored bottom-up.
inline Picture DecodeBmp(const Bytes& file) {
    using detail::Read;
    if (Read(file, 0, 2) != 0x4D42) throw std::runtime_error("not a bitmap file");
    const std::size_t bits = Read(file, 10, 4);
    const int width = static_cast<int>(Read(file, 18, 4));
    const int height = static_cast<int>(Read(file, 22, 4));
    const int bitsPerPixel = static_cast<int>(Read(file, 28, 2));
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || Read(file, 30, 4) != BI_RGB || height <= 0)
        throw std::runtime_error("not a bottom-up 24 or 32 bpp bitmap");
    const int stride = detail::RowBytes(width, bitsPerPixel);
    const int pixelBytes = bitsPerPixel / 8;
    Picture picture{.width = width, .height = height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = bits + static_cast<std::size_t>(height - 1 - y) * stride + x * pixelBytes;
            picture.pixels.push_back(RGB(Read(file, at + 2, 1), Read(file, at + 1, 1), Read(file, at, 1)));
        }
    return picture;
}

// The sixteen colours of 4 bpp pictures, in the order Windows stores them: grey before silver.
inline constexpr std::array<COLORREF, 16> kStandardPalette{
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

// A 4 bpp icon image as an .ico holds it: header, palette, colour bits, then the AND mask.
struct IconImage {
    Picture colours;
    std::vector<bool> transparent;

    // What drawing the icon over a plain background leaves there.
    Picture Over(COLORREF background) const {
        Picture drawn = colours;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
            if (transparent[i]) drawn.pixels[i] ^= background;
        return drawn;
    }
};

inline IconImage DecodeIconImage(const Bytes& file, std::size_t offset) {
    using detail::Read;
    const int width = static_cast<int>(Read(file, offset + 4, 4));
    const int height = static_cast<int>(Read(file, offset + 8, 4)) / 2;  // colour and mask
    if (Read(file, offset + 14, 2) != 4) throw std::runtime_error("not a 16-colour icon image");
    const std::size_t colourBits = offset + Read(file, offset, 4) + 16 * 4;
    const std::size_t maskBits = colourBits + static_cast<std::size_t>(detail::RowBytes(width, 4)) * height;
    IconImage image{.colours = {.width = width, .height = height}};
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const unsigned pair = Read(file, colourBits + row * detail::RowBytes(width, 4) + x / 2, 1);
            image.colours.pixels.push_back(kStandardPalette[x % 2 == 0 ? pair >> 4 : pair & 15]);
            image.transparent.push_back(detail::Bit(file, maskBits + row * detail::RowBytes(width, 1), x));
        }
    }
    return image;
}

// A monochrome 32 x 32 cursor file: its hot spot and its masks, each 32 rows of 4 bytes from the top.
struct CursorImage {
    POINT hotSpot{};
    Bytes andMask;
    Bytes xorMask;
};

inline CursorImage DecodeCursor(const Bytes& file) {
    using detail::Read;
    if (Read(file, 2, 2) != 2 || Read(file, 4, 2) != 1)
        throw std::runtime_error("not a one-image cursor file");
    const std::size_t header = Read(file, 18, 4);
    if (Read(file, header + 4, 4) != 32 || Read(file, header + 14, 2) != 1)
        throw std::runtime_error("not a 32 x 32 monochrome cursor");
    const std::size_t xorBits = header + Read(file, header, 4) + 2 * 4;
    const std::size_t andBits = xorBits + 32 * 4;
    CursorImage cursor{
        .hotSpot = {static_cast<LONG>(Read(file, 10, 2)), static_cast<LONG>(Read(file, 12, 2))}};
    for (int y = 0; y < 32; ++y)
        for (int i = 0; i < 4; ++i) {
            const std::size_t at = static_cast<std::size_t>(31 - y) * 4 + i;
            cursor.xorMask.push_back(static_cast<unsigned char>(Read(file, xorBits + at, 1)));
            cursor.andMask.push_back(static_cast<unsigned char>(Read(file, andBits + at, 1)));
        }
    return cursor;
}

}  // namespace e2e
