#include "Host/text/Utf8.h"

namespace eng {

namespace {

struct Lead {
    unsigned char mask, value;
    int extra;
    char32_t minimum;  // shorter forms of the same value are refused
};

constexpr Lead kLeads[] = {
    {0x80, 0x00, 0, 0},
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

}  // namespace

char32_t nextCodepoint(std::string_view text, size_t& i) {
    auto first = static_cast<unsigned char>(text[i++]);
    for (const Lead& lead : kLeads) {
        if ((first & lead.mask) != lead.value) continue;
        char32_t cp = first & static_cast<unsigned char>(~lead.mask);
        for (int k = 0; k < lead.extra; ++k) {
            if (i >= text.size()) return kReplacement;
            auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80) return kReplacement;  // leave the stray byte to start the next code point
            cp = (cp << 6) | (next & 0x3F);
            ++i;
        }
        if (cp < lead.minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
        return cp;
    }
    return kReplacement;  // a continuation byte or an invalid lead
}

}  // namespace eng
