#pragma once
// Code 128 bar codes (ISO/IEC 15417): printable ASCII in code set B, runs of four or more
// digits packed in pairs in code set C, checksum and stop pattern added.

#include "platform/report/ReportResult.h"

#include <QString>

#include <vector>

struct Code128 {
    std::vector<int> symbols;  // symbol values: start, data, checksum, stop (106)
    std::vector<int> widths;  // bar, space, bar, … widths in modules, from the start symbol to the stop pattern

    int modules() const;

    // Fails, naming the character, for text outside printable ASCII (Turkish letters included)
    // and for empty text.
    static ReportResult<Code128> encode(const QString& text);
};
