// The writer's run: what it corrects on the receipt, what it refuses, which switches keep the
// file back, how a failed write ends, and the bytes the integrators' blocks are written as.
#include "EDocumentSupport.h"
#include "FailingDevice.h"

#include "einvoice/model/UnitCodes.h"

#include "core/data/untDataModule.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EDocumentWriterTest : public EDocumentTest {
protected:
    void SetUp() override
    {
        EDocumentTest::SetUp();
        Add(Line("Lahmacun", "2", "45", "10"));
    }
    bool Written(const QString& Name) const { return QFileInfo::exists(app->file(Name)); }
    QString Value(const char* XPath) const
    {
        return UblFile(DocumentPath()).Values(QString::fromUtf8(XPath)).join(u'|');
    }
};

}  // namespace

TEST_F(EDocumentWriterTest, DocumentTypesMinusOneAndMinusTwoEndAtOnce)
{
    for (const int tipi : {-1, -2}) {
        fis->SetBelgeTipi(tipi);
        const EDocumentResult result = Run();
        EXPECT_TRUE(result.Ok);
        EXPECT_TRUE(result.Path.isEmpty());
        EXPECT_EQ(form.numbersDrawn, 0);
        EXPECT_FALSE(result.Customer);
        EXPECT_FALSE(Written("Temp.xml"));
        EXPECT_FALSE(Written("XML"));
    }
}

TEST_F(EDocumentWriterTest, ACustomerWithoutANameBecomesTheUnnamedConsumer)
{
    fis->SetMusteriAdi("Al");
    fis->SetVKN("9876543210");
    fis->SetIsEFatura(true);
    const EDocumentResult result = Run();
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(Corrected().VKN, "11111111111");
    EXPECT_EQ(Corrected().MusteriAdi, "Nihai Tüketici");
    EXPECT_FALSE(Corrected().IsEFatura);
    EXPECT_EQ(result.Kind, EBelgeKind::Arsiv);
    EXPECT_EQ(form.kinds, std::vector<EBelgeKind>({EBelgeKind::Arsiv}));
    EXPECT_EQ(Value("/inv:Invoice/cbc:ProfileID"), "EARSIVFATURA");
}

// The save drew the number from the e-invoice counter before the writer made the receipt an
// e-archive document: that counter is the one to raise, or the next e-invoice repeats it.
TEST_F(EDocumentWriterTest, ReportsTheCounterANumberAlreadyDrawnCameFrom)
{
    fis->SetEFaturaKodu("FAT2025000000007");
    fis->SetIsEFatura(true);
    const EDocumentResult result = Run();
    ASSERT_TRUE(result.Ok);
    EXPECT_FALSE(Corrected().IsEFatura);
    EXPECT_EQ(result.Kind, EBelgeKind::Fatura);
    EXPECT_EQ(form.numbersDrawn, 0);
    EXPECT_EQ(result.Path, DocumentPath("FAT2025000000007"));
}

TEST_F(EDocumentWriterTest, RefusesTheUnnamedConsumerNumberOnAnEInvoice)
{
    fis->SetMusteriAdi("Deniz Gıda");
    fis->SetVKN("11111111111");
    fis->SetIsEFatura(true);
    EXPECT_FALSE(Run().Ok);
    EXPECT_EQ(form.dialogs, QStringList({"Lütfen Müşteriyi Tekrar Seçiniz"}));
    EXPECT_FALSE(Written("Temp.xml"));
}

TEST_F(EDocumentWriterTest, DrawsANumberOnlyWhenTheReceiptHasNone)
{
    fis->SetEFaturaKodu("ABC202500000001");  // 15 characters
    ASSERT_TRUE(Run().Ok);
    EXPECT_EQ(form.numbersDrawn, 1);
    EXPECT_EQ(Corrected().EFaturaKodu, "ABC2025000000001");

    form.nextNo = "AB2025";
    fis->SetEFaturaKodu(QString());
    EXPECT_FALSE(Run().Ok);
    EXPECT_EQ(form.dialogs, QStringList({"EFatura Kodu Alınamadı. Uygulamayı Kapatıp Açınız.!"}));
}

TEST_F(EDocumentWriterTest, DropsAnEMailAddressTheDatabaseRejects)
{
    settings.Entegrator = 1;
    for (const char* address : {"not an address", "x'); DELETE FROM TBL_CARI_MAIN; --"}) {
        fis->SetEPostaAdresi(QString::fromUtf8(address));
        ASSERT_TRUE(Run().Ok);
        EXPECT_TRUE(Corrected().EPostaAdresi.isEmpty()) << address;
        EXPECT_EQ(Value("/inv:Invoice/cac:AdditionalDocumentReference[1]/cbc:DocumentType"), "KAGIT");
    }
    fis->SetEPostaAdresi("ayse@example.com");
    ASSERT_TRUE(Run().Ok);
    EXPECT_EQ(Corrected().EPostaAdresi, "ayse@example.com");
    EXPECT_EQ(Value("/inv:Invoice/cac:AdditionalDocumentReference[1]/cbc:DocumentType"), "ELEKTRONIK");
}

// The stored address never reaches the document; the tax office comes from the card found by
// code, else from the first card with the receipt's number, else it is empty.
TEST_F(EDocumentWriterTest, ClearsTheAddressAndReadsTheTaxOfficeAgain)
{
    dmdPrj->connDB.execute("INSERT INTO TBL_CARI_MAIN (CARIKODU, VERGIDAIRESI, VERGINO) VALUES "
                           "('C1', 'Kodla Bulunan', '1111111112'), ('C2', 'Numarayla Bulunan', '9876543210')");
    struct Case {
        const char* kodu;
        const char* vkn;
        const char* vergiDairesi;
    };
    for (const Case& c : {Case {"C1", "9876543210", "Kodla Bulunan"}, Case {"YOK", "9876543210", "Numarayla Bulunan"},
                          Case {"", "9876543210", "Numarayla Bulunan"}, Case {"", "5555555555", ""}}) {
        fis->SetMusteriAdi("Deniz Gıda");
        fis->SetMusteriKodu(QString::fromUtf8(c.kodu));
        fis->SetVKN(QString::fromUtf8(c.vkn));
        fis->SetMusteriAdresi("Bağdat Cad. 1");
        fis->SetVergiDairesi("elle yazılan");
        ASSERT_TRUE(Run().Ok);
        EXPECT_TRUE(Corrected().MusteriAdresi.isEmpty());
        EXPECT_EQ(Corrected().VergiDairesi, QString::fromUtf8(c.vergiDairesi)) << c.kodu;
        EXPECT_EQ(Value("//cac:AccountingCustomerParty//cac:PartyTaxScheme//cbc:Name"), c.vergiDairesi);
        EXPECT_EQ(Value("//cac:AccountingCustomerParty//cbc:StreetName"), "");
    }
}

TEST_F(EDocumentWriterTest, AnEmptyNumberBecomesTheUnnamedConsumersInTheCorrections)
{
    fis->SetMusteriAdi("Deniz Gıda");
    ASSERT_TRUE(Run().Ok);
    EXPECT_EQ(Corrected().VKN, "11111111111");
    EXPECT_EQ(Value("//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID"), "11111111111");
}

// Names and numbers as cards and keyboards bring them: blanks around them and line breaks in
// them are not part of the name or the number, and a number that is neither a tax number of 10
// digits nor an identity number of 11 is the unnamed consumer's, as the revenue administration
// refuses a document for it.
TEST_F(EDocumentWriterTest, CustomerNamesAndNumbersAsTheRevenueAdministrationTakesThem)
{
    struct Case {
        const char* name;
        const char* vkn;
        const char* writtenName;
        const char* writtenVkn;
        const char* scheme;
        const char* person;  // first and family name, "" for no person
    };
    const Case cases[] = {
        {"Deniz Gıda A.Ş.", "9876543210", "Deniz Gıda A.Ş.", "9876543210", "VKN", ""},
        {"  Ayşe Yılmaz ", "12345678901", "Ayşe Yılmaz", "12345678901", "TCKN", "Ayşe|Yılmaz"},
        {"Ayşe\r\nYılmaz", "12345678901", "Ayşe Yılmaz", "12345678901", "TCKN", "Ayşe|Yılmaz"},
        {"Mehmet ", "12345678901", "Mehmet", "12345678901", "TCKN", "Mehmet|Mehmet"},
        {"Deniz Gıda A.Ş.", "9876543210 ", "Deniz Gıda A.Ş.", "9876543210", "VKN", ""},
        {"Ayşe Yılmaz", "123456789", "Ayşe Yılmaz", "11111111111", "TCKN", "Ayşe|Yılmaz"},
        {"Ayşe Yılmaz", "123456789012", "Ayşe Yılmaz", "11111111111", "TCKN", "Ayşe|Yılmaz"},
        {"Deniz Gıda A.Ş.", "98765A3210", "Deniz Gıda A.Ş.", "11111111111", "TCKN", "Deniz|Gıda A.Ş."},
        {"   ", "9876543210", "Nihai Tüketici", "11111111111", "TCKN", "Nihai|Tüketici"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" / ") + c.vkn);
        fis->SetMusteriAdi(QString::fromUtf8(c.name));
        fis->SetVKN(QString::fromUtf8(c.vkn));
        ASSERT_TRUE(Run().Ok) << qPrintable(form.dialogs.join(" / ") + form.alerts.join(" / "));
        EXPECT_EQ(Corrected().MusteriAdi, QString::fromUtf8(c.writtenName));
        EXPECT_EQ(Corrected().VKN, QString::fromUtf8(c.writtenVkn));
        EXPECT_EQ(Value("//cac:AccountingCustomerParty//cac:PartyName/cbc:Name"), QString::fromUtf8(c.writtenName));
        EXPECT_EQ(Value("//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID"),
                  QString::fromUtf8(c.writtenVkn));
        EXPECT_EQ(Value("//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID/@schemeID"),
                  QString::fromUtf8(c.scheme));
        EXPECT_EQ(Value("//cac:AccountingCustomerParty//cac:Person/*"), QString::fromUtf8(c.person));
        EXPECT_EQ(UblFile(DocumentPath()).SchemaErrors(settings), QString());
    }
}

// A registered taxpayer's number that is no number is refused as the unnamed consumer's is:
// an e-invoice cannot go to the unnamed consumer.
TEST_F(EDocumentWriterTest, RefusesAnEInvoiceToANumberOfTheWrongLength)
{
    fis->SetMusteriAdi("Deniz Gıda");
    fis->SetVKN("987654321");
    fis->SetIsEFatura(true);
    EXPECT_FALSE(Run().Ok);
    EXPECT_EQ(form.dialogs, QStringList({"Lütfen Müşteriyi Tekrar Seçiniz"}));
    EXPECT_FALSE(Written("Temp.xml"));
}

TEST_F(EDocumentWriterTest, RefusesAReceiptWithoutLiveLinesBeforeAnyFile)
{
    fis->SatisRows().front()->SetIsIptal(true);
    EXPECT_FALSE(Run().Ok);
    EXPECT_EQ(form.dialogs, QStringList({"BELGEYE AİT KALEMLER BULUNAMADI.!"}));
    EXPECT_FALSE(Written("Temp.xml"));
    EXPECT_FALSE(Written("XML"));
}

// Each switch keeps back the files of its own kind only; the run still counts as done.
TEST_F(EDocumentWriterTest, TheSwitchOfADocumentsKindKeepsItsFileBack)
{
    struct Case {
        bool eFatura;
        bool eFaturaOff;
        bool eArsivOff;
        bool written;
    };
    for (const Case& c : {Case {false, false, true, false}, Case {false, true, false, true},
                          Case {true, true, false, false}, Case {true, false, true, true}}) {
        QDir(app->file("XML")).removeRecursively();
        QDir(app->file("SEND")).removeRecursively();
        fis->SetMusteriAdi("Deniz Gıda");
        fis->SetVKN("9876543210");
        fis->SetIsEFatura(c.eFatura);
        settings.EFaturaXmlOlusmasin = c.eFaturaOff;
        settings.EArsivXmlOlusmasin = c.eArsivOff;
        const EDocumentResult result = Run();
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(result.Path.isEmpty(), !c.written);
        EXPECT_EQ(Written("XML/ABC2025000000001.xml"), c.written);
        EXPECT_EQ(Written("SEND"), c.written);
        EXPECT_TRUE(Written("Temp.xml"));
    }
}

TEST_F(EDocumentWriterTest, AFailedWriteAlertsAndLeavesNoPartOfTheFile)
{
    for (const qint64 limit : {qint64(0), qint64(1000), qint64(4000)}) {
        EDocumentFile file;
        file.SetDeviceFilter([limit](QIODevice& target) { return std::make_unique<FailingDevice>(target, limit); });
        form.alerts.clear();
        const EDocumentResult result = Run(EDocumentWriter(file));
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Path.isEmpty());
        ASSERT_EQ(form.alerts.size(), 1);
        EXPECT_TRUE(form.alerts.front().contains("No space left")) << qPrintable(form.alerts.front());
        EXPECT_TRUE(QDir(app->file("XML")).isEmpty());
    }
    ASSERT_TRUE(QDir(app->path()).mkpath("XML/ABC2025000000001.xml"));
    EXPECT_FALSE(Run().Ok);
    EXPECT_EQ(form.alerts.size(), 2);
    EXPECT_TRUE(QFileInfo(DocumentPath()).isDir());
}

TEST_F(EDocumentWriterTest, RefusesANumberThatWouldLeaveTheXmlFolder)
{
    fis->SetEFaturaKodu("../../2025/000001");
    EXPECT_FALSE(Run().Ok);
    ASSERT_EQ(form.alerts.size(), 1);
    EXPECT_TRUE(form.alerts.front().contains("../../2025/000001"));
    EXPECT_FALSE(Written("XML"));
    EXPECT_FALSE(Written("Temp.xml"));
}

// The extension blocks are exact bytes the integrators' software looks for.
TEST_F(EDocumentWriterTest, WritesTheIntegratorsExtensionBlocksAndDeclarations)
{
    settings.Entegrator = 2;
    ASSERT_TRUE(Run().Ok);
    const QByteArray foriba = ReadAll(DocumentPath());
    EXPECT_TRUE(foriba.contains("xmlns:ccts=\"urn:un:unece:uncefact:documentation:2\"><ext:UBLExtensions><ext:"
                                "UBLExtension><ext:ExtensionContent>\r\n </ext:ExtensionContent></ext:UBLExtension>"
                                "</ext:UBLExtensions><cbc:UBLVersionID>"));
    EXPECT_TRUE(foriba.contains("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" xmlns:ds="));

    settings.Entegrator = 6;
    ASSERT_TRUE(Run().Ok);
    EXPECT_TRUE(ReadAll(DocumentPath())
                    .contains("<ext:UBLExtensions><ext:UBLExtension><ext:ExtensionContent><auto-generated-wildcard />"
                              "</ext:ExtensionContent></ext:UBLExtension></ext:UBLExtensions>\r\n<cbc:UBLVersionID>"));

    settings.Entegrator = 0;
    ASSERT_TRUE(Run().Ok);
    const QByteArray isis = ReadAll(DocumentPath());
    EXPECT_FALSE(isis.contains("UBLExtensions"));
    EXPECT_TRUE(isis.contains("xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" xmlns:cbc=\"urn:oasis:"
                              "names:specification:ubl:schema:xsd:CommonBasicComponents-2\" xmlns:cac="));
    EXPECT_EQ(isis.count("xmlns:cbc"), 1);
    EXPECT_EQ(isis.count("xmlns:"), 5);
    EXPECT_EQ(ReadAll(app->file("Temp.xml")), isis);
}

TEST_F(EDocumentWriterTest, HizliGetsANewReferenceGuidAtEveryRun)
{
    settings.Entegrator = 6;
    QStringList guids;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Run().Ok);
        guids << Value("/inv:Invoice/cac:AdditionalDocumentReference[1]/cbc:ID");
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$").match(guids.last()).hasMatch())
            << qPrintable(guids.last());
    }
    EXPECT_NE(guids[0], guids[1]);
}

TEST_F(EDocumentWriterTest, SellerVariants)
{
    settings.VergiNo = "12345678901";
    settings.FirmaAdi = "Ahmet Can - Kelvora Lokanta";
    settings.MersisNo = "0123456789000015";
    settings.IbanNo.clear();
    ASSERT_TRUE(Run().Ok);
    const UblFile file(DocumentPath());
    EXPECT_EQ(file.Values("//cac:AccountingSupplierParty//cac:PartyIdentification/cbc:ID/@schemeID").join(u'|'),
              "TCKN|MERSISNO");
    EXPECT_EQ(file.Values("//cac:AccountingSupplierParty//cac:PartyName").join(u'|'), "");
    EXPECT_EQ(file.Values("//cac:AccountingSupplierParty//cac:Person/*").join(u'|'), "Ahmet Can|Kelvora Lokanta");
    EXPECT_EQ(file.Values("/inv:Invoice/cac:PaymentMeans/*").join(u'|'), "10|2025-07-02");
    EXPECT_EQ(file.SchemaErrors(settings), QString());

    settings.VergiNo = "12345678901";
    settings.FirmaAdi = "Kelvora";
    settings.MersisNo.clear();
    settings.IbanNo = "TR111111111111111111111111";
    ASSERT_TRUE(Run().Ok);
    const UblFile again(DocumentPath());
    EXPECT_EQ(again.Values("//cac:AccountingSupplierParty//cac:Person/*").join(u'|'), "Kelvora|.");
    EXPECT_EQ(again.Values("//cac:AccountingSupplierParty//cac:PartyIdentification").size(), 1);
    EXPECT_EQ(again.Values("/inv:Invoice/cac:PaymentMeans/cac:PayeeFinancialAccount/*").join(u'|'),
              "TR111111111111111111111111|TRY|Tahsilat");
}

TEST_F(EDocumentWriterTest, PromotionsAndPaymentNotes)
{
    fis->PromosyonList().AddPromosyon("05", Currency(), M("5"), "2 AL 1 ÖDE", nullptr);
    fis->PromosyonList().AddPromosyon("06", Currency(), M("3"), "Öğle menüsü", nullptr);
    ProgramIni("KREDI", "ADI2", "KREDİ KARTI");
    fis->Rows().Add(new TOdemeRow(2, M("50"), Currency(), "", "", "TL", Currency(1), Currency()));
    fis->Rows().Add(new TOdemeRow(0, M("40"), Currency(), "", "", "TL", Currency(1), Currency()));
    fis->Rows().Add(new TParaUstuRow(M("0"), "TL", Currency(1)));
    settings.Entegrator = 5;
    ASSERT_TRUE(Run().Ok);
    EXPECT_EQ(Value("/inv:Invoice/cbc:Note[position() < 4]"), "PROMOSYONLAR|2 AL 1 ÖDE|Öğle menüsü");
    EXPECT_EQ(Value("/inv:Invoice/cbc:Note[position() > 6]"), "KREDİ KARTI : 50,00 TL|NAKİT : 40,00 TL");

    settings.OdemeBilgileriGorunmesin = true;
    ASSERT_TRUE(Run().Ok);
    EXPECT_EQ(UblFile(DocumentPath()).Values("/inv:Invoice/cbc:Note").size(), 6);
}

// A rate with decimals is written with ".", whatever the till's number format.
TEST_F(EDocumentWriterTest, WritesARateWithAPoint)
{
    Add(Line("Özel", "1", "118.5", "18.5"));
    ASSERT_TRUE(Run().Ok);
    EXPECT_EQ(Value("/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:Percent"), "10|18.5");
    EXPECT_EQ(UblFile(DocumentPath()).SchemaErrors(settings), QString());
}

TEST(UnitCodes, FollowTheTestsInTheirOrder)
{
    const std::pair<const char*, const char*> cases[]
        = {{"ADET", "NIU"}, {"PAKET", "PA"},  {"Paket", "NIU"}, {"KUTU", "BX"},      {"ÇUVAL", "SA"},
           {"Gram", "GRM"}, {"GRAM", "GRM"},  {"METRE", "MTR"}, {"Metre", "MTR"},    {"LT", "LTR"},
           {"Lt", "NIU"},   {"Litre", "LTR"}, {"LİTRE", "LTR"}, {"KILOGRAM", "KGM"}, {"Kilo", "KGM"},
           {"KĞ", "KGM"},   {"kg", "NIU"},    {"", "NIU"},      {"PORSİYON", "NIU"}};
    for (const auto& [birim, code] : cases)
        EXPECT_EQ(UnitCodeOf(QString::fromUtf8(birim)), code) << birim;
}
