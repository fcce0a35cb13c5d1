#pragma once
// The promotion files of the branch's touch terminals (`TfrmMain.PromosyonKontrol`, a step of
// the data timer): when "SP_PROMOSYON_DATE_KONTROL;1" reports changes since the last export,
// every file that "SP_POS_DOKUNMATIK_PROMOSYON_BROWSE;1" prepares for the branch (record sets
// in pairs: the name in FILENAME, then the file's rows) is written into [SETTINGS] PATHDATA,
// each followed by the message file "MESAJ." + till announcing it with code 113, and the
// server time read before the check (SunucuZamani: the caller reads `GetServerDate` just
// before) is kept in [CONTROL] PROMOSYONKONTROLDATETIME, so a change
// made during the export goes out next time.
//
// Never raises: with PATHDATA empty or away nothing is written and the time stays, so the next
// tick tries again, and the result says why (the tick logs it while it lasts, not each time);
// a procedure or file error goes to the error signal. A name that is not a plain file name is
// skipped (and logged) while the other files go out.
#include <QDateTime>
#include <QString>

struct TPromosyonKontrolu {
    bool Tamam = false;  // false when the export did not complete
    QString Engel;  // why the export was not tried: the data folder is away
};

TPromosyonKontrolu PromosyonKontrol(int AktifSubeID, const QDateTime& SunucuZamani);
