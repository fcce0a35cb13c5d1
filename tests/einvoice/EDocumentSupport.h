#pragma once
// A fresh branch database and application folder, a seller, a receipt without a view and a
// form that records what the writer shows, for the e-document writer's tests.

#include "UblFile.h"

#include "einvoice/model/EDocumentWriter.h"

#include "sales/ReceiptTestSupport.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"

#include <QDateTime>

#include <memory>
#include <vector>

class RecordingForm : public IEDocumentForm {
public:
    void ShowErrorDialog(const QString& Text) override { dialogs << Text; }
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override
    {
        alerts << (Error ? Text + QString::fromUtf8(Error->what()) : Text);
    }
    QString GetEBelgeNo(EBelgeKind Kind) override
    {
        ++numbersDrawn;
        kinds.push_back(Kind);
        return nextNo;
    }

    QString nextNo = QStringLiteral("ABC2025000000001");
    int numbersDrawn = 0;
    std::vector<EBelgeKind> kinds;
    QStringList dialogs;
    QStringList alerts;
};

inline EDocumentSettings Seller()
{
    EDocumentSettings s;
    s.VergiNo = "1234567890";
    s.FirmaAdi = "Kelvora Gıda Ltd.";
    s.VergiDairesi = "Kadıköy";
    s.WebAdresi = "www.kelvora.com.tr";
    s.Telefon = "0216 555 66 77";
    s.Fax = "0216 555 66 78";
    s.EPosta = "info@kelvora.com.tr";
    s.CaddeMah = "Moda Cad.";
    s.BinaNo = "12";
    s.Ilce = "Kadıköy";
    s.Il = "İstanbul";
    s.IbanNo = "TR330006100519786457841326";
    s.KargoFirmasi = "Yurtiçi Kargo";
    return s;
}

// A sale line with its unit; quantity × price is the amount, as the ENTER key makes it.
inline TSatisRow* Line(const char* name, const char* miktar, const char* fiyat, const char* kdv,
                       const char* birim = "ADET", const char* barkod = "8690000000017")
{
    const Currency q = M(miktar);
    const Currency p = M(fiyat);
    return new TSatisRow(QString::fromUtf8(barkod), QString::fromUtf8(name), QString::fromUtf8(birim), q, p, q * p,
                         M(kdv), 1, 1, QString(), QString(), TBarkodType::btNormal);
}

class EDocumentTest : public DbTest {
public:
    void SetUp() override
    {
        DbTest::SetUp();
        fis = std::make_unique<TFis>();
        fis->SetUUID("6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F");
        fis->SetBelgeKodu("000124");
        settings = Seller();
    }
    void TearDown() override
    {
        fis.reset();
        DbTest::TearDown();
    }
    void Ini(const char* section, const char* key, const char* value)
    {
        IniWrite(app->file("Zentoria.ini"), section, key, QString::fromUtf8(value));
    }
    void ProgramIni(const char* section, const char* key, const char* value)
    {
        IniWrite(app->file("Program.ini"), section, key, QString::fromUtf8(value));
    }
    TSatisRow* Add(TSatisRow* line)
    {
        fis->Rows().Add(line);
        return line;
    }
    // One run on the till as the settings file and the fixture give it; the result is kept.
    EDocumentResult Run(EDocumentWriter writer = EDocumentWriter())
    {
        const EDocumentTill till = EDocumentTill::Read(dmdPrj->connDB, settings, kasiyerAdi);
        last = writer.CreateEFaturaXML(*fis, Tarih, till, form);
        return last;
    }
    // The customer as the last run corrected it.
    const EDocumentCustomer& Corrected() const { return last.Customer.value(); }
    QString DocumentPath(const QString& no = QStringLiteral("ABC2025000000001")) const
    {
        return app->file("XML/" + no + ".xml");
    }

    const QDateTime Tarih = QDateTime(QDate(2025, 7, 2), QTime(14, 5, 9));
    std::unique_ptr<TFis> fis;
    EDocumentSettings settings;
    QString kasiyerAdi = QStringLiteral("Ali Kasa");
    RecordingForm form;
    EDocumentResult last;
};
