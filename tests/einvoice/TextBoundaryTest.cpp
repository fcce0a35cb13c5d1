// Text on its way through every place the till keeps it: the settings file, the hold-slot file,
// the branch database and the e-document XML. Half an emoji (a lone UTF-16 surrogate), a file
// that is not valid UTF-8, and every Turkish letter at the very end of a file without a line end:
// what is read back is what was meant (U+FFFD with one warning line for what had no meaning), or
// the text is refused where it enters, with its reason.
#include "einvoice/xml/InvoiceXmlWriter.h"
#include "einvoice/xml/UBLInvoice21.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/AskiSlots.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CapturedWarnings.h"
#include "fixtures/QueryRows.h"
#include "platform/IniFile.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const QChar TextBoundaryHigh(0xD83D);  // the first half of 😀
const QChar TextBoundaryLow(0xDE00);  // its second half

struct TextBoundaryCase {
    const char* name;
    QString text;
    QString meant;  // what the database, the XML and a UTF-8 settings file give back
    bool inCodePage;  // a Windows-1254 settings file can hold it (else the write is refused)
    const char* slotRefusal;  // why the hold-slot file refuses it as a customer code; "" when it holds it
};

// The Turkish letters, as text and as their Windows-1254 bytes.
struct TextBoundaryLetter {
    const char* letter;
    char byte;
};
const TextBoundaryLetter TextBoundaryLetters[] = {
    {"Ç", '\xC7'}, {"Ğ", '\xD0'}, {"İ", '\xDD'}, {"Ö", '\xD6'}, {"Ş", '\xDE'}, {"Ü", '\xDC'},
    {"ç", '\xE7'}, {"ğ", '\xF0'}, {"ı", '\xFD'}, {"ö", '\xF6'}, {"ş", '\xFE'}, {"ü", '\xFC'},
};

std::vector<TextBoundaryCase> textBoundaryCases()
{
    const char* invalid = "  GEÇERSİZ KARAKTER ";
    std::vector<TextBoundaryCase> cases {
        {"every Turkish letter", "ÇĞİÖŞÜçğıöşü", "ÇĞİÖŞÜçğıöşü", true, ""},
        {"a lone first half at the end", "Ayşe " + QString(TextBoundaryHigh), "Ayşe \uFFFD", false, invalid},
        {"a lone second half inside", "A" + QString(TextBoundaryLow) + "B", "A\uFFFDB", false, invalid},
        {"halves the wrong way round", QString(TextBoundaryLow) + TextBoundaryHigh, "\uFFFD\uFFFD", false, invalid},
        {"a whole emoji", "Çay " + QString(TextBoundaryHigh) + TextBoundaryLow,
         "Çay " + QString(TextBoundaryHigh) + TextBoundaryLow, false, invalid},
    };
    for (const TextBoundaryLetter& l : TextBoundaryLetters)
        cases.push_back(
            {l.letter, "HOŞ " + QString::fromUtf8(l.letter), "HOŞ " + QString::fromUtf8(l.letter), true, ""});
    return cases;
}

class TextBoundaryTest : public DbTest {
protected:
    QString settingsFile() const { return app->file("Musteri.ini"); }

    // Written into a new (UTF-8) settings file and read back.
    QString throughTheSettingsFile(const QString& text)
    {
        QFile::remove(settingsFile());
        EXPECT_TRUE(IniWrite(settingsFile(), "MUSTERIEKRANI", "MESAJ1", text));
        return IniRead(settingsFile(), "MUSTERIEKRANI", "MESAJ1");
    }

    // Written into a settings file kept in Windows-1254; empty when the write was refused, with
    // the reason in `error`.
    std::optional<QString> throughACodePageSettingsFile(const QString& text, QString& error)
    {
        app->writeFile("Musteri.ini", "[MUSTERIEKRANI]\r\nMESAJ2=Ho\xFE");
        if (!IniWrite(settingsFile(), "MUSTERIEKRANI", "MESAJ1", text, &error))
            return std::nullopt;
        return IniRead(settingsFile(), "MUSTERIEKRANI", "MESAJ1");
    }

    // The customer code of a slot file whose last line has no line end.
    QString throughTheSlotFile(const QString& musteriKodu)
    {
        QByteArray file = AskiKimlikLine("0F8E5C1A-1B2C-4D3E-8F90-A1B2C3D4E5F6")
            + AskiLine(musteriKodu, "101", Currency(1), Currency(5));
        file.chop(2);
        const TAskiContent read = ParseAskiContent(file);
        EXPECT_TRUE(read.BadLines.isEmpty());
        return read.Lines.isEmpty() ? QStringLiteral("(no line)") : read.Lines.first().MusteriKodu;
    }

    QString throughTheDatabase(const QString& text)
    {
        db::TQuery insert(dataModule->connDB);
        insert.setSQL("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI) VALUES ('TB', @ADI)");
        insert.addParam("@ADI", text);
        insert.execSQL();
        const QStringList read
            = QueryRows(dataModule->connDB, "SELECT CARIADI FROM TBL_CARI_MAIN WHERE CARIKODU = 'TB'");
        dataModule->connDB.execute("DELETE FROM TBL_CARI_MAIN WHERE CARIKODU = 'TB'");
        return read.value(0);
    }

    // A note of an e-document, as an XML reader reads it; the writer's error instead when it
    // stopped.
    QString throughTheXml(const QString& text)
    {
        ubl::UblDocument document;
        ubl::UblNode& invoice = ubl::GetInvoice(document);
        document.DeclareNamespace(
            QStringLiteral("cbc"),
            QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"));
        invoice.Set("UBLVersionID", "2.1");
        invoice.List("Note").Add(text);
        invoice.Set("CopyIndicator", "false");
        const InvoiceXml xml = InvoiceXmlBytes(document);
        if (!xml.Error.isEmpty())
            return xml.Error;
        QXmlStreamReader reader(xml.Bytes);
        QString note;
        bool copyIndicator = false;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.qualifiedName() == QLatin1String("cbc:Note"))
                note = reader.readElementText();
            else if (reader.qualifiedName() == QLatin1String("cbc:CopyIndicator"))
                copyIndicator = reader.readElementText() == QLatin1String("false");
        }
        EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
        EXPECT_TRUE(copyIndicator) << "the element after the note keeps its name";
        return note;
    }

    CapturedWarnings warnings;
};

TEST_F(TextBoundaryTest, EveryPlaceGivesBackWhatWasMeantOrRefusesIt)
{
    for (const TextBoundaryCase& c : textBoundaryCases()) {
        SCOPED_TRACE(c.name);
        const qsizetype warned = c.text == c.meant ? 0 : 1;
        CapturedWarnings::take();

        EXPECT_EQ(throughTheSettingsFile(c.text), c.meant);
        EXPECT_EQ(CapturedWarnings::take().size(), warned);
        QString error;
        const std::optional<QString> codePage = throughACodePageSettingsFile(c.text, error);
        EXPECT_EQ(codePage.has_value(), c.inCodePage) << qPrintable(error);
        if (codePage) {
            EXPECT_EQ(*codePage, c.meant);
        } else {
            EXPECT_TRUE(error.contains("Windows-1254")) << qPrintable(error);
        }
        CapturedWarnings::take();

        EXPECT_EQ(AskiCustomerCodeRefusal(c.text), QString::fromUtf8(c.slotRefusal));
        if (QString(c.slotRefusal).isEmpty()) {
            EXPECT_EQ(throughTheSlotFile(c.text), c.meant);
        }

        EXPECT_EQ(throughTheDatabase(c.text), c.meant);
        EXPECT_EQ(CapturedWarnings::take().size(), warned);

        EXPECT_EQ(throughTheXml(c.text), c.meant);
        EXPECT_EQ(CapturedWarnings::take().size(), warned);
    }
}

// Bytes at the very end of a file without a line end: a settings file is UTF-8 when all of it
// is valid UTF-8 and Windows-1254 otherwise; the hold-slot file is always Windows-1254, the code
// page it is written in. Either way a rewrite of another key keeps the bytes as they were.
TEST_F(TextBoundaryTest, TheLastBytesOfAFileWithoutALineEndAreReadInTheFilesEncoding)
{
    struct Case {
        QString name;
        QByteArray last;
        QString settings;  // MESAJ1 as read: "Ho" and the bytes
        QString slot;  // the barcode as read: "8690000000001234" and the bytes
    };
    std::vector<Case> cases {
        {"UTF-8 ş", "\xC5\x9F", "Hoş", "8690000000001234ÅŸ"},
        {"UTF-8 cut after its first byte", "\xC5", "HoÅ", "8690000000001234Å"},
        {"a three-byte sequence cut short", "\xE2\x82", "Hoâ‚", "8690000000001234â‚"},
        {"a lone continuation byte", "\x9F", "HoŸ", "8690000000001234Ÿ"},
    };
    for (const TextBoundaryLetter& l : TextBoundaryLetters) {
        const QString letter = QString::fromUtf8(l.letter);
        cases.push_back({letter, QByteArray(1, l.byte), "Ho" + letter, "8690000000001234" + letter});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QByteArray before = "[MUSTERIEKRANI]\r\nMESAJ1=Ho" + c.last;
        app->writeFile("Musteri.ini", before);
        EXPECT_EQ(IniRead(settingsFile(), "MUSTERIEKRANI", "MESAJ1"), c.settings);
        ASSERT_TRUE(IniWrite(settingsFile(), "MUSTERIEKRANI", "MESAJ2", "2"));
        EXPECT_EQ(app->readFile("Musteri.ini"), before + "\r\nMESAJ2=2\r\n");
        EXPECT_EQ(IniRead(settingsFile(), "MUSTERIEKRANI", "MESAJ1"), c.settings);

        const QByteArray slot = AskiKimlikLine("K") + "SAT" + QByteArray(20, ' ')
            + ("8690000000001234" + c.last).leftJustified(20) + QByteArray("1").leftJustified(10)
            + QByteArray("5").leftJustified(10);
        const TAskiContent read = ParseAskiContent(slot);
        ASSERT_EQ(read.Lines.size(), 1) << "the last line without its line end is read";
        EXPECT_EQ(read.Lines.first().Barkod, c.slot);
    }
}

}  // namespace
