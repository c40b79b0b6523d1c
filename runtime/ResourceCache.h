// The pictures, cursors and icons of the executable's resources, each loaded once on first use
// and shared by every control that shows it; freed with the cache.
#pragma once

#include <map>

struct HBITMAP__;
struct HICON__;

namespace runtime {

class ResourceCache {
  public:
    ResourceCache() = default;
    ~ResourceCache();
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    HBITMAP__* Bitmap(int id);
    HICON__* Cursor(int id);
    HICON__* Icon(int id, int size);

  private:
    std::map<int, HBITMAP__*> bitmaps_;
    std::map<int, HICON__*> cursors_;
    std::map<std::pair<int, int>, HICON__*> icons_;
};

}  // namespace runtime
