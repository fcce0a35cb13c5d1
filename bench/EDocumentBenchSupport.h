#pragma once
// What the e-document benchmarks share: a form that keeps the writer's complaints, a seller, a
// ten-line receipt, and QXmlStreamWriter writing a recorded document again token by token
// (the Qt cost the writer is measured against).

#include "einvoice/model/EDocumentWriter.h"
#include "einvoice/xml/AtomicFile.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <vector>

namespace benchsupport {

// A fresh application folder (till 1) with a branch database, for the whole run.
class BenchHome {
public:
    BenchHome()
    {
        qputenv("ZENTORIA_HOME", home.path().toUtf8());
        IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
        dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + QDir(home.path()).filePath("b.db"));
        dataModule.connDB.open();
        dmdPrj = &dataModule;
    }
    ~BenchHome() { dmdPrj = nullptr; }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    QTemporaryDir home;
    TdmdPrj dataModule;
};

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

inline EDocumentSettings Seller()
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
inline void FillReceipt(TFis& fis)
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

inline std::vector<Token> Record(const QByteArray& Xml)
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

inline QByteArray Replay(const std::vector<Token>& Tokens)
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

inline void WriteTemp(const QString& Path, const QByteArray& Bytes)
{
    QFile::remove(Path);
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly))
        file.write(Bytes);
}

// The Qt cost of the files the writer wrote: Count files of the bytes of the document numbered
// FirstNo in "XML", numbered from there, each through Temp.xml and the atomic write.
inline void QtWritesTheSameFiles(benchmark::State& state, const QString& Home, int FirstNo, int Count)
{
    const QDir home(Home);
    const auto name
        = [&](int No) { return home.filePath(QStringLiteral("XML/ZEN2025%1.xml").arg(No, 9, 10, QLatin1Char('0'))); };
    QFile written(name(FirstNo));
    if (!written.open(QIODevice::ReadOnly)) {
        state.SkipWithError("run the writer's benchmark first");
        return;
    }
    const QByteArray original = written.readAll();
    const std::vector<Token> tokens = Record(original);
    if (Replay(tokens) != original) {
        state.SkipWithError("the replayed bytes differ from the writer's");
        return;
    }
    for (auto _ : state) {
        for (int i = FirstNo; i < FirstNo + Count; ++i) {
            const QByteArray bytes = Replay(tokens);
            WriteTemp(home.filePath("Temp.xml"), bytes);
            benchmark::DoNotOptimize(WriteFileAtomically(name(i), home.path(), bytes));
        }
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// The benchmarks of the program, run on one fixture made once (Shared points at it meanwhile).
template <typename Fixture> int RunOnFixture(int argc, char** argv, Fixture*& Shared)
{
    QCoreApplication app(argc, argv);
    Fixture fixture;
    Shared = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shared = nullptr;
    return 0;
}

}  // namespace benchsupport
