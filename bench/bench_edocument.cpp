// Writing e-documents: 1000 ten-line receipts, each built, rounded by the embedded database
// and put in place atomically as "XML/<number>.xml" with "Temp.xml" beside it. Reported
// against the Qt cost of the same files: QXmlStreamWriter writing the same bytes (replayed from
// a recorded token list) with the same Temp.xml and atomic write. Target: at least 500
// receipts per second.

#include "einvoice/model/EDocumentWriter.h"
#include "einvoice/xml/AtomicFile.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"
#include "sales/model/untFis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Receipts = 1000;

class SilentForm : public IEDocumentForm {
public:
    void ShowErrorDialog(const QString& Text) override { errors << Text; }
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override
    {
        errors << (Error ? Text + QString::fromUtf8(Error->what()) : Text);
    }
    QString GetEBelgeNo(EBelgeKind) override { return QStringLiteral("ZEN2025000000001"); }
    QStringList errors;
};

EDocumentSettings Seller()
{
    EDocumentSettings s;
    s.VergiNo = "1234567890";
    s.FirmaAdi = "Kelvora Gıda Ltd.";
    s.VergiDairesi = "Kadıköy";
    s.Ilce = "Kadıköy";
    s.Il = "İstanbul";
    s.IbanNo = "TR330006100519786457841326";
    return s;
}

// Ten lines at 1, 10 and 20 %, one with its own discount, and a receipt discount.
void FillReceipt(TFis& fis)
{
    const Currency oranlar[] = {Currency(1), Currency(10), Currency(20)};
    for (int i = 0; i < 10; ++i) {
        const Currency miktar = Currency(1 + i % 3);
        const Currency fiyat = Currency::fromRaw(125000 + 3700 * i);
        auto* line
            = new TSatisRow(QString::number(8690000000000 + i), "Ürün & Menü", "ADET", miktar, fiyat, miktar * fiyat,
                            oranlar[i % 3], i + 1, 1, QString(), QString(), TBarkodType::btNormal);
        fis.Rows().Add(line);
        if (i == 4)
            fis.addLineDiscount(line, new TIndirimRow(line, "04", false, 0, -Currency(2)));
    }
    fis.Rows().Add(new TIndirimRow(nullptr, "06", true, 5, -Currency(10)));
}

struct Token {
    QXmlStreamReader::TokenType type;
    QString name;
    QXmlStreamNamespaceDeclarations namespaces;
    QXmlStreamAttributes attributes;
    QString text;
};

std::vector<Token> Record(const QByteArray& Xml)
{
    std::vector<Token> tokens;
    QXmlStreamReader reader(Xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        tokens.push_back({reader.tokenType(), reader.qualifiedName().toString(), reader.namespaceDeclarations(),
                          reader.attributes(), reader.text().toString()});
    }
    return tokens;
}

QByteArray Replay(const std::vector<Token>& Tokens)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    for (size_t i = 0; i < Tokens.size(); ++i) {
        const Token& t = Tokens[i];
        switch (t.type) {
        case QXmlStreamReader::StartDocument: xml.writeStartDocument(QStringLiteral("1.0")); break;
        case QXmlStreamReader::EndDocument: xml.writeEndDocument(); break;
        case QXmlStreamReader::StartElement:
            xml.writeStartElement(t.name);
            for (const QXmlStreamNamespaceDeclaration& ns : t.namespaces) {
                if (ns.prefix().isEmpty())
                    xml.writeDefaultNamespace(ns.namespaceUri().toString());
                else
                    xml.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            }
            for (const QXmlStreamAttribute& a : t.attributes)
                xml.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            // An empty text element is written with its end tag, as the writer writes it.
            if (i + 1 < Tokens.size() && Tokens[i + 1].type == QXmlStreamReader::EndElement)
                xml.writeCharacters(QString());
            break;
        case QXmlStreamReader::EndElement: xml.writeEndElement(); break;
        case QXmlStreamReader::Characters: xml.writeCharacters(t.text); break;
        default: break;
        }
    }
    return bytes;
}

void WriteTemp(const QString& Path, const QByteArray& Bytes)
{
    QFile::remove(Path);
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly))
        file.write(Bytes);
}

class Fixture {
public:
    Fixture()
    {
        qputenv("ZENTORIA_HOME", home.path().toUtf8());
        IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
        dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + QDir(home.path()).filePath("b.db"));
        dataModule.connDB.open();
        dmdPrj = &dataModule;
        FillReceipt(fis);
    }
    ~Fixture() { dmdPrj = nullptr; }

    QTemporaryDir home;
    TdmdPrj dataModule;
    TFis fis;
    EDocumentSettings settings = Seller();
    SilentForm form;
    EDocumentTill till {dataModule.connDB, settings, QStringLiteral("1"), QStringLiteral("Ali Kasa")};
};

Fixture* fixture = nullptr;

void BM_EDocumentWriter(benchmark::State& state)
{
    EDocumentWriter writer;
    const QDateTime tarih(QDate(2025, 7, 2), QTime(14, 5, 9));
    for (auto _ : state) {
        for (int i = 0; i < Receipts; ++i) {
            fixture->fis.SetEFaturaKodu(QStringLiteral("ZEN2025%1").arg(i, 9, 10, QLatin1Char('0')));
            if (!writer.CreateEFaturaXML(fixture->fis, tarih, fixture->till, fixture->form).Ok) {
                state.SkipWithError(qPrintable(fixture->form.errors.join(" / ")));
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Receipts);
}

void BM_QXmlStreamWriterSameBytes(benchmark::State& state)
{
    const QDir home(fixture->home.path());
    QFile written(home.filePath("XML/ZEN2025000000000.xml"));
    if (!written.open(QIODevice::ReadOnly)) {
        state.SkipWithError("run the writer benchmark first");
        return;
    }
    const QByteArray original = written.readAll();
    const std::vector<Token> tokens = Record(original);
    if (Replay(tokens) != original) {
        state.SkipWithError("the replayed bytes differ from the writer's");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < Receipts; ++i) {
            const QByteArray bytes = Replay(tokens);
            WriteTemp(home.filePath("Temp.xml"), bytes);
            const QString target = home.filePath(QStringLiteral("XML/ZEN2025%1.xml").arg(i, 9, 10, QLatin1Char('0')));
            benchmark::DoNotOptimize(WriteFileAtomically(target, home.path(), bytes));
        }
    }
    state.SetItemsProcessed(state.iterations() * Receipts);
}

BENCHMARK(BM_EDocumentWriter)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QXmlStreamWriterSameBytes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Fixture shared;
    fixture = &shared;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}
