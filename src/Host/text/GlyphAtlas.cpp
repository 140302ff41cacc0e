/*
 * Packs glyph bitmaps left to right on shelves, each as tall as its tallest glyph, and opens a new
 * shelf below when a row is full. insert() widens the range of dirty rows, while clear() marks the
 * whole image dirty and bumps the generation. A failed insert sets a flag that stays until
 * clear().
 */
#include "Host/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace eng {

namespace {
// Blank texels between glyphs so linear filtering never picks up a neighbour.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(size_t(size) * size_t(size), 0) {}

bool GlyphAtlas::insert(int w, int h, const uint8_t* rows, int pitch, int& x, int& y) {
    if (w + 2 * kPadding > size_ || h + 2 * kPadding > size_) {
        overflowed_ = true;
        return false;
    }
    if (shelfX_ + w + kPadding > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 2 * kPadding > size_) {
        overflowed_ = true;
        return false;
    }
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    for (int r = 0; r < h; ++r) std::memcpy(&pixels_[size_t(y + r) * size_ + x], rows + std::ptrdiff_t(r) * pitch, w);
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    // An empty range cannot just be widened: after markClean() its 0 would stretch the range up to
    // the top row.
    if (dirtyBegin_ == dirtyEnd_) {
        dirtyBegin_ = y;
        dirtyEnd_ = y + h;
    } else {
        dirtyBegin_ = std::min(dirtyBegin_, y);
        dirtyEnd_ = std::max(dirtyEnd_, y + h);
    }
    return true;
}

void GlyphAtlas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyBegin_ = 0;
    dirtyEnd_ = size_;
    overflowed_ = false;
    ++generation_;
}

}  // namespace eng
