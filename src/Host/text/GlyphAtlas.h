// One grey-scale image that holds every rasterised glyph and icon, packed in shelves. The renderer uploads the rows
// that changed; when it fills up it is emptied and refilled from the next frame on.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024);

    int size() const { return size_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Reserves a w x h area and copies `rows` (pitch bytes apart) into it. False when there is no room left.
    bool insert(int w, int h, const uint8_t* rows, int pitch, int& x, int& y);
    void clear();

    // Rows [dirtyBegin, dirtyEnd) changed since the last markClean().
    int dirtyBegin() const { return dirtyBegin_; }
    int dirtyEnd() const { return dirtyEnd_; }
    void markClean() { dirtyBegin_ = dirtyEnd_ = 0; }
    // Bumped on clear(): every glyph placed before is gone.
    uint64_t generation() const { return generation_; }
    bool overflowed() const { return overflowed_; }

private:
    int size_;
    std::vector<uint8_t> pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
    uint64_t generation_ = 0;
    bool overflowed_ = false;
};

}  // namespace eng
