#include "Engine/graphics/DrawList.h"

namespace eng {

float ApproximateMetrics::width(std::string_view text, float size, bool bold) const {
    size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;  // count code points, not bytes
    return float(chars) * size * (bold ? 0.6f : 0.55f);
}

}  // namespace eng
