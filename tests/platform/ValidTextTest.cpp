// Text that is not valid Unicode (half an emoji cut off by a paste or an import) on its way into
// a settings file and the database: what is read back is what was meant, with U+FFFD for what
// had no meaning, and one warning line; or the write is refused with a clear reason.
#include "platform/ValidText.h"
#include "platform/IniFile.h"

#include "SqliteTestFolder.h"
#include "fixtures/CapturedWarnings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QChar HighHalf(0xD83D);  // the first half of 😀
const QChar LowHalf(0xDE00);  // its second half

struct ValidTextCase {
    const char* name;
    QString text;
    QString valid;  // what every boundary lets through
};

class InvalidTextTest : public SqliteDbTest, public ::testing::WithParamInterface<ValidTextCase> {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\nCREATE TABLE TBL_T (ID INTEGER PRIMARY KEY, ADI TEXT);\n";
    }

    QString throughTheDatabase(const QString& text)
    {
        db::TQuery insert(connection);
        insert.setSQL("INSERT INTO TBL_T (ADI) VALUES (@ADI)");
        insert.addParam("@ADI", text);
        insert.execSQL();
        return scalar("SELECT ADI FROM TBL_T");
    }

    QString iniFile() const { return QDir(dir.path()).filePath("Zentoria.ini"); }

    QTemporaryDir dir;
    CapturedWarnings warnings;
};

TEST_P(InvalidTextTest, ComesBackAsMeantWithOneWarningAtEachBoundary)
{
    const ValidTextCase& c = GetParam();
    const int warningsExpected = c.text == c.valid ? 0 : 1;
    EXPECT_EQ(ValidUnicode(c.text, "a test"), c.valid);
    EXPECT_EQ(warnings.take().size(), warningsExpected);

    EXPECT_EQ(throughTheDatabase(c.text), c.valid);
    EXPECT_EQ(warnings.take().size(), warningsExpected);
    EXPECT_EQ(scalar("SELECT HEX(ADI) FROM TBL_T"), QString::fromLatin1(c.valid.toUtf8().toHex().toUpper()))
        << "stored as it reads";

    ASSERT_TRUE(IniWrite(iniFile(), "MUSTERIEKRANI", "MESAJ1", c.text));
    EXPECT_EQ(warnings.take().size(), warningsExpected);
    EXPECT_EQ(IniRead(iniFile(), "MUSTERIEKRANI", "MESAJ1"), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidTextTest,
    ::testing::Values(ValidTextCase {"LoneFirstHalfAtTheEnd", "Ayşe " + QString(HighHalf), "Ayşe \uFFFD"},
                      ValidTextCase {"LoneSecondHalfInside", "A" + QString(LowHalf) + "B", "A\uFFFDB"},
                      ValidTextCase {"HalvesTheWrongWayRound", QString(LowHalf) + HighHalf, "\uFFFD\uFFFD"},
                      ValidTextCase {"AWholeEmoji", "Çay " + QString(HighHalf) + LowHalf,
                                "Çay " + QString(HighHalf) + LowHalf},
                      ValidTextCase {"EveryTurkishLetter", "ÇĞİÖŞÜçğıöşü", "ÇĞİÖŞÜçğıöşü"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InvalidTextInFiles, AWindows1254FileRefusesWhatItCannotHold)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("Zentoria.ini");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[MUSTERIEKRANI]\r\nMESAJ1=Ho\xFE\r\n");
    out.close();
    const CapturedWarnings warnings;
    QString error;
    EXPECT_FALSE(IniWrite(file, "MUSTERIEKRANI", "MESAJ1", "Ayşe " + QString(HighHalf), &error));
    EXPECT_TRUE(error.contains("Windows-1254")) << error.toStdString();
    EXPECT_EQ(IniRead(file, "MUSTERIEKRANI", "MESAJ1"), "Hoş");
}

TEST(InvalidTextInFiles, AUtf16FileWithAHalfEmojiReadsAsTheReplacementCharacter)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("Zentoria.ini");
    const QString text = "[A]\r\nK=x" + QString(HighHalf) + "y\r\n";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\xFF\xFE");
    out.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    out.close();
    const CapturedWarnings warnings;
    EXPECT_EQ(IniRead(file, "A", "K"), "x\uFFFDy");
    EXPECT_EQ(CapturedWarnings::take().size(), 1);
}

TEST(InvalidTextInXml, ControlCharactersAndLoneHalvesBecomeTheReplacementCharacter)
{
    const CapturedWarnings warnings;
    const struct {
        QString text;
        QString valid;
    } cases[] = {
        {"a\tb\r\nc", "a\tb\r\nc"},
        {"a" + QString(QChar(1)) + "b", "a\uFFFDb"},
        {"x" + QString(QChar(0xFFFE)), "x\uFFFD"},
        {QString(HighHalf) + LowHalf + HighHalf, QString(HighHalf) + LowHalf + "\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ValidXmlText(c.text, "a test"), c.valid);
        EXPECT_EQ(CapturedWarnings::take().size(), c.text == c.valid ? 0 : 1);
    }
}

}  // namespace
