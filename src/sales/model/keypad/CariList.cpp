#include "sales/model/keypad/CariList.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

namespace {

constexpr int CariKoduLength = 20;

const char* ParameterOf(TCariArama By)
{
    switch (By) {
    case TCariArama::VergiNo: return "@VERGINO";
    case TCariArama::CariKodu: return "@CARIKODU";
    case TCariArama::Telefon: return "@TELEFON";
    case TCariArama::CariAdi: return "@CARIADI";
    }
    return "@CARIADI";
}

QString SearchValue(TCariArama By, const QString& Value)
{
    if (By == TCariArama::CariKodu)
        return Value.left(CariKoduLength);
    if (By == TCariArama::Telefon && Value.startsWith(u'0'))
        return Value.mid(1);
    return Value;
}

TCariSecim ReadCari(const db::TStoredProc& sp)
{
    TCariSecim cari;
    cari.ID = sp.fieldByName("ID").asInteger();
    cari.CariKodu = sp.fieldByName("CARIKODU").asString();
    cari.CariAdi = sp.fieldByName("CARIADI").asString();
    cari.Bakiye = sp.fieldByName("BAKIYE").asCurrency();
    cari.AdresID = sp.fieldByName("ADRESID").asInteger();
    cari.VergiNo = sp.fieldByName("VERGINO").asString();
    cari.FiyatTipID = sp.fieldByName("FIYATTIPID").asInteger();
    cari.IsEFatura = sp.fieldByName("ISEFATURA").asBoolean();
    cari.EMail = sp.fieldByName("EMAIL").asString();
    cari.Adres = sp.fieldByName("ADRES").asString();
    return cari;
}

}  // namespace

bool TCariList::Find(TCariArama By, const QString& Value)
{
    Close();
    // Nothing to look for finds nobody: a phone typed as its leading "0" alone would match the
    // empty number of every address saved without a phone, and that customer went onto the
    // receipt.
    const QString aranan = SearchValue(By, Value);
    if (aranan.trimmed().isEmpty())
        return false;
    db::TDbCall call(dmdPrj->connDB, "SP_POS_CARI_MAIN_LIST;1");
    call.setCommandTimeout(SalesFormCommandTimeout);
    call.set(QString::fromLatin1(ParameterOf(By)), aranan).set("@AKTIF", true);
    for (db::TStoredProc& sp = call.open(); !sp.eof(); sp.next())
        m_rows << ReadCari(sp);
    if (!m_rows.isEmpty())
        m_current = 0;
    return IsOpen();
}

void TCariList::Close()
{
    m_rows.clear();
    m_current.reset();
}

void TCariList::Move(bool Up)
{
    if (!IsOpen())
        return;
    const int count = Count();
    m_current = (*m_current + (Up ? count - 1 : 1)) % count;
}

QList<TCariPostaKutusu> CariPostaKutulari(const QString& VergiNo)
{
    QList<TCariPostaKutusu> kutular;
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_EFATURA_STATUS_BROWSE;1");
    for (db::TStoredProc& sp = call.set("@IDENTIFIER", VergiNo).open(); !sp.eof(); sp.next())
        kutular << TCariPostaKutusu {sp.fieldByName("ALIAS").asString(), sp.fieldByName("TYPE").asString(),
                                     sp.fieldByName("TITLE").asString(), sp.fieldByName("IDENTIFIER").asString()};
    return kutular;
}

bool IsGenelVergiNo(const QString& VergiNo)
{
    for (const char* genel : {"11111111111", "22222222222", "11111111112", "11111111113", "11111111114"}) {
        if (VergiNo == QLatin1String(genel))
            return true;
    }
    return false;
}
