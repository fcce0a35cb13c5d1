#pragma once
// The automatic code series of a form and program user (TBL_OTOMATIK_KOD): a prefix, the next
// number and the width the number is padded to. New customer codes are drawn from it.

#include <QString>

#include <optional>

struct TOtomatikKod {
    QString Kod;  // the code handed out; empty when the user has no series for the form
    QString Hata;  // why no code could be had; empty when all went well
};

// The prefix followed by the number padded with "0" on the left to Uzunluk (a longer number is
// kept whole): "M", 57, 6 give "M000057". A number or width not above 0 is refused with its
// message in Hata.
TOtomatikKod CalculateKod(const QString& Seri, qint64 BelgeNo, int Uzunluk);

// Draws the next code of the series of FormID and UserID and moves the series on, in the
// caller's transaction: the number is taken only while the series still stands at it, so two
// tills never get one code. No series: an empty code and no error. Database errors pass to the
// caller.
TOtomatikKod TakeOtomatikKod(int FormID, int UserID);
