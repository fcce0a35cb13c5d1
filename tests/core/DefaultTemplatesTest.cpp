// Every template the program ships, filled from the demo database with documents of every kind
// and printed on a virtual printer: each renders, names no field or variable the data does not
// have, leaves no expression unresolved and cuts no text off; the text dump shows what a shop
// expects on the paper.
#include "core/data/DefaultTemplates.h"
#include "core/data/ReportVariables.h"
#include "core/widgets/ReportPrinter.h"

#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"
#include "platform/report/VirtualPrinter.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The documents the templates print: receipts, an invoice long enough for two A4 pages, a return,
// a cash movement, a batch invoice, a table bill, a delivery bill and a parked receipt.
const char* const Documents = R"(
-- A receipt paid by cash and card with change (the cash row as the till stores it: 500 handed,
-- 50 back): a line with a discount and options, a voided
-- line, three VAT rates and a discount on the subtotal; its card slip and the day's rates.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, EFATURAKODU, UUID, TARIH, TIP, TUTAR, INDYUZDE, INDTUTAR,
                              PARAUSTU, VERGINO, CARIKODU, CARIADI, KASIYERKODU, KASIYERADI)
VALUES (1, 1, '000123', 'ZEA2025000000034', '6f1c2a9e-3b4d-4e8f-9a1b-2c3d4e5f6a7b', '2025-03-07 14:05:00.000', 0,
        650, 0, 35, 50, '12345678950', 'C0007', 'Işıl Ünal', '3', 'Burak Güler');
INSERT INTO TBL_POS_FIS_DETAY (ID, FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR,
                               FIYAT, TUTAR, INDYUZDE, INDTUTAR, KASIYERKODU, KASIYERADI)
VALUES (1, 1, 1, 'SAT', 101, '101', 'Çay', 'BARDAK', 10, 2, 2, 15, 30, 0, 0, '3', 'Burak Güler'),
       (2, 1, 2, 'SAT', 103, '103', 'Türk Kahvesi', 'FİNCAN', 10, 2, 1, 60, 60, 0, 0, '3', 'Burak Güler'),
       (3, 1, 3, 'SAT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 1, 350, 350, 10, 35, '3', 'Burak Güler'),
       (4, 1, 4, 'SAT', 201, '201', 'Su 0,5 L', 'ŞİŞE', 1, 1, 1, 10, 10, 0, 0, '3', 'Burak Güler'),
       (5, 1, 5, 'IPT', 201, '201', 'Su 0,5 L', 'ŞİŞE', 1, 1, -1, 10, -10, 0, 0, '3', 'Burak Güler'),
       (6, 1, 6, 'SAT', 601, '601', 'Künefe', 'PORSİYON', 10, 2, 1, 120, 120, 0, 0, '3', 'Burak Güler'),
       (7, 1, 7, 'SAT', 210, '210', 'Fıçı Bira 50 cl', 'BARDAK', 20, 3, 1, 150, 150, 0, 0, '3', 'Burak Güler');
INSERT INTO TBL_POS_FIS_DETAY_OZELLIK (POSFISDETAYID, OZELLIKID, FIYAT, ACIKLAMA)
VALUES (2, NULL, 0, 'Orta şekerli'), (3, NULL, 0, 'Acılı'), (3, NULL, 10, 'Ekstra lavaş');
-- 500,00 in cash handed over for the 450,00 left after the card: the row holds what it pays and
-- what was handed over.
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR, DOVIZKODU, DOVIZKURU, DOVIZTUTARI)
VALUES (1, 0, 'NAKİT', -450, 'TL', 1, -500), (1, 1, 'KREDİ KARTI', -200, 'TL', 1, -200);
INSERT INTO TBL_POS_FIS_PROMOSYON (FISID, PROMOSYONTIPI, ACIKLAMA, INDYUZDE, INDTUTAR)
VALUES (1, '97', 'Öğle menüsü indirimi', 0, -35);
INSERT INTO TBL_POS_FIS_SLIP (FISID, SIRANO, DATA)
VALUES (1, 1, 'ZİRAAT BANKASI'), (1, 2, 'İŞYERİ NO: 000000123456  TERM: 0042'),
       (1, 3, 'KART: 5400 61** **** 1234'), (1, 4, 'SATIŞ             200,00 TL'),
       (1, 5, 'ONAY KODU: 482913   REF: 1027'), (1, 6, 'İMZAYA GEREK YOKTUR');
INSERT INTO TBL_POS_FIS_DOVIZ (FISID, DOVIZKODU, DOVIZKURU, DOVIZTARIHI)
VALUES (1, 'USD', 35.4117, '2025-03-07 00:00:00.000'), (1, 'EUR', 36.6536, '2025-03-07 00:00:00.000');
INSERT INTO TBL_POS_FIS_LOG (FISID, SIRANO, TIP, ACIKLAMA)
VALUES (1, 1, 'SAT', 'Çay 2 x 15,00'), (1, 2, 'TOP', 'TOPLAM 650,00');

-- An invoice on account to a company, long enough for a second A4 page.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, EFATURAKODU, UUID, TARIH, TIP, TUTAR, VERGINO, CARIKODU,
                              CARIADI, ISEFATURA, KASIYERKODU, KASIYERADI, ODENDI, ACIKLAMA)
VALUES (2, 1, '000124', 'ZEF2025000000012', '0b7e4c1d-8f2a-4a3b-b6c5-9d8e7f6a5b4c', '2025-03-07 15:30:00.000', 1,
        0, '4560123457', 'C0005', 'Güneş Yazılım Ltd. Şti.', 1, '1', 'Kemal Aksoy', 0, 'Mart ayı toplantı ikramları');
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, FIYAT,
                               TUTAR, KASIYERKODU, KASIYERADI)
SELECT 2, S.ID, 'SAT', S.PLUNO, B.BARKOD, S.STOKADI, S.BIRIM1, S.PERAKENDEKDV, S.DEPTNO, 1 + S.ID % 4, P.FIYAT,
       (1 + S.ID % 4) * P.FIYAT, '1', 'Kemal Aksoy'
  FROM TBL_STOK_MAIN S
  JOIN TBL_STOK_BARKOD B ON B.STOKID = S.ID
  JOIN TBL_STOK_FIYAT P ON P.STOKID = S.ID AND P.FIYATTIPID = 2
 WHERE S.ID BETWEEN 1 AND 45 AND S.TARTILI = 'H' AND B.BARKOD = (SELECT MIN(X.BARKOD) FROM TBL_STOK_BARKOD X WHERE X.STOKID = S.ID);
UPDATE TBL_POS_FIS_MAIN SET TUTAR = (SELECT SUM(TUTAR) FROM TBL_POS_FIS_DETAY WHERE FISID = 2) WHERE ID = 2;
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR)
SELECT 2, 3, 'VERESİYE', -TUTAR FROM TBL_POS_FIS_MAIN WHERE ID = 2;

-- A return of one line to a private customer, paid back in cash.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, VERGINO, CARIKODU, CARIADI, KASIYERKODU,
                              KASIYERADI, ACIKLAMA)
VALUES (3, 1, '000125', '2025-03-07 16:10:00.000', 2, 150, '12345678950', 'C0007', 'Işıl Ünal', '1', 'Kemal Aksoy',
        'Ürün soğuk geldi');
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, FIYAT,
                               TUTAR)
VALUES (3, 1, 'SAT', 509, '509', 'Kaşarlı Pide', 'ADET', 10, 2, 1, 150, 150);
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) VALUES (3, 0, 'NAKİT', -150);

-- Cash taken out of the drawer.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, INDYUZDE, KASIYERKODU, KASIYERADI, ACIKLAMA)
VALUES (4, 1, '000126', '2025-03-07 17:45:00.000', 5, 1250.5, 0, '3', 'Burak Güler', 'Tüpgaz ve temizlik malzemesi alımı');

-- A batch invoice: the month's receipts of a company summed by VAT rate.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, EFATURAKODU, TARIH, TIP, TUTAR, VERGINO, CARIKODU, CARIADI,
                              ISEFATURA, KASIYERKODU, KASIYERADI)
VALUES (5, 1, '000127', 'ZEF2025000000013', '2025-03-31 18:00:00.000', 1, 17550.5, '4810234569', 'C0006',
        'İstanbul Lojistik A.Ş.', 1, '1', 'Kemal Aksoy');
INSERT INTO TBL_FATURA_PRINT (SIRANO, ACIKLAMA, KDV, TUTAR)
VALUES (1, 'Yemek bedeli (Mart 2025)', 10, 12500), (2, 'Alkolsüz içecek bedeli (Mart 2025)', 10, 3250.5),
       (3, 'Alkollü içecek bedeli (Mart 2025)', 20, 1800);

-- A table bill for four at SALON 3: soup and kebabs already sent to the kitchen, the rest new;
-- the teas on the house, the künefe voided before it was sent; 500 paid by card so far.
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASAID, MASANO, MASAADI, KISISAYISI, TUTAR,
                              KASIYERKODU, KASIYERADI, PLASIYERKODU, PLASIYERADI)
VALUES (1, '1042', 9, '2025-03-07 13:10:00.000', 1, 3, 3, 'SALON 3', 4, 1500, '2', 'Zeynep Şen', '2', 'Zeynep Şen');
INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, MIKTAR, FIYAT, TUTAR,
                               ISIKRAM, IKRAMACIKLAMA, ISIPTAL, IPTALACIKLAMA, ISPRINT, CREATEKASIYERADI, CREATEDATE)
VALUES (1, 1, 1, 401, '401', 'Mercimek Çorbası', 'PORSİYON', 10, 2, 90, 180, 0, NULL, 0, NULL, 1, 'Zeynep Şen', '2025-03-07 13:12:00.000'),
       (2, 1, 2, 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 380, 760, 0, NULL, 0, NULL, 1, 'Zeynep Şen', '2025-03-07 13:12:00.000'),
       (3, 1, 3, 503, '503', 'İskender Kebap', 'PORSİYON', 10, 1, 420, 420, 0, NULL, 0, NULL, 0, 'Burak Güler', '2025-03-07 13:40:00.000'),
       (4, 1, 4, 203, '203', 'Ayran', 'BARDAK', 10, 3, 40, 120, 0, NULL, 0, NULL, 0, 'Burak Güler', '2025-03-07 13:40:00.000'),
       (5, 1, 5, 101, '101', 'Çay', 'BARDAK', 10, 4, 17.5, 70, 1, 'Müdür İkramı', 0, NULL, 0, 'Burak Güler', '2025-03-07 13:41:00.000'),
       (6, 1, 6, 601, '601', 'Künefe', 'PORSİYON', 10, 1, 150, 150, 0, NULL, 1, 'Müşteri Vazgeçti', 0, 'Burak Güler', '2025-03-07 13:42:00.000');
INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA)
VALUES (2, NULL, 0, 'Acılı'), (3, NULL, 20, 'Tereyağlı');
INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (1, 1, -500);

-- A delivery bill to a customer's address, handed to a courier.
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASANO, KISISAYISI, CARIKODU, CARIADI,
                              ADRESID, TUTAR, KASIYERKODU, KASIYERADI, ACIKLAMA, KURYEID, ADISYONDURUMU)
VALUES (2, '1043', 9, '2025-03-07 19:20:00.000', 1, 0, 1, 'C0002', 'Ahmet Yılmaz', 1, 530, '3', 'Burak Güler',
        'Zili çalmayın, kapıyı çalın', 1, 1);
INSERT INTO TBL_ADISYON_DETAY (ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, MIKTAR, FIYAT, TUTAR,
                               CREATEKASIYERADI)
VALUES (2, 1, 507, '507', 'Lahmacun', 'ADET', 10, 3, 130, 390, 'Burak Güler'),
       (2, 2, 203, '203', 'Ayran', 'BARDAK', 10, 2, 40, 80, 'Burak Güler'),
       (2, 3, 602, '602', 'Sütlaç', 'PORSİYON', 10, 1, 60, 60, 'Burak Güler');

-- A receipt and the bill it paid, each with an option on one and a half portions: Adana at its
-- portion price of 560,00 with "Ekstra Lavaş" at 15,00, which charges 15,00 x 1,5; the receipt
-- also sells a beer at another VAT rate.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, KASIYERKODU, KASIYERADI)
VALUES (6, 1, '000128', '2025-03-08 12:00:00.000', 0, 732.5, '1', 'Kemal Aksoy');
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, PORSIYON,
                               FIYAT, TUTAR)
VALUES (6, 1, 'SAT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 1.5, 1.5, 560, 560),
       (6, 2, 'SAT', 210, '210', 'Fıçı Bira 50 cl', 'BARDAK', 20, 3, 1, 1, 150, 150);
INSERT INTO TBL_POS_FIS_DETAY_OZELLIK (POSFISDETAYID, OZELLIKID, FIYAT, ACIKLAMA)
SELECT ID, NULL, 15, 'Ekstra Lavaş' FROM TBL_POS_FIS_DETAY WHERE FISID = 6 AND SATIRNO = 1;
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) VALUES (6, 0, 'NAKİT', -732.5);
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASAID, MASANO, MASAADI, KISISAYISI, TUTAR, FISID)
VALUES (3, '1044', 0, '2025-03-08 11:30:00.000', 1, 4, 4, 'SALON 4', 1, 582.5, 6);
INSERT INTO TBL_ADISYON_DETAY (ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, MIKTAR, PORSIYON, FIYAT, TUTAR)
VALUES (3, 1, 501, '501', 'Adana Kebap', 'PORSİYON', 10, 1, 1.5, 560, 560);
INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA)
SELECT ID, NULL, 15, 'Ekstra Lavaş' FROM TBL_ADISYON_DETAY WHERE ADISYONID = 3;

-- A receipt of two one-and-a-half portions on one line: the stored quantity counts portions (3),
-- the price is that of one line's portion (560,00); and a line of one more, voided.
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, KASIYERKODU, KASIYERADI)
VALUES (7, 1, '000129', '2025-03-08 12:30:00.000', 0, 1120, '1', 'Kemal Aksoy');
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, PORSIYON,
                               FIYAT, TUTAR)
VALUES (7, 1, 'SAT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 3, 1.5, 560, 1120),
       (7, 2, 'SAT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 1.5, 1.5, 560, 560),
       (7, 3, 'IPT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, -1.5, -1.5, 560, -560);
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) VALUES (7, 0, 'NAKİT', -1120);

-- A parked receipt.
INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, ISLEMTARIHI, SIRANO, BARKOD, MIKTAR, PORSIYON)
VALUES ('25030714050000000', '2025-03-07 14:05:00.000', 1, '101', 2, 1),
       ('25030714050000000', '2025-03-07 14:05:00.000', 2, '306', 1, 1),
       ('25030714050000000', '2025-03-07 14:05:00.000', 3, '401', 1, 0.5);

-- The card terminal's end of day with two acquirers.
INSERT INTO TBL_GMU_POS_GUN_SONU_MAIN (ID, SERIALNO, BATCHNO, TARIHSAAT)
VALUES (1, 'PAV0001', '0042', '2025-03-07 23:41:00.000');
INSERT INTO TBL_GMU_POS_GUN_SONU_DETAY (ID, GUNSONUID, BANKAADI, ISYERINO, TERMINALNO)
VALUES (1, 1, 'AKBANK', '000111', 'T0001'), (2, 1, 'GARANTİ BBVA', '000222', 'T0002');
INSERT INTO TBL_GMU_POS_GUN_SONU_ODEME_DETAY (DETAYID, TITLE, OPERATIONNAME, TRANSACTIONCOUNT, TOTALAMOUNT)
VALUES (1, 'KREDİ', 'SATIŞ', 4, 12345.6), (1, 'KREDİ', 'İADE', 1, 10), (2, 'BANKA', 'SATIŞ', 2, 250.5);
)";

const char* const ReceiptSets = "PR_POS_FIS_MAIN,PR_POS_FIS_DETAY,PR_POS_FIS_ODEME,PR_POS_FIS_KDV,PR_POS_FIS_LOG,"
                                "PR_POS_FIS_PROMOSYON,PR_POS_FIS_KASIYER,PR_POS_FIS_DOVIZ,PR_POS_FIS_GRUP_DETAY,"
                                "PR_POS_FIS_DETAY_OZELLIK,PR_POS_FIS_SLIP";
const char* const BatchInvoiceSets = "PR_POS_FIS_MAIN,PR_FATURA_PRINT,PR_POS_FIS_ODEME,PR_FATURA_PRINT_KDV,"
                                     "PR_POS_FIS_PROMOSYON,PR_POS_FIS_KASIYER,PR_POS_FIS_DETAY_OZELLIK,PR_POS_FIS_SLIP";
const char* const CounterGroupSets = "PR_POS_FIS_MAIN,PR_POS_FIS_DETAY,PR_POS_FIS_GRUP_DETAY,PR_POS_FIS_DETAY_OZELLIK,"
                                     "PR_POS_FIS_SLIP";
const char* const BillSets = "PR_ADISYON_MAIN,PR_ADISYON_DETAY,PR_ADISYON_DETAY_OZELLIK,PR_ADISYON_KASIYER,"
                             "PR_ADISYON_DETAY_GRUP,PR_ADISYON_PROMOSYON";

struct TemplateCase {
    const char* file;
    const char* procedures;
    std::vector<ReportParameter> parameters;
    int pages;
    QStringList lines;  // lines of the dump, blanks folded
    QStringList absent;  // texts that must not be printed
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.file; }

QStringList FoldedLines(const QString& dump)
{
    QStringList lines;
    for (const QString& line : dump.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

class ShippedTemplate : public DbTest, public ::testing::WithParamInterface<TemplateCase> {
protected:
    bool withDemoData() const override { return true; }

    void SetUp() override
    {
        DbTest::SetUp();
        dataModule->connDB.executeScript(QString::fromUtf8(Documents));
        const auto installed = InstallDefaultTemplates(app->file("Print"));
        ASSERT_TRUE(installed.ok()) << installed.message().toStdString();
        ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA"));
    }

    // The case's template prepared over its data sets; none, with the failure recorded, when a
    // step fails.
    std::optional<PreparedReport> Prepared(const TemplateCase& c)
    {
        const auto data = ReportDataSets::open(
            dataModule->connDB, QString::fromLatin1(c.procedures).split(u',', Qt::SkipEmptyParts), c.parameters);
        if (!data.ok()) {
            ADD_FAILURE() << data.message().toStdString();
            return std::nullopt;
        }
        const auto report = ReportTemplate::load(app->file(QStringLiteral("Print/") + c.file));
        if (!report.ok()) {
            ADD_FAILURE() << report.message().toStdString();
            return std::nullopt;
        }
        auto prepared = ReportEngine::prepare(report.value(), data.value(), TillReportEnvironment(data.value()));
        if (!prepared.ok()) {
            ADD_FAILURE() << prepared.message().toStdString();
            return std::nullopt;
        }
        return std::move(prepared.value());
    }
};

TEST_P(ShippedTemplate, RendersOnTheDemoDatabaseAndPrintsWhatTheDocumentNeeds)
{
    const TemplateCase& c = GetParam();
    const std::optional<PreparedReport> prepared = Prepared(c);
    ASSERT_TRUE(prepared);

    EXPECT_EQ(int(prepared->pages.size()), c.pages);
    EXPECT_TRUE(prepared->overflows.isEmpty()) << prepared->overflows.join(u'\n').toStdString();
    const QString dump = prepared->textDump();
    EXPECT_FALSE(dump.contains(u'[') || dump.contains(u']') || dump.contains(QStringLiteral("Data_")))
        << dump.toStdString();
    const QStringList lines = FoldedLines(dump);
    for (const QString& expected : c.lines)
        EXPECT_TRUE(lines.contains(expected)) << "missing line \"" << expected.toStdString() << "\" in\n"
                                              << dump.toStdString();
    for (const QString& text : c.absent)
        EXPECT_FALSE(dump.contains(text)) << "\"" << text.toStdString() << "\" printed in\n" << dump.toStdString();

    const ReportStatus printed = PrintReport(*prepared, QStringLiteral("KASA"));
    ASSERT_TRUE(printed.ok) << printed.message.toStdString();
    EXPECT_EQ(app->readFile(QStringLiteral("VirtualPrinters/KASA/000001_%1.txt").arg(c.file)), dump.toUtf8());
}

// clang-format off
const std::vector<TemplateCase> Cases = {
    TemplateCase{"FIS.FR3", ReceiptSets, {{"@ID", 1}}, 1,
        {"ZENTORIA LOKANTASI", "KADIKÖY V.D. 9876543210", "SATIŞ FİŞİ", "Tarih: 07.03.2025 Saat: 14:05",
         "Fiş No: 000123 Kasa: 001", "Kasiyer: Burak Güler", "Müşteri: Işıl Ünal", "Çay %10 30,00", "2 BARDAK x 15,00",
         "Adana Kebap %10 350,00", "İndirim %10 -35,00", "+ Ekstra lavaş 10,00", "İPTAL Su 0,5 L %1 -10,00",
         "ARA TOPLAM 685,00", "İNDİRİM -35,00", "Kampanya: Öğle menüsü indirimi", "TOPLAM 650,00",
         "Yalnız: ALTIYÜZELLİ TL", "%10 461,51 46,15", "%20 118,62 23,72", "TOPLAM KDV 69,87", "NAKİT 500,00",
         "KREDİ KARTI 200,00", "PARA ÜSTÜ 50,00", "KART: 5400 61** **** 1234", "||| 00125030700000001 |||"},
        {"%1 0,00"}},
    TemplateCase{"EARSIV.FR3", ReceiptSets, {{"@ID", 1}, {"@GONDERENVKN", "1111111111"}}, 1,
        {"e-ARŞİV FATURA", "KADIKÖY V.D. VKN: 1111111111", "Fatura No: ZEA2025000000034",
         "ETTN: 6f1c2a9e-3b4d-4e8f-9a1b-2c3d4e5f6a7b", "Işıl Ünal", "Rasimpaşa Mah. Rıhtım Cad. No:3",
         "VKN/TCKN: 12345678950", "Adana Kebap %10 315,00", "1 PORSİYON x 350,00 (indirim 35,00)",
         "Mal Hizmet Toplamı 685,00", "İskonto -35,00", "Hesaplanan KDV (%10) 46,15", "ÖDENECEK TUTAR 650,00",
         "NAKİT 500,00", "KREDİ KARTI 200,00", "PARA ÜSTÜ 50,00",
         "e-Arşiv izni kapsamında elektronik ortamda iletilmiştir."},
        {"Su 0,5 L"}},
    TemplateCase{"MARKA.FR3", ReceiptSets, {{"@ID", 1}}, 1,
        {"07.03.2025 14:05 No: 000123", "2 Çay 30,00", "1 Adana Kebap 315,00", "İndirim -35,00", "TOPLAM 650,00"},
        {"Su 0,5 L"}},
    TemplateCase{"FATURA.FR3", ReceiptSets, {{"@ID", 2}}, 2,
        {"ZENTORIA LOKANTASI FATURA", "Tel: 0216 555 01 23 Fatura No ZEF2025000000012",
         "KADIKÖY V.D. VKN: 9876543210 Fatura Tarihi 07.03.2025", "SAYIN Sayfa 1 / 2", "SAYIN Sayfa 2 / 2",
         "Güneş Yazılım Ltd. Şti.", "Koşuyolu Mah. Mahmut Baba Sok. No:7 Kat:2", "VKN/TCKN: 4560123457",
         "1 Çay 2 BARDAK 15,00 %10 30,00", "42 Hünkâr Beğendi 3 PORSİYON 420,00 %10 1.260,00",
         "KDV Matrahı (%1) 39,60", "Hesaplanan KDV (%10) 1.676,36", "Hesaplanan KDV (%20) 75,00",
         "Vergiler Dahil Toplam 18.930,00", "Ödenecek Tutar 18.930,00 TL", "Yalnız: ONSEKİZBİNDOKUZYÜZOTUZ TL",
         "VERESİYE 18.930,00", "Fiş No: 000124 Kasa: 001 Kasiyer: Kemal Aksoy Sayfa 2 / 2"},
        {}},
    TemplateCase{"IADE.FR3", ReceiptSets, {{"@ID", 3}}, 1,
        {"ZENTORIA LOKANTASI İADE FATURASI", "1 Kaşarlı Pide 1 ADET 150,00 %10 150,00", "İade Edilen Tutar 150,00 TL",
         "İade Nedeni: Ürün soğuk geldi", "NAKİT 150,00"},
        {"Vergi Dairesi:"}},
    TemplateCase{"TOPLUFATURA.FR3", BatchInvoiceSets, {{"@ID", 5}}, 1,
        {"İstanbul Lojistik A.Ş.", "Vergi Dairesi: ERENKÖY", "1 Yemek bedeli (Mart 2025) %10 11.363,64 1.136,36 12.500,00",
         "3 Alkollü içecek bedeli (Mart 2025) %20 1.500,00 300,00 1.800,00", "Mal Hizmet Toplamı 15.818,64",
         "Ödenecek Tutar 17.550,50 TL", "Yalnız: ONYEDİBİNBEŞYÜZELLİ TL, ELLİ KR"},
        {"Ödeme Bilgileri"}},
    TemplateCase{"KASAGIRISCIKIS.FR3", "PR_POS_FIS_MAIN", {{"@ID", 4}}, 1,
        {"KASA ÇIKIŞ", "Belge No: 000126 Kasa: 001", "Ödeme Tipi: NAKİT", "Tüpgaz ve temizlik malzemesi alımı",
         "TUTAR 1.250,50", "Yalnız: BİNİKİYÜZELLİ TL, ELLİ KR", "Teslim Eden Teslim Alan"},
        {"Müşteri:"}},
    TemplateCase{"TEZGAHGRUP.FR3", CounterGroupSets, {{"@ID", 1}, {"@GRUPIDS", "1,5"}}, 1,
        {"TEZGAH SİPARİŞİ", "** ANA YEMEKLER **", "1 Adana Kebap", "+ Ekstra lavaş", "** SICAK İÇECEKLER **", "2 Çay",
         "+ Orta şekerli"},
        {"Künefe", "Bira", "Su 0,5 L"}},
    TemplateCase{"ADISYON.FR3", BillSets, {{"@ID", 1}}, 1,
        {"ADİSYON", "SALON 3", "Adisyon No: 1042 Kişi: 4", "2 Mercimek Çorbası 180,00", "+ Tereyağlı 20,00",
         "4 Çay İKRAM", "TOPLAM 1.500,00", "MALİ DEĞERİ YOKTUR"},
        {"Künefe"}},
    TemplateCase{"HESAP.FR3", BillSets, {{"@ID", 1}}, 1,
        {"HESAP", "2 Adana Kebap 760,00", "2 x 380,00", "TOPLAM 1.500,00", "ÖDENEN 500,00", "KALAN 1.000,00"},
        {"Künefe"}},
    // The kitchen printer of main courses and desserts: only what it has not printed yet.
    TemplateCase{"ADISYONGRUP.FR3", BillSets, {{"@ID", 1}, {"@ISPRINT", false, true}, {"@GRUPIDS", "5,6"}}, 1,
        {"SALON 3", "Garson: Burak Güler", "Sipariş: 13:40 07.03.2025", "** ANA YEMEKLER **", "1 İskender Kebap",
         "+ Tereyağlı", "** TATLILAR **", "*** İPTAL ***", "1 Künefe", "Müşteri Vazgeçti"},
        {"Adana", "Ayran", "Mercimek"}},
    TemplateCase{"ADISYONKONTROL.FR3", BillSets, {{"@ID", 1}, {"@ISPRINT", false, true}, {"@GRUPIDS", "-1"}}, 1,
        {"KONTROL FİŞİ", "1 İskender Kebap 13:40", "3 Ayran 13:40", "4 Çay 13:41", "1 İPTAL Künefe 13:42",
         "4 satır - Kasa 001"},
        {"Adana", "Mercimek"}},
    TemplateCase{"PAKETSERVIS.FR3", BillSets, {{"@ID", 2}}, 1,
        {"PAKET SERVİS", "Ahmet Yılmaz", "Caferağa Mah. Moda Cad. No:12 D:3", "KADIKÖY / İSTANBUL",
         "Tel: 0532 111 22 33", "Not: Zili çalmayın, kapıyı çalın", "Kurye: Murat Kaya", "3 Lahmacun 390,00",
         "TAHSİL EDİLECEK 530,00", "Yalnız: BEŞYÜZOTUZ TL"},
        {"ÖDENEN"}},
    TemplateCase{"ADISYONBEKLETME.FR3", "PR_ADISYON_BEKLETME", {{"@ISLEMKODU", "25030714050000000"}}, 1,
        {"BEKLEYEN FİŞ", "07.03.2025 14:05", "2 Çay", "1 Mercimek Çorbası (0,5 porsiyon)",
         "||| 25030714050000000 |||"},
        {}},
    TemplateCase{"POSKREDIGUNSONU.FR3", "PR_GMU_POS_GUN_SONU_MAIN,PR_GMU_POS_GUN_SONU_DETAY,PR_GMU_POS_GUN_SONU_ODEME_DETAY",
        {{"@ID", 1}}, 1,
        {"POS GÜN SONU", "Seri No: PAV0001 Batch: 0042", "Tarih: 07.03.2025 23:41", "AKBANK",
         "İşyeri: 000111 Terminal: T0001", "KREDİ SATIŞ 4 12.345,60", "KREDİ İADE 1 10,00", "GARANTİ BBVA",
         "BANKA SATIŞ 2 250,50"},
        {}},
    // The till's reports over the day of the documents above (the X since the demo's Z that closed
    // its history: all of them).
    TemplateCase{"XRAPORU.FR3", "SP_POS_XZ_REPORT", {{"@KASANO", "1"}, {"@KASIYERADI", "Kemal Aksoy"}, {"@TIP", "X"}}, 1,
        {"X RAPORU", "Rapor No: 0001 Kasa: 001", "Kasiyer: Kemal Aksoy", "Başlangıç: 22.01.2025 23:59:59", "İADE TOPLAMI 150,00",
         "KASA ÇIKIŞ 1.250,50", "BİLGİ FİŞİDİR - MALİ DEĞERİ YOKTUR"},
        {}},
    TemplateCase{"ZRAPORU.FR3", "SP_POS_XZ_REPORT", {{"@KASANO", "1"}, {"@KASIYERADI", "Kemal Aksoy"}, {"@TIP", "Z"},
        {"@ILKTARIH", QDateTime(QDate(2025, 3, 7), QTime(0, 0))}, {"@SONTARIH", QDateTime(QDate(2025, 3, 7), QTime(23, 59, 59))}}, 1,
        {"Z RAPORU", "Başlangıç: 07.03.2025 00:00:00", "Bitiş: 07.03.2025 23:59:59", "SATIŞ BELGESİ ADEDİ : 2",
         "SATIŞ TOPLAMI 19.580,00", "NAKİT 450,00", "KREDİ KARTI 200,00", "VERESİYE 18.930,00", "KDV %20 MATRAH 493,62",
         "KDV %20 TUTARI 98,72", "TOPLAM KDV 1.821,63", "İADE FİŞİ ADEDİ : 1", "İADE TOPLAMI 150,00",
         "KASA ÇIKIŞ 1.250,50", "GENEL TOPLAM", "NET SATIŞ 19.430,00"},
        {"17.550,50"}},
    // The open-account invoice of the bill report, over the demo's invoice of two lines.
    TemplateCase{"VERESIYEFATURA.FR3", "PR_FATURA_MAIN,PR_FATURA_DETAY,PR_FATURA_KDV", {{"@ID", 1}, {"@GONDERENVKN", ""}}, 1,
        {"ZENTORIA LOKANTASI FATURA", "Tel: 0216 555 01 23 Fatura No FTR2025000001", "Ahmet Yılmaz",
         "1 Adana Kebap 2 PORSİYON 400,00 %10 800,00", "2 Ayran 2 BARDAK 25,00 %10 50,00", "KDV Matrahı (%10) 772,73",
         "Hesaplanan KDV (%10) 77,27", "Vergiler Dahil Toplam 850,00", "Kalan Tutar 850,00 TL",
         "Yalnız: SEKİZYÜZELLİ TL"},
        {}},
    TemplateCase{"GUNSONUADISYON.FR3", "SP_ADISYON_GUN_SONU_REPORT", {{"@KASANO", 1},
        {"@ILKTARIH", QDateTime(QDate(2025, 3, 7), QTime(0, 0))}, {"@SONTARIH", QDateTime(QDate(2025, 3, 7), QTime(23, 59, 59))}}, 1,
        {"GÜN SONU RAPORU", "Kasa: 001", "KAPANAN ADİSYON 0 0,00", "KİŞİ SAYISI 0", "TEZGAH FİŞİ 2 19.580,00",
         "NAKİT 450,00", "KREDİ KARTI 200,00", "VERESİYE 18.930,00", "TOPLAM SATIŞ 19.580,00"},
        {"17.550,50"}},
    TemplateCase{"SATISADETADISYON.FR3", "SP_ADISYON_SATIS_ADET_REPORT", {{"@KASANO", 1},
        {"@ILKTARIH", QDateTime(QDate(2025, 3, 7), QTime(0, 0))}, {"@SONTARIH", QDateTime(QDate(2025, 3, 7), QTime(23, 59, 59))}}, 1,
        {"SATIŞ ADETLERİ RAPORU", "** Ana Yemekler **", "Adana Kebap 5 PORSİYON 1.835,00", "** Tatlılar **",
         "Künefe 1 PORSİYON 120,00", "TOPLAM 19.605,00"},
        {"Kaşarlı Pide 5"}},
    // The drawer opens with the print job itself; nothing goes on the paper.
    TemplateCase{"CEKMECEAC.FR3", "", {}, 1, {}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Print, ShippedTemplate, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString();
                         });

// An option prints what it charged on its line, its price for every piece and portion, so that
// the lines add up to the total; and the receipt's VAT table shares the total over the rates by
// the same amounts (582,50 at 10 %, 150,00 at 20 %).
// clang-format off
const std::vector<TemplateCase> OptionOnAPortionCases = {
    TemplateCase{"FIS.FR3", ReceiptSets, {{"@ID", 6}}, 1, {"+ Ekstra Lavaş 22,50", "TOPLAM 732,50", "%10 529,55 52,95", "%20 125,00 25,00"}, {"15,00"}},
    TemplateCase{"ADISYON.FR3", BillSets, {{"@ID", 3}}, 1, {"+ Ekstra Lavaş 22,50"}, {"15,00"}},
    TemplateCase{"HESAP.FR3", BillSets, {{"@ID", 3}}, 1, {"+ Ekstra Lavaş 22,50", "TOPLAM 582,50"}, {"15,00"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OptionOnAPortion, ShippedTemplate, ::testing::ValuesIn(OptionOnAPortionCases),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString();
                         });

// A line of portions prints how many lines' worth at the price of one and the portion, so that
// quantity times price is the line's amount (printing the portions counted, 1,5 x 560,00 read as
// 840,00 on a line of 560,00).
// clang-format off
const std::vector<TemplateCase> PortionLineCases = {
    TemplateCase{"FIS.FR3", ReceiptSets, {{"@ID", 6}}, 1, {"1 x 560,00 (1,5 porsiyon)"}, {"PORSİYON x"}},
    TemplateCase{"FIS.FR3", ReceiptSets, {{"@ID", 7}}, 1,
        {"Adana Kebap %10 1.120,00", "2 x 560,00 (1,5 porsiyon)", "İPTAL Adana Kebap %10 -560,00",
         "1 x 560,00 (1,5 porsiyon)", "TOPLAM 1.120,00"}, {"PORSİYON x", "-1,5"}},
    TemplateCase{"EARSIV.FR3", ReceiptSets, {{"@ID", 7}, {"@GONDERENVKN", "1111111111"}}, 1,
        {"2 x 560,00 (1,5 porsiyon)"}, {"PORSİYON x"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PortionLine, ShippedTemplate, ::testing::ValuesIn(PortionLineCases),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString() + "_"
                                 + std::to_string(info.index);
                         });

// Texts longer than their column: a customer's wish taken as an option, a company's full title
// and a street address. Every document that prints one breaks it into lines, all of it on the
// paper and clear of what stands beside it, instead of running over the amounts, the invoice's
// number box or off the roll's edge.
const char* const LongOption = "Soğansız, domatessiz, acı sos ayrı kapta, lavaşı ılık ve çıtır olsun";
const char* const LongTitle = "Güneş Yazılım Bilgi Teknolojileri Danışmanlık Sanayi ve Ticaret Limited Şirketi";
const char* const LongAddress = "Koşuyolu Mahallesi Mahmut Baba Sokak Güneş Apartmanı No:7 Kat:2 Daire:5 Kadıköy";

class LongTextTemplate : public ShippedTemplate {
protected:
    void SetUp() override
    {
        ShippedTemplate::SetUp();
        execute("INSERT INTO TBL_POS_FIS_DETAY_OZELLIK (POSFISDETAYID, OZELLIKID, FIYAT, ACIKLAMA) "
                "SELECT ID, NULL, 5, @TEXT FROM TBL_POS_FIS_DETAY "
                "WHERE (FISID = 1 AND SATIRNO = 3) OR (FISID IN (2, 3) AND SATIRNO = 1)",
                LongOption);
        execute("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) "
                "SELECT ID, NULL, 5, @TEXT FROM TBL_ADISYON_DETAY "
                "WHERE (ADISYONID = 1 AND SATIRNO = 3) OR (ADISYONID = 2 AND SATIRNO = 1)",
                LongOption);
        execute("UPDATE TBL_POS_FIS_MAIN SET CARIADI = @TEXT WHERE ID IN (2, 3, 5)", LongTitle);
        execute("UPDATE TBL_CARI_MAIN SET CARIADI = @TEXT", LongTitle);
        execute("UPDATE TBL_CARI_ADRES SET ADRES = @TEXT", LongAddress);
    }

    void execute(const char* sql, const char* text) const
    {
        db::TQuery query(dataModule->connDB);
        query.setSQL(QString::fromLatin1(sql));
        query.addParam("@TEXT", QString::fromUtf8(text));
        query.execSQL();
    }
};

TEST_P(LongTextTemplate, BreaksLongTextsIntoLinesOnThePaper)
{
    const TemplateCase& c = GetParam();
    const std::optional<PreparedReport> prepared = Prepared(c);
    ASSERT_TRUE(prepared);

    EXPECT_TRUE(prepared->overflows.isEmpty()) << prepared->overflows.join(u'\n').toStdString();
    const QString dump = prepared->textDump().simplified();
    for (const QString& text : c.lines) {
        for (const QString& word : text.split(u' '))
            EXPECT_TRUE(dump.contains(word)) << "\"" << word.toStdString() << "\" missing in\n"
                                             << prepared->textDump().toStdString();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Print, LongTextTemplate, ::testing::Values(
    TemplateCase{"FIS.FR3", ReceiptSets, {{"@ID", 1}}, 1, {LongOption}, {}},
    TemplateCase{"EARSIV.FR3", ReceiptSets, {{"@ID", 1}, {"@GONDERENVKN", "1111111111"}}, 1, {LongOption, LongAddress}, {}},
    TemplateCase{"MARKA.FR3", ReceiptSets, {{"@ID", 1}}, 1, {LongOption}, {}},
    TemplateCase{"FATURA.FR3", ReceiptSets, {{"@ID", 2}}, 2, {LongOption, LongTitle, LongAddress}, {}},
    TemplateCase{"IADE.FR3", ReceiptSets, {{"@ID", 3}}, 1, {LongOption, LongTitle, LongAddress}, {}},
    TemplateCase{"TOPLUFATURA.FR3", BatchInvoiceSets, {{"@ID", 5}}, 1, {LongTitle, LongAddress}, {}},
    TemplateCase{"VERESIYEFATURA.FR3", "PR_FATURA_MAIN,PR_FATURA_DETAY,PR_FATURA_KDV", {{"@ID", 1}, {"@GONDERENVKN", ""}}, 1,
        {LongTitle, LongAddress}, {}},
    TemplateCase{"TEZGAHGRUP.FR3", CounterGroupSets, {{"@ID", 1}, {"@GRUPIDS", "1,5"}}, 1, {LongOption}, {}},
    TemplateCase{"ADISYON.FR3", BillSets, {{"@ID", 1}}, 1, {LongOption}, {}},
    TemplateCase{"HESAP.FR3", BillSets, {{"@ID", 1}}, 1, {LongOption}, {}},
    TemplateCase{"ADISYONGRUP.FR3", BillSets, {{"@ID", 1}, {"@ISPRINT", false, true}, {"@GRUPIDS", "5,6"}}, 1, {LongOption}, {}},
    TemplateCase{"ADISYONKONTROL.FR3", BillSets, {{"@ID", 1}, {"@ISPRINT", false, true}, {"@GRUPIDS", "-1"}}, 1, {LongOption}, {}},
    TemplateCase{"PAKETSERVIS.FR3", BillSets, {{"@ID", 2}}, 1, {LongOption, LongAddress}, {}}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) {
        return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString();
    });
// clang-format on

// The program ships a template for every document the till prints, under the names the settings
// and the print routine use, and each one is checked above.
TEST(ShippedTemplates, AreEveryDocumentOfTheTillAndAllChecked)
{
    const QStringList documents {"ADISYON.FR3",
                                 "ADISYONBEKLETME.FR3",
                                 "ADISYONGRUP.FR3",
                                 "ADISYONKONTROL.FR3",
                                 "CEKMECEAC.FR3",
                                 "EARSIV.FR3",
                                 "FATURA.FR3",
                                 "FIS.FR3",
                                 "GUNSONUADISYON.FR3",
                                 "HESAP.FR3",
                                 "IADE.FR3",
                                 "KASAGIRISCIKIS.FR3",
                                 "MARKA.FR3",
                                 "PAKETSERVIS.FR3",
                                 "POSKREDIGUNSONU.FR3",
                                 "SATISADETADISYON.FR3",
                                 "TEZGAHGRUP.FR3",
                                 "TOPLUFATURA.FR3",
                                 "VERESIYEFATURA.FR3",
                                 "XRAPORU.FR3",
                                 "ZRAPORU.FR3"};
    EXPECT_EQ(DefaultTemplateNames(), documents);
    QStringList checked;
    for (const TemplateCase& c : Cases)
        checked << QString::fromLatin1(c.file);
    checked.sort();
    EXPECT_EQ(checked, documents);
    EXPECT_TRUE(DefaultTemplate("YOK.FR3").isEmpty());
}

TEST(ShippedTemplates, AreInstalledWhereMissingAndAShopsOwnIsKept)
{
    TestAppFolder app;
    app.writeFile("Print/fis.fr3", "REPORT 1\n# the shop's own\n");
    const auto first = InstallDefaultTemplates(app.file("Print"));
    ASSERT_TRUE(first.ok()) << first.message().toStdString();
    QStringList expected = DefaultTemplateNames();
    expected.removeAll("FIS.FR3");
    EXPECT_EQ(first.value(), expected);
    EXPECT_EQ(app.readFile("Print/fis.fr3"), QByteArray("REPORT 1\n# the shop's own\n"));
    EXPECT_EQ(app.readFile("Print/FATURA.FR3"), DefaultTemplate("FATURA.FR3"));
    const auto again = InstallDefaultTemplates(app.file("Print"));
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.value().isEmpty());
}

}  // namespace
