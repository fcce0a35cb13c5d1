#include "tables/model/MasaDuzeni.h"

#include "tables/model/MasaPlanData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"

#include <algorithm>
#include <vector>

namespace {

bool SorguSatirVar(db::TDbConnection& Connection, const QString& Sql, const QString& Param, int Value)
{
    db::TQuery query(Connection);
    query.setSQL(Sql);
    query.addParam(Param, Value);
    query.open();
    return !query.isEmpty();
}

QList<IniEntry> YerelGeometri(const TMasa& Masa, int BolumID)
{
    const QString masa = QStringLiteral("MASA");
    const QString id = QString::number(Masa.ID());
    return {
        {QStringLiteral("BOLUM"), QString::number(BolumID), QStringLiteral("1")},
        {masa, id + QStringLiteral("_TOP"), QString::number(Masa.Top())},
        {masa, id + QStringLiteral("_LEFT"), QString::number(Masa.Left())},
        {masa, id + QStringLiteral("_HEIGHT"), QString::number(Masa.Height())},
        {masa, id + QStringLiteral("_WIDTH"), QString::number(Masa.Width())},
    };
}

// One write for all the places, as the settings files take them: a write the file refuses goes
// to the warning log and the till keeps what it shows.
void YerelYaz(const QList<IniEntry>& Entries) { IniWriteMany(AppFile(QString::fromLatin1(ZentoriaIni)), Entries); }

// The tables of a section made anew have no places of this terminal's own: those kept for the
// old tables would be read for the new ones, which the database may give the old ones' ids.
void YerelDuzeniBirak(int BolumID)
{
    const QString bolum = QString::number(BolumID);
    if (ReadIniValue("BOLUM", bolum).trimmed() == QLatin1String("1"))
        WriteIniValue("BOLUM", bolum, QStringLiteral("0"));
}

void MasaYaz(db::TDbConnection& Connection, const TMasa& Masa, int BolumID)
{
    db::TDbCall call(Connection, "SP_ADISYON_MASA_INSERT_UPDATE;1");
    if (Masa.ID() > 0)
        call.set("@ID", Masa.ID());
    call.set("@BOLUMID", BolumID)
        .set("@MASANO", Masa.MasaNo())
        .set("@MASAADI", Masa.MasaAdi())
        .set("@BUTTONNAME", Masa.ButtonName())
        .set("@BUTTONTOP", Masa.Top())
        .set("@BUTTONLEFT", Masa.Left())
        .set("@BUTTONHEIGHT", Masa.Height())
        .set("@BUTTONWIDTH", Masa.Width())
        .set("@MASAADIFONTSIZE", Masa.MasaAdiFontSize())
        .set("@KISIFONTSIZE", Masa.KisiFontSize())
        .set("@TUTARFONTSIZE", Masa.TutarFontSize())
        .set("@ACIKLAMAFONTSIZE", Masa.AciklamaFontSize())
        .execute();
}

}  // namespace

QRect TMasaIzgarasi::Hucre(int Sira) const
{
    const int satir = Sira / Sutun;
    const int sutun = Sira % Sutun;
    return {sutun * HucreGenisligi, satir * HucreYuksekligi, HucreGenisligi, HucreYuksekligi};
}

std::optional<TMasaIzgarasi> MasaIzgarasi(int Count, int Columns, QSize Sayfa)
{
    if (Count <= 0 || Columns <= 0)
        return std::nullopt;
    TMasaIzgarasi izgara;
    izgara.Sutun = std::min(Columns, Count);
    izgara.Satir = (Count + izgara.Sutun - 1) / izgara.Sutun;
    izgara.HucreYuksekligi = Sayfa.height() / izgara.Satir;
    izgara.HucreGenisligi = Sayfa.width() / izgara.Sutun;
    return izgara;
}

QString MasaButtonName(int MasaNo, int BolumID) { return QStringLiteral("btnMasa%1").arg(MasaNo + BolumID * 1000); }

double MasaOlcegi(const QList<QRect>& Masalar, QSize Sayfa)
{
    int sag = 0;
    int alt = 0;
    for (const QRect& masa : Masalar) {
        sag = std::max(sag, masa.x() + masa.width());
        alt = std::max(alt, masa.y() + masa.height());
    }
    if (sag <= 0 || alt <= 0)
        return 1.0;
    return std::max(1.0, std::min(double(Sayfa.width()) / sag, double(Sayfa.height()) / alt));
}

QRect OlcekliMasa(const QRect& Masa, double Olcek)
{
    const int sol = int(Masa.x() * Olcek);
    const int ust = int(Masa.y() * Olcek);
    return QRect(sol, ust, int((Masa.x() + Masa.width()) * Olcek) - sol, int((Masa.y() + Masa.height()) * Olcek) - ust);
}

QSize SurukBoyutu(QSize Boyut, QPoint Fare)
{
    if (Fare.x() > 20)
        Boyut.setWidth(Fare.x());
    if (Fare.y() > 20)
        Boyut.setHeight(Fare.y());
    return Boyut;
}

std::optional<int> YeniMasaNo(const QString& Cevap, int MasaNo)
{
    bool ok = false;
    const int no = Cevap.trimmed().toInt(&ok);
    if (!ok || no < 1 || no == MasaNo)
        return std::nullopt;
    return no;
}

TMasaDuzeni::TMasaDuzeni(db::TDbConnection& Connection)
    : fConnection(Connection)
{
}

int TMasaDuzeni::SaveBolum(int ID, const QString& BolumAdi, const QString& Resim)
{
    db::TDbCall call(fConnection, "SP_ADISYON_BOLUM_INSERT_UPDATE");
    if (ID > 0)
        call.set("@ID", ID);
    if (BolumAdi != QLatin1String("NULL"))
        call.set("@BOLUMADI", BolumAdi);
    if (Resim != QLatin1String("NULL"))
        call.set("@RESIM", Resim);
    call.execute();
    return call.returnValue().toInt();
}

bool TMasaDuzeni::IsExistsBolumMasaAdisyon(int BolumID)
{
    return SorguSatirVar(fConnection,
                         QStringLiteral("SELECT ID FROM TBL_ADISYON_MAIN WHERE MASAID IN (SELECT ID FROM "
                                        "TBL_ADISYON_MASA WHERE BOLUMID = @BOLUMID) AND FISID IS NULL AND ISIPTAL = 0"),
                         QStringLiteral("@BOLUMID"), BolumID);
}

// A reservation ended but never closed keeps nothing; one without an end holds as the plan draws it.
TMasaEngeli TMasaDuzeni::BolumEngeli(int BolumID)
{
    const bool rezervasyon = SorguSatirVar(
        fConnection,
        QStringLiteral("SELECT ID FROM TBL_ADISYON_REZERVASYON WHERE DURUM = 0 AND MASAID IN (SELECT ID FROM "
                       "TBL_ADISYON_MASA WHERE BOLUMID = @BOLUMID) AND (BITISTARIHI IS NULL OR BITISTARIHI >= "
                       "GETDATE())"),
        QStringLiteral("@BOLUMID"), BolumID);
    if (rezervasyon)
        return TMasaEngeli::Rezervasyon;
    return IsExistsBolumMasaAdisyon(BolumID) ? TMasaEngeli::Adisyon : TMasaEngeli::Yok;
}

bool TMasaDuzeni::DeleteBolum(int ID)
{
    db::TTransaction tx(fConnection);
    if (BolumEngeli(ID) != TMasaEngeli::Yok)
        return false;
    db::TDbCall(fConnection, "SP_ADISYON_BOLUM_DELETE;1").set("@ID", ID).execute();
    tx.commit();
    return true;
}

void TMasaDuzeni::SaveMasa(const TMasa& Masa, int BolumID, bool Local)
{
    if (Local)
        YerelYaz(YerelGeometri(Masa, BolumID));
    else
        MasaYaz(fConnection, Masa, BolumID);
}

TMasaEngeli TMasaDuzeni::MasaEngeli(int MasaID)
{
    for (const TRezervasyonKontrol& r : TMasaPlanData(fConnection).ReadRezervasyonlar()) {
        if (r.MasaID == MasaID)
            return TMasaEngeli::Rezervasyon;
    }
    const bool adisyon = SorguSatirVar(
        fConnection,
        QStringLiteral("SELECT ID FROM TBL_ADISYON_MAIN WHERE MASAID = @MASAID AND FISID IS NULL AND ISIPTAL = 0"),
        QStringLiteral("@MASAID"), MasaID);
    return adisyon ? TMasaEngeli::Adisyon : TMasaEngeli::Yok;
}

TMasaEngeli TMasaDuzeni::MasaGuncelle(const TMasa& Masa, int BolumID)
{
    db::TTransaction tx(fConnection);
    const TMasaEngeli engel = MasaEngeli(Masa.ID());
    if (engel != TMasaEngeli::Yok)
        return engel;
    // Only what names the table: the place the plan shows may be this terminal's own ([MASA]),
    // and the database keeps the one every other terminal draws.
    db::TDbCall(fConnection, "SP_ADISYON_MASA_INSERT_UPDATE;1")
        .set("@ID", Masa.ID())
        .set("@BOLUMID", BolumID)
        .set("@MASANO", Masa.MasaNo())
        .set("@MASAADI", Masa.MasaAdi())
        .set("@BUTTONNAME", Masa.ButtonName())
        .execute();
    tx.commit();
    return engel;
}

TMasaEngeli TMasaDuzeni::MasaSilmeEngeli(int MasaID)
{
    const TMasaEngeli engel = MasaEngeli(MasaID);
    if (engel != TMasaEngeli::Yok)
        return engel;
    const bool gelecek = SorguSatirVar(
        fConnection,
        QStringLiteral("SELECT ID FROM TBL_ADISYON_REZERVASYON WHERE DURUM = 0 AND MASAID = @MASAID AND (BITISTARIHI "
                       "IS NULL OR BITISTARIHI >= GETDATE())"),
        QStringLiteral("@MASAID"), MasaID);
    return gelecek ? TMasaEngeli::Rezervasyon : TMasaEngeli::Yok;
}

TMasaEngeli TMasaDuzeni::MasaSil(int MasaID)
{
    db::TTransaction tx(fConnection);
    const TMasaEngeli engel = MasaSilmeEngeli(MasaID);
    if (engel != TMasaEngeli::Yok)
        return engel;
    db::TDbCall(fConnection, "SP_ADISYON_MASA_DELETE;1").set("@ID", MasaID).execute();
    tx.commit();
    return engel;
}

bool TMasaDuzeni::CreateBolumMasalari(int BolumID, const QString& BolumAdi, QSize Sayfa, int Count, int Columns,
                                      int StartNo)
{
    const std::optional<TMasaIzgarasi> izgara = MasaIzgarasi(Count, Columns, Sayfa);
    if (!izgara || BolumID <= 0)
        return false;
    db::TTransaction tx(fConnection);
    if (BolumEngeli(BolumID) != TMasaEngeli::Yok)
        return false;
    db::TDbCall(fConnection, "SP_ADISYON_MASA_DELETE;1").set("@BOLUMID", BolumID).execute();
    for (int i = 0; i < Count; ++i) {
        const int no = StartNo + i;
        const QRect hucre = izgara->Hucre(i);
        TMasa masa;
        masa.SetMasaNo(no);
        masa.SetMasaAdi(BolumAdi + QLatin1Char(' ') + QString::number(no));
        masa.SetButtonName(MasaButtonName(no, BolumID));
        masa.SetTop(hucre.top());
        masa.SetLeft(hucre.left());
        masa.SetHeight(hucre.height());
        masa.SetWidth(hucre.width());
        for (auto set : {&TMasa::SetMasaAdiFontSize, &TMasa::SetKisiFontSize, &TMasa::SetTutarFontSize,
                         &TMasa::SetAciklamaFontSize})
            (masa.*set)(10);
        MasaYaz(fConnection, masa, BolumID);
    }
    tx.commit();
    YerelDuzeniBirak(BolumID);
    return true;
}

void TMasaDuzeni::AutoArrangeMasalar(int BolumID, QSize Sayfa, int Columns)
{
    const std::vector<TMasa> masalar = TMasaPlanData(fConnection).ReadMasalar(BolumID);
    const std::optional<TMasaIzgarasi> izgara = MasaIzgarasi(int(masalar.size()), Columns, Sayfa);
    if (!izgara)
        return;
    QList<IniEntry> entries;
    for (size_t i = 0; i < masalar.size(); ++i) {
        TMasa masa = masalar[i];
        const QRect hucre = izgara->Hucre(int(i));
        masa.SetTop(hucre.top());
        masa.SetLeft(hucre.left());
        masa.SetHeight(hucre.height());
        masa.SetWidth(hucre.width());
        entries << YerelGeometri(masa, BolumID);
    }
    YerelYaz(entries);
}
