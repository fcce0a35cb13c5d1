#include "sales/model/keypad/MessageLines.h"

#include "core/data/untTextHelpers.h"

QString TMessageLines::Fit(const QString& Text) { return PadRightSpace(Text.left(Width), Width); }

void TMessageLines::Show(const QString& Mesaj1, const QString& Mesaj2)
{
    fLast1 = fLine1;
    fLast2 = fLine2;
    fLine1 = Fit(Mesaj1);
    fLine2 = Fit(Mesaj2);
}

void TMessageLines::ShowLast()
{
    // The lines take the earlier pair first, so that Show keeps that very pair as the earlier
    // one: a second ShowLast cannot go further back.
    fLine1 = Fit(fLast1);
    fLine2 = Fit(fLast2);
    Show(fLine1, fLine2);
}
