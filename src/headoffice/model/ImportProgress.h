#pragma once
// The progress line of a listing or import step: "        VERİ DURUMU : i / n" for every row,
// with pending window messages served every hundredth row so that long runs repaint.

#include "headoffice/model/TransferView.h"

namespace headoffice {

class TProgressLine {
public:
    TProgressLine(ITransferView& View, int Total);

    // The next row: ordinal from 1.
    void step();
    int ordinal() const { return m_ordinal; }

private:
    ITransferView& m_view;
    int m_total;
    int m_ordinal = 0;
};

}  // namespace headoffice
