#pragma once
// A branch database with the demo restaurant (sections SALON and BAHÇE, open bills on SALON 2
// and BAHÇE 21) and what the table plan's tests build on it: tables, bills, locks and
// reservations written straight into the tables, as other tills would have left them.

#include "fixtures/AppFolderFixture.h"
#include "fixtures/QueryRows.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "platform/TimeService.h"
#include "platform/db/Database.h"

#include <QDateTime>

class TablePlanTest : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void TearDown() override
    {
        TimeService::ClearFixedNow();
        TimeService::SetTimeScale(1.0);
        DbTest::TearDown();
    }

    db::TDbConnection& Db() { return dataModule->connDB; }

    void Exec(const QString& Sql, const QList<QPair<QString, QVariant>>& Params = {})
    {
        db::TQuery query(Db());
        query.setSQL(Sql);
        for (const auto& [name, value] : Params)
            query.addParam(name, value);
        query.execSQL();
    }

    // A table of the garden section; its id.
    int AddMasa(const QString& MasaAdi, const QString& ButtonName)
    {
        Exec("INSERT INTO TBL_ADISYON_MASA (BOLUMID, MASANO, MASAADI, BUTTONNAME, BUTTONWIDTH, BUTTONHEIGHT) "
             "VALUES (2, 99, @MASAADI, @BUTTONNAME, 150, 110)",
             {{"@MASAADI", MasaAdi}, {"@BUTTONNAME", ButtonName}});
        return QueryRows(Db(), "SELECT last_insert_rowid()").value(0).toInt();
    }

    // An open bill of the table; its id.
    int AddAdisyon(int MasaID, double Tutar, int Kisi, const QString& Aciklama = QString())
    {
        Exec("INSERT INTO TBL_ADISYON_MAIN (BELGEKODU, BELGETIPI, TARIH, MASAID, MASAADI, KISISAYISI, TUTAR, "
             "KASIYERKODU, KASIYERADI, ACIKLAMA) SELECT '777', 9, GETDATE(), ID, MASAADI, @KISI, @TUTAR, '5', "
             "'ELİF', @ACIKLAMA FROM TBL_ADISYON_MASA WHERE ID = @MASAID",
             {{"@MASAID", MasaID}, {"@KISI", Kisi}, {"@TUTAR", Tutar}, {"@ACIKLAMA", Aciklama}});
        return QueryRows(Db(), "SELECT last_insert_rowid()").value(0).toInt();
    }

    // A lock another till's cashier set on the table that many minutes ago.
    void AddKilit(int MasaID, const QString& KasiyerKodu, const QString& KasiyerAdi, const QString& IslemTipi,
                  int DakikaOnce)
    {
        Exec("INSERT INTO TBL_ADISYON_ISLEM (MASAID, KASIYERKODU, KASIYERADI, ISLEMTIPI, TARIH) VALUES (@MASAID, "
             "@KODU, @ADI, @TIP, @TARIH)",
             {{"@MASAID", MasaID},
              {"@KODU", KasiyerKodu},
              {"@ADI", KasiyerAdi},
              {"@TIP", IslemTipi},
              {"@TARIH", QDateTime::currentDateTime().addSecs(-60 * DakikaOnce - 5)}});
    }

    static void Ayar(const QString& Key, const QString& Value) { WriteIniValue("SETTINGS", Key, Value); }
};

// The plan's windows with the demo's administrator logged in, as the till has them.
class TablePlanKasiyerTest : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
    }
    void TearDown() override
    {
        AktifKasiyer = TKasiyer();
        TablePlanTest::TearDown();
    }

    QStringList Kilitler() { return QueryRows(Db(), "SELECT MASAID, KASIYERADI, ISLEMTIPI FROM TBL_ADISYON_ISLEM"); }
};
