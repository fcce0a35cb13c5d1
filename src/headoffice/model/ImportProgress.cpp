/*
 * Counts a step's rows, writing "i / n" to the view on each row and serving pending events every
 * hundredth row.
 */
#include "headoffice/model/ImportProgress.h"

namespace headoffice {

TProgressLine::TProgressLine(ITransferView& View, int Total)
    : m_view(View)
    , m_total(Total)
{
}

void TProgressLine::step()
{
    ++m_ordinal;
    m_view.SetProgress(QStringLiteral("        VERİ DURUMU : %1 / %2").arg(m_ordinal).arg(m_total));
    if (m_ordinal % 100 == 0)
        m_view.ServeEvents();
}

}  // namespace headoffice
