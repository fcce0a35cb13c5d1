// The customer key's look-up list on the demo branch: which customers one typed number, code or
// name finds, how the found ones are browsed, the mailboxes of an e-invoice user and the tax
// numbers that stand for no particular customer.
#include "fixtures/AppFolderFixture.h"

#include "sales/model/keypad/CariList.h"

#include <gtest/gtest.h>

namespace {

// Customers the demo lacks: a phone stored without its leading zero, a customer without a sale
// price type, two of one first name (and an inactive third) and a code of the full 20 characters.
const char* const ExtraCustomers = R"SQL(
INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI, AKTIF, SATISFIYATID, VERGINO, EMAIL, BAKIYE) VALUES
    (901, 'T0901', 'Deniz Kaya', 1, NULL, NULL, 'deniz@kaya.com', 125.5),
    (902, 'T0902', 'Deniz Ak', 1, 2, '1112223334', NULL, 0),
    (903, 'T0903', 'Deniz Eski', 0, 2, NULL, NULL, 0),
    (904, 'T0904ABCDEFGHIJKLMNO', 'Uzun Kodlu Cari', 1, 2, NULL, NULL, 0);
INSERT INTO TBL_CARI_ADRES (ID, CARIID, ADRES, TELEFON, ISMERKEZ) VALUES
    (901, 901, 'Moda Cad. No:1', '5321234567', 1),
    (902, 902, 'Moda Cad. No:2', '0216 222 33 44', 1),
    (903, 902, 'İş: Kozyatağı', '0532 444 55 66', 0),
    (904, 903, 'Moda Cad. No:3', '0532 999 88 77', 1);
)SQL";

class CariList : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        dataModule->connDB.executeScript(QString::fromUtf8(ExtraCustomers));
    }
    // The codes of every customer found, from the one the list stands on, moving down.
    static QStringList Codes(TCariList& List)
    {
        QStringList codes;
        for (int i = 0; i < List.Count(); ++i, List.Move(false))
            codes << List.Current().CariKodu;
        return codes;
    }
};

TEST_F(CariList, OneTypedKeyFindsTheActiveCustomersItNames)
{
    struct Case {
        TCariArama by;
        const char* typed;
        QStringList found;
    };
    const Case cases[] = {
        {TCariArama::Telefon, "05321234567", {"T0901"}},  // stored without the leading zero
        {TCariArama::Telefon, "5321234567", {"T0901"}},
        {TCariArama::Telefon, "05321112233", {"C0002"}},  // stored as "0532 111 22 33"
        {TCariArama::Telefon, "5324445566", {"T0902"}},  // a number of a second address
        {TCariArama::Telefon, "321234567", {}},  // a part of a number is no number
        {TCariArama::Telefon, "05329998877", {}},  // an inactive customer's
        {TCariArama::CariKodu, "C0003", {"C0003"}},
        {TCariArama::CariKodu, "T0904ABCDEFGHIJKLMNOXY", {"T0904ABCDEFGHIJKLMNO"}},  // cut to 20
        {TCariArama::CariKodu, "T090", {}},  // a code is not searched by its beginning
        {TCariArama::VergiNo, "4560123457", {"C0005"}},
        {TCariArama::VergiNo, "456012345", {}},
        {TCariArama::CariAdi, "Deniz", {"T0902", "T0901"}},  // by name, the inactive one left out
        {TCariArama::CariAdi, "DENİZ KAYA", {"T0901"}},
        {TCariArama::CariAdi, "kaya' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TCariList list;
        EXPECT_EQ(list.Find(c.by, QString::fromUtf8(c.typed)), !c.found.isEmpty());
        EXPECT_EQ(list.IsOpen(), !c.found.isEmpty());
        EXPECT_EQ(Codes(list), c.found);
    }
}

TEST_F(CariList, TheFoundCustomersAreBrowsedRoundInBothDirections)
{
    TCariList list;
    ASSERT_TRUE(list.Find(TCariArama::CariAdi, "Deniz"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Current().CariAdi, "Deniz Ak");
    list.Move(true);
    EXPECT_EQ(list.Current().CariAdi, "Deniz Kaya") << "up from the first is the last";
    list.Move(false);
    EXPECT_EQ(list.Current().CariAdi, "Deniz Ak") << "down from the last is the first";
    list.Move(false);
    const TCariSecim& kaya = list.Current();
    EXPECT_EQ(kaya.ID, 901);
    EXPECT_EQ(kaya.Bakiye, Currency::fromString("125,5"));
    EXPECT_EQ(kaya.AdresID, 901);
    EXPECT_EQ(kaya.Adres, "Moda Cad. No:1");
    EXPECT_EQ(kaya.EMail, "deniz@kaya.com");
    EXPECT_EQ(kaya.FiyatTipID, 2) << "a customer without a sale price type sells at type 2";

    list.Close();
    EXPECT_FALSE(list.IsOpen());
    list.Move(false);
    EXPECT_FALSE(list.IsOpen()) << "a closed list does not move";
}

TEST_F(CariList, AFailedLookUpLeavesNoEarlierCustomerToBrowse)
{
    TCariList list;
    ASSERT_TRUE(list.Find(TCariArama::CariAdi, "Deniz"));
    EXPECT_FALSE(list.Find(TCariArama::CariKodu, "YOK"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(CariList, EveryMailboxOfATaxNumberIsRead)
{
    const QList<TCariPostaKutusu> two = CariPostaKutulari("4810234569");
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].Alias, "urn:mail:defaultpk@istanbullojistik.com.tr");
    EXPECT_EQ(two[1].Alias, "urn:mail:faturapk@istanbullojistik.com.tr");
    EXPECT_EQ(two[1].Title, "İSTANBUL LOJİSTİK ANONİM ŞİRKETİ");
    EXPECT_EQ(two[1].Identifier, "4810234569");
    EXPECT_EQ(two[1].Type, "Özel");
    EXPECT_EQ(CariPostaKutulari("4560123457").size(), 1);
    EXPECT_TRUE(CariPostaKutulari("1112223334").isEmpty());
}

TEST(CariGenelVergiNo, OnlyTheFiveGenericNumbersStandForNoCustomer)
{
    for (const char* genel : {"11111111111", "22222222222", "11111111112", "11111111113", "11111111114"})
        EXPECT_TRUE(IsGenelVergiNo(genel)) << genel;
    for (const char* gercek : {"11111111115", "1111111111", "4560123457", ""})
        EXPECT_FALSE(IsGenelVergiNo(gercek)) << gercek;
}

}  // namespace
