#pragma once
// The running stock count (`SayimList`): one line per counted product, "barcode;name;unit;
// quantity", kept in "Sayim.Txt" beside the executable after every line so that a count
// survives a restart, and at its end put in the movement folder as the day's count file
// ("Sym" + ddMMyy + "." + till) for the back office. The file is in the Windows Turkish code
// page with CR LF after every line.

#include "einvoice/xml/AtomicFile.h"

#include <QDate>
#include <QStringList>

class TSayimRow;

class TSayimListesi {
public:
    // Filter lets a test put a failing device between the writer and "Sayim.Txt".
    explicit TSayimListesi(DeviceFilter Filter = {});

    // `TfrmMain.AddSayim`: the line goes to the list and the whole list over "Sayim.Txt",
    // through a staging file, so a failed write leaves the file as it was. The line stays in the
    // list either way and goes out with the next write. False (after one alert) on failure.
    bool AddSayim(const TSayimRow& Row);

    // A count resumed: the list becomes the lines of "Sayim.Txt" as they stand.
    void LoadSayim();

    // The file part of `TfrmMain.SayimBitir`: "Sayim.Txt" becomes the count file of
    // SunucuTarihi (the server's date, `GetServerDate`) by one rename (an earlier count file of that day is replaced),
    // which is then copied to [SETTINGS] PATHHAREKET when the share answers, and the list is emptied. The list is
    // written over "Sayim.Txt" first, so a line whose own write failed is counted too. Without
    // "Sayim.Txt" and lines only the list is emptied. When the count cannot be written or moved the list and
    // the file stay, so nothing counted is lost. False (after one alert) on failure.
    bool SayimBitir(QDate SunucuTarihi);

    const QStringList& SayimList() const { return m_satirlar; }

    // "barcode;name;unit;quantity", the quantity in general format with "," ("2,5", "12"), each
    // field on one line (a line break in it is a blank).
    static QString SayimSatiri(const TSayimRow& Row);

private:
    QString Kaydet() const;

    QStringList m_satirlar;
    DeviceFilter m_filter;
};
