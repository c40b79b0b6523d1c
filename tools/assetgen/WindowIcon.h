#pragma once

#include "ByteWriter.h"

namespace assetgen {

// One 16-colour icon image (BITMAPINFOHEADER, palette, colour bits, AND mask) of size 32 or 16.
Bytes MakeIconImage(int size);

// .ico holding the 32x32 and 16x16 images.
Bytes MakeIconFile();

// Icon group directory for the executable's resources, naming the images by resource id.
Bytes MakeIconGroup();

}  // namespace assetgen
