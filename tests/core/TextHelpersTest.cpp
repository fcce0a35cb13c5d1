/*
 * Table-driven tests of the text helpers: each TextCase holds a lambda that calls one helper and
 * the text it must return, and one parameterised test compares the two. The suites group the cases
 * by topic: padding and centring, folding to ASCII, repairing misread UTF-8, stripping JSON
 * blanks, amounts in Turkish words, movement file names and JSON member names. caseName turns each
 * case's label into a test name gtest accepts.
 */
#include "core/data/untTextHelpers.h"
#include "core/net/JsonPairs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

struct TextCase {
    const char* name;
    std::function<QString()> call;
    QString expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// gtest allows only letters, digits and underscores in parameter names. Every other byte becomes
// '_', including each byte of a multi-byte UTF-8 letter, so "thousands and kuruş" becomes
// "thousands_and_kuru__".
std::string caseName(const ::testing::TestParamInfo<TextCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast avoids passing a negative char, which isalnum does not accept.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class TextHelperTable : public ::testing::TestWithParam<TextCase> { };

TEST_P(TextHelperTable, GivesExpectedText) { EXPECT_EQ(GetParam().call(), GetParam().expected); }

// PadLeftWith repeats the whole pad once per missing character: "x" is two short of 3, so the
// result is "abab" + "x". CenterText puts an odd fill on the right, so "AB" at width 5 gets one
// fill character left and two right. It keeps text longer than the width without cutting it.
INSTANTIATE_TEST_SUITE_P(
    Padding, TextHelperTable,
    ::testing::Values(
        TextCase {"zero pad fills to width", [] { return PadLeftZero("7", 3); }, "007"},
        TextCase {"zero pad never cuts", [] { return PadLeftZero("1234", 3); }, "1234"},
        TextCase {"right zero pad", [] { return PadRightZero("5", 2); }, "50"},
        TextCase {"space pads", [] { return PadLeftSpace("ab", 4) + "|" + PadRightSpace("ab", 4); }, "  ab|ab  "},
        TextCase {"multi-character pad repeats per missing character", [] { return PadLeftWith("x", "ab", 3); },
                  "ababx"},
        TextCase {"centre puts odd remainder right", [] { return CenterText("AB", u'*', 5); }, "*AB**"},
        TextCase {"centre measures untrimmed text", [] { return CenterText(" AB ", u'-', 8); }, "--AB----"},
        TextCase {"centre keeps long text uncut", [] { return CenterText("  ABCDEF  ", u'*', 4); }, "ABCDEF"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Folding, TextHelperTable,
    ::testing::Values(
        TextCase {"Turkish letters to ASCII", [] { return TurkishToAscii("ŞİŞLİ çiğköfte"); }, "SISLI cigkofte"},
        TextCase {"code-page look-alikes to ASCII",
                  [] {
                      return TurkishToAscii(
                          QString::fromUtf16(u"\u00A6\u00A7\u0178\u02DC\u20AC\u2122\u201D\u2021\u0161"));
                  },
                  "GgsICOocU"},
        TextCase {"other characters untouched", [] { return TurkishToAscii("Aé1-ñ"); }, "Aé1-ñ"},
        TextCase {"lower ASCII for hot keys", [] { return TurkishToLowerAscii("ÇÖÜĞİIŞ Ab9é"); }, "cougiis ab9é"},
        TextCase {"blank special characters keeps length", [] { return BlankSpecialChars("a\"b'c*d/e;f\\g\th€"); },
                  "a b c d e f g h "},
        TextCase {"remove quotes", [] { return RemoveQuotes("\"a\"b\""); }, "ab"}),
    caseName);

// Each Turkish letter that was read as two single-byte characters is turned back into one letter,
// and text that is already proper stays unchanged.
INSTANTIATE_TEST_SUITE_P(
    Utf8Repair, TextHelperTable,
    ::testing::Values(TextCase {"Windows-1252 reading of Ö",
                                [] { return FixTurkishUtf8(QString::fromUtf16(u"\u00C3\u2013DEME")); }, "ÖDEME"},
                      TextCase {"Latin-1 readings of Ç Ü Ö ğ ş",
                                [] {
                                    return FixTurkishUtf8(QString::fromUtf16(
                                        u"\u00C3\u0087\u00C3\u009C\u00C3\u0096\u00C4\u009F\u00C5\u009F"));
                                },
                                "ÇÜÖğş"},
                      TextCase {"Windows-1252 readings of ı İ ğ Ğ ü Ü ş Ş ö ç Ç",
                                [] {
                                    return FixTurkishUtf8(QString::fromUtf16(
                                        u"\u00C4\u00B1\u00C4\u00B0\u00C4\u0178\u00C4\u009E\u00C3\u00BC\u00C3\u0153"
                                        u"\u00C5\u0178\u00C5\u009E\u00C3\u00B6\u00C3\u00A7\u00C3\u2021"));
                                },
                                "ıİğĞüÜşŞöçÇ"},
                      TextCase {"proper text unchanged", [] { return FixTurkishUtf8("ŞİŞLİ"); }, "ŞİŞLİ"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Json, TextHelperTable,
    ::testing::Values(
        TextCase {"blanks outside strings go", [] { return StripBlanksOutsideQuotes("{ \"a b\" : [ 1 ,\n\t2 ] }"); },
                  "{\"a b\":[1,2]}"},
        TextCase {"escaped quote keeps the string open",
                  [] { return StripBlanksOutsideQuotes("{ \"m\" : \"say \\\"hi there\\\" now\" , \"k\" : 1 }"); },
                  "{\"m\":\"say \\\"hi there\\\" now\",\"k\":1}"},
        TextCase {"escaped backslash before closing quote",
                  [] { return StripBlanksOutsideQuotes("{ \"p\" : \"c:\\\\ \" , \"q\" : 2 }"); },
                  "{\"p\":\"c:\\\\ \",\"q\":2}"}),
    caseName);

// The amount uses a comma for decimals and is rounded to kuruş, with halves going away from zero:
// 12,345 gives 35 and -0,125 gives -0,13. A zero lira part yields no words before " TL", which is
// why "EKSİ  TL" has two spaces. 999,995 rounds to 1000,00, which has no kuruş part. Text that is
// not an amount gives "".
INSTANTIATE_TEST_SUITE_P(
    AmountInWords, TextHelperTable,
    ::testing::Values(
        TextCase {"thousands and kuruş", [] { return TutarYaziyla("1234,5"); }, "BİNİKİYÜZOTUZDÖRT TL, ELLİ KR"},
        TextCase {"two digits", [] { return TutarYaziyla("25"); }, "YİRMİBEŞ TL "},
        TextCase {"zero", [] { return TutarYaziyla("0"); }, " TL "},
        TextCase {"negative thousands", [] { return TutarYaziyla("-2000"); }, "EKSİ İKİBİN TL "},
        TextCase {"one thousand", [] { return TutarYaziyla("1000"); }, "BİN TL "},
        TextCase {"one million keeps BİR", [] { return TutarYaziyla("1000000"); }, "BİRMİLYON TL "},
        TextCase {"only kuruş", [] { return TutarYaziyla("0,05"); }, " TL, BEŞ KR"},
        TextCase {"third decimal rounds up the kuruş", [] { return TutarYaziyla("12,345"); }, "ONİKİ TL, OTUZBEŞ KR"},
        TextCase {"third decimal rounds down", [] { return TutarYaziyla("12,344"); }, "ONİKİ TL, OTUZDÖRT KR"},
        TextCase {"rounding carries into the lira", [] { return TutarYaziyla("999,995"); }, "BİN TL "},
        TextCase {"negative half rounds away from zero", [] { return TutarYaziyla("-0,125"); }, "EKSİ  TL, ONÜÇ KR"},
        TextCase {"hundreds and groups", [] { return TutarYaziyla("2001100,10"); }, "İKİMİLYONBİNYÜZ TL, ON KR"},
        TextCase {"thousand group of one inside millions", [] { return TutarYaziyla("1001001"); },
                  "BİRMİLYONBİNBİR TL "},
        TextCase {"not an amount", [] { return TutarYaziyla("12a"); }, ""}),
    caseName);

// Each name is the prefix, then the day, month and two-digit year, then the till number padded to
// three digits as the extension. Three digits ("003") or four ("1234") stay as given.
INSTANTIATE_TEST_SUITE_P(
    MovementFiles, TextHelperTable,
    ::testing::Values(TextCase {"Hr of till 1", [] { return GetHrFileName("1", QDate(2025, 3, 5)); }, "Hr050325.001"},
                      TextCase {"To", [] { return GetToFileName("12", QDate(2024, 12, 31)); }, "To311224.012"},
                      TextCase {"Hd", [] { return GetHdFileName("3", QDate(2025, 1, 9)); }, "Hd090125.003"},
                      TextCase {"Hi", [] { return GetHiFileName("003", QDate(2025, 1, 9)); }, "Hi090125.003"},
                      TextCase {"Sym with four-digit till unpadded",
                                [] { return GetSymFileName("1234", QDate(2025, 3, 5)); }, "Sym050325.1234"}),
    caseName);

// Member names as the text orders them (a parsed object sorts them); nested members and names
// inside strings do not count.
INSTANTIATE_TEST_SUITE_P(
    JsonMembers, TextHelperTable,
    ::testing::Values(
        TextCase {
            "member names in text order",
            [] { return JsonMemberNames(R"( { "z": 1, "a": [ {"q": 2}, "x,y" ], "m": {"k": "v"} } )").join('|'); },
            "z|a|m"},
        TextCase {"escaped names and quotes in values",
                  [] { return JsonMemberNames(R"({"b\"c": "say \"d\":", "\u00e7": null})").join('|'); }, "b\"c|ç"},
        TextCase {"no object", [] { return JsonMemberNames(R"(["a", "b"])").join('|'); }, ""},
        TextCase {"exact name only",
                  [] {
                      // The name must match exactly, case included: "alias" finds "x" and skips
                      // "Alias", and "ALIAS" finds nothing. value_or gives an empty value when
                      // nothing is found.
                      const QJsonObject o {{"Alias", 1}, {"alias", "x"}};
                      return JsonText(FindJsonPair(o, "alias").value_or(QJsonValue())) + "|"
                          + (FindJsonPair(o, "ALIAS") ? "found" : "none");
                  },
                  "\"x\"|none"},
        TextCase {"value texts",
                  [] {
                      // JsonText writes a number plainly and an object in compact form, with no
                      // blanks.
                      return JsonText(12.5) + "|" + JsonText(QJsonObject {{"a", true}});
                  },
                  "12.5|{\"a\":true}"}),
    caseName);

}  // namespace
