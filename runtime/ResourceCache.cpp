/*
 * Loads bitmaps, cursors and icons from the executable on first request, keyed by id (icons by id
 * and size), and keeps each handle until the cache is destroyed. Destruction frees each stored
 * handle with the function for its kind. A load failure ends the program with an internal-fault
 * report naming the id.
 */
#include "ResourceCache.h"

#include <windows.h>

#include <string>

#include "Program.h"

namespace runtime {
namespace {

HANDLE LoadOrReport(int id, UINT type, int size, UINT flags) {
    // A size of 0 asks LoadImage for the resource's own dimensions; icons pass the same size for
    // width and height.
    HANDLE image = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), type, size, size, flags);
    if (image == nullptr) ReportInternalFault(L"资源 " + std::to_wstring(id) + L" 无法加载");
    return image;
}

}  // namespace

ResourceCache::~ResourceCache() {
    for (auto& [id, bitmap] : bitmaps_) DeleteObject(bitmap);
    for (auto& [id, cursor] : cursors_) DestroyCursor(cursor);
    for (auto& [key, icon] : icons_) DestroyIcon(icon);
}

HBITMAP ResourceCache::Bitmap(int id) {
    // operator[] inserts a null slot for a new id, so null means not yet loaded, and the slot is
    // filled in place.
    auto& slot = bitmaps_[id];
    // A DIB section keeps the stored pixels exactly, whatever the display's depth.
    if (slot == nullptr) slot = static_cast<HBITMAP>(LoadOrReport(id, IMAGE_BITMAP, 0, LR_CREATEDIBSECTION));
    return slot;
}

HCURSOR ResourceCache::Cursor(int id) {
    auto& slot = cursors_[id];
    if (slot == nullptr) slot = static_cast<HCURSOR>(LoadOrReport(id, IMAGE_CURSOR, 0, 0));
    return slot;
}

HICON ResourceCache::Icon(int id, int size) {
    auto& slot = icons_[{id, size}];
    if (slot == nullptr) slot = static_cast<HICON>(LoadOrReport(id, IMAGE_ICON, size, 0));
    return slot;
}

}  // namespace runtime
