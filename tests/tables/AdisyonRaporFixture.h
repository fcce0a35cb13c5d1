#pragma once
// The branch database of the bill report's tests: the demo restaurant with an administrator at
// the till, closed bills and counter receipts written straight into the tables as the payment
// left them, open-account invoices, and a record of what the procedures are called with.

#include "TablePlanFixture.h"

#include "core/data/untKasiyer.h"
#include "platform/db/DbCall.h"
#include "platform/db/ProcedureCatalog.h"

#include <QRegularExpression>

class AdisyonRaporTest : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
        db::SetCallListener([this](const QString& Name, const db::TParameters& Parameters) {
            QStringList set;
            for (const db::TParameter& p : Parameters) {
                if (p.isSet())
                    set << p.name() + u'=' + Text(p.value());
            }
            calls << db::ProcedureCatalog::baseName(Name) + u' ' + set.join(u' ');
        });
    }
    void TearDown() override
    {
        db::SetCallListener({});
        AktifKasiyer = TKasiyer();
        TablePlanTest::TearDown();
    }

    // A parameter's value as the tests compare it: money "1.550,00", a time "01.02.2025 00:00:01".
    static QString Text(const QVariant& Value)
    {
        if (Value.metaType() == QMetaType::fromType<Currency>())
            return Value.value<Currency>().display(2);
        if (Value.metaType() == QMetaType::fromType<QDateTime>())
            return Value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        return Value.toString();
    }

    // A stored receipt; Tutar as the amount text ("1250").
    void AddFis(int Id, int Tip, const QString& BelgeKodu, const QString& Tarih, const QString& Tutar, int KrediNo = 0,
                const QString& KrediTipi = QStringLiteral("NAKİT"))
    {
        Exec("INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, EFATURAKODU, TARIH, TIP, TUTAR, KASIYERADI) "
             "VALUES (@ID, 1, @KODU, 'ARS2025000000009', @TARIH, @TIP, @TUTAR, 'ELİF')",
             {{"@ID", Id}, {"@KODU", BelgeKodu}, {"@TARIH", Tarih}, {"@TIP", Tip}, {"@TUTAR", Tutar}});
        Exec("INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) VALUES (@ID, @KREDINO, @KREDITIPI, "
             "-@TUTAR)",
             {{"@ID", Id}, {"@KREDINO", KrediNo}, {"@KREDITIPI", KrediTipi}, {"@TUTAR", Tutar}});
    }
    // A bill of a table (MasaNo 0: a delivery bill), closed by receipt FisId when it is above 0.
    void AddBill(int Id, const QString& MasaAdi, int MasaNo, const QString& BelgeKodu, const QString& Tarih,
                 const QString& Tutar, int FisId)
    {
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASANO, MASAADI, KISISAYISI, "
             "TUTAR, FISID, KAPANISTARIHI, ADISYONDURUMU, KASIYERADI) VALUES (@ID, @KODU, 9, @TARIH, 1, @MASANO, "
             "@MASAADI, 2, @TUTAR, NULLIF(@FISID, 0), CASE WHEN @FISID > 0 THEN @TARIH END, "
             "CASE WHEN @FISID > 0 THEN 2 ELSE 0 END, 'ELİF')",
             {{"@ID", Id},
              {"@KODU", BelgeKodu},
              {"@TARIH", Tarih},
              {"@MASANO", MasaNo},
              {"@MASAADI", MasaAdi},
              {"@TUTAR", Tutar},
              {"@FISID", FisId}});
    }
    // An open-account invoice of the customer that still owes Kalan.
    void AddFatura(int Id, int CariId, const QString& BelgeKodu, const QString& Tutar, const QString& Kalan,
                   int FisId = 0)
    {
        Exec("INSERT INTO TBL_FATURA_MAIN (ID, BELGEKODU, BELGETARIHI, CARIID, HAREKETTIPID, FATURATUTARI, KALANTUTAR, "
             "FISID) VALUES (@ID, @KODU, '2025-03-01 10:00:00.000', @CARIID, 2, @TUTAR, @KALAN, NULLIF(@FISID, 0))",
             {{"@ID", Id},
              {"@KODU", BelgeKodu},
              {"@CARIID", CariId},
              {"@TUTAR", Tutar},
              {"@KALAN", Kalan},
              {"@FISID", FisId}});
    }
    QStringList Rows(const QString& Sql) { return QueryRows(Db(), Sql, u'/'); }
    // The calls of a procedure, with the parameters that were set.
    QStringList CallsOf(const QString& Procedure) const
    {
        return calls.filter(QRegularExpression("^" + Procedure + " "));
    }

    QStringList calls;
};
