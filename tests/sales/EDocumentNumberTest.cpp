// E-document numbers: series, server year and the stored counter of the receipt's kind plus
// one; drawing a number never raises the counter.
#include "ReceiptTestSupport.h"

#include "sales/model/edocs/EBelgeNo.h"
#include "sales/model/edocs/EDocumentSettings.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"

class EDocumentNumberTest : public ReceiptTest { };

TEST_F(EDocumentNumberTest, DrawsFromTheCounterOfTheReceiptsKind)
{
    const int year = GetServerDate().date().year();
    const QString y = QString::number(year);
    EDocumentSettings settings;
    settings.FaturaSeri = "FAT";
    settings.IadeSeri = "IA";
    settings.ArsivSeri = "A";
    WriteIniValue("EARCHIVE", "FATURA_" + y, "6");
    WriteIniValue("EARCHIVE", "IADE_" + y, "x");
    WriteIniValue("EARCHIVE", "ARSIV_" + QString::number(year - 1), "99");
    struct Case {
        bool eFatura;
        int belgeTipi;
        EBelgeKind kind;
        QString no;
    };
    for (const Case& c : {Case {false, 0, EBelgeKind::Arsiv, "00A" + y + "000000001"},
                          Case {false, 2, EBelgeKind::Iade, "0IA" + y + "000000001"},
                          Case {true, 2, EBelgeKind::Fatura, "FAT" + y + "000000007"},
                          Case {true, 1, EBelgeKind::Fatura, "FAT" + y + "000000007"}}) {
        fis->SetIsEFatura(c.eFatura);
        fis->SetBelgeTipi(c.belgeTipi);
        EXPECT_EQ(EBelgeKindOf(*fis), c.kind);
        EXPECT_EQ(GetEBelgeNo(EBelgeKindOf(*fis), settings), c.no);
    }
    EXPECT_EQ(ReadIniValue("EARCHIVE", "FATURA_" + y), "6");
    EXPECT_EQ(EBelgeCounterKey(EBelgeKind::Arsiv, 2025), "ARSIV_2025");
    // Last year's counter is its own; a series of more than 3 characters is never cut.
    EXPECT_EQ(GetEBelgeNo(EBelgeKind::Arsiv, "SERI", year - 1), "SERI" + QString::number(year - 1) + "000000100");
}
