#pragma once
// The invoice's view types as text, one row per type: its name, the element names viewed as
// it, and its children in schema order. A child "N" is the text element "cbc:N", "N[]" a
// repeated one, "N -> Y" the single aggregate N viewed as type Y, "N[] -> Y" a repeated one.

#include <cstddef>

namespace ubl {

struct UblTypeRow {
    const char* Name;
    const char* ElementNames;  // ", " between names
    const char* Children;  // "; " between children
};

extern const UblTypeRow UblTypeRows[];
extern const size_t UblTypeRowCount;

}  // namespace ubl
