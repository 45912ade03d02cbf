#pragma once
// The texts of every key in the four languages, one row per key, so that no
// language can lack a key that another one has.

#include <cstddef>

namespace vorn::texts {

struct TextRow {
    const char* key; // property name in LangSetting
    const char* english;
    const char* chinese;
    const char* japanese;
    const char* korean;
};

extern const TextRow textRows[];
extern const std::size_t textRowCount;

} // namespace vorn::texts
