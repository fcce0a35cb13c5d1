/*
 * Holds one fixed list of code-and-name pairs and finds the position of a code in it. The list is
 * built once and every call returns the same vector, so positions stay the same for the whole run.
 * Position 0 holds the entry with code -1 and an empty name, and GetBkmIndex returns 0 when no
 * later entry matches.
 */
#include "sales/model/payment/BankaKodlari.h"

// The vector is a function-local static. It is built on the first call, with the initialisation
// thread-safe under C++11 rules, and kept until the program ends, so the returned reference never
// dangles.
const std::vector<TBanka>& BankaKodlari()
{
    // The entries are not in code order. Their position is what GetBkmIndex returns, so inserting
    // or removing an entry shifts the index of every entry after it.
    static const std::vector<TBanka> table = {
        {-1, QString()},
        {100, QStringLiteral("Adabank A.Ş.")},
        {46, QStringLiteral("Akbank T.A.Ş.")},
        {143, QStringLiteral("Aktif Yatırım Bankası A.Ş.")},
        {124, QStringLiteral("Alternatifbank A.Ş.")},
        {135, QStringLiteral("Anadolubank A.Ş.")},
        {91, QStringLiteral("Arap Türk Bankası A.Ş.")},
        {94, QStringLiteral("Bank Mellat")},
        {147, QStringLiteral("Bank of Tokyo-Mitsubishi UFJ Turkey A.Ş.")},
        {142, QStringLiteral("BankPozitif Kredi ve Kalkınma Bankası A.Ş.")},
        {29, QStringLiteral("Birleşik Fon Bankası A.Ş.")},
        {125, QStringLiteral("Burgan Bank A.Ş.")},
        {92, QStringLiteral("Citibank A.Ş.")},
        {134, QStringLiteral("Denizbank A.Ş.")},
        {115, QStringLiteral("Deutsche Bank A.Ş.")},
        {138, QStringLiteral("Diler Yatırım Bankası A.Ş.")},
        {103, QStringLiteral("Fibabanka A.Ş.")},
        {111, QStringLiteral("Finans Bank A.Ş.")},
        {139, QStringLiteral("GSD Yatırım Bankası A.Ş.")},
        {97, QStringLiteral("Habib Bank Limited")},
        {123, QStringLiteral("HSBC Bank A.Ş.")},
        {109, QStringLiteral("ICBC Turkey Bank A.Ş.")},
        {99, QStringLiteral("ING Bank A.Ş.")},
        {4, QStringLiteral("İller Bankası A.Ş.")},
        {132, QStringLiteral("İstanbul Takas ve Saklama Bankası A.Ş.")},
        {98, QStringLiteral("JPMorgan Chase Bank N.A.")},
        {129, QStringLiteral("Merrill Lynch Yatırım Bank A.Ş.")},
        {141, QStringLiteral("Nurol Yatırım Bankası A.Ş.")},
        {146, QStringLiteral("Odea Bank A.Ş.")},
        {116, QStringLiteral("Pasha Yatırım Bankası A.Ş.")},
        {106, QStringLiteral("Portigon AG")},
        {122, QStringLiteral("Société Générale (SA)")},
        {121, QStringLiteral("Standard Chartered Yatırım Bankası Türk A.Ş.")},
        {59, QStringLiteral("Şekerbank T.A.Ş.")},
        {88, QStringLiteral("The Royal Bank of Scotland Plc.")},
        {96, QStringLiteral("Turkish Bank A.Ş.")},
        {108, QStringLiteral("Turkland Bank A.Ş.")},
        {32, QStringLiteral("Türk Ekonomi Bankası A.Ş.")},
        {16, QStringLiteral("Türk Eximbank")},
        {10, QStringLiteral("Türkiye Cumhuriyeti Ziraat Bankası A.Ş.")},
        {62, QStringLiteral("Türkiye Garanti Bankası A.Ş.")},
        {12, QStringLiteral("Türkiye Halk Bankası A.Ş.")},
        {64, QStringLiteral("Türkiye İş Bankası A.Ş.")},
        {17, QStringLiteral("Türkiye Kalkınma Bankası A.Ş.")},
        {14, QStringLiteral("Türkiye Sınai Kalkınma Bankası A.Ş.")},
        {15, QStringLiteral("Türkiye Vakıflar Bankası T.A.O.")},
        {67, QStringLiteral("Yapı ve Kredi Bankası A.Ş.")},
        {9063, QStringLiteral("Test Bankası")},
        {203, QStringLiteral("Albaraka Türk Katılım Bankası")},
        {205, QStringLiteral("Kuveyt Türk")},
        {999, QStringLiteral("Mobil Ödeme")},
        {9055, QStringLiteral("Multinet")},
        {9058, QStringLiteral("Sodexo")},
        {9069, QStringLiteral("Edenred")},
        {209, QStringLiteral("Ziraat Katılım Bankası A.Ş.")},
        {1111, QStringLiteral("Öde Al")},
        {206, QStringLiteral("Türkiye Finans Katılım Bankası A.Ş.")},
        {128, QStringLiteral("Kıbrıs İktisat Bankası")},
    };
    return table;
}

// Example: code 46 is at position 2, so it returns 2; a code that is not in the table returns 0.
int GetBkmIndex(int Code)
{
    const std::vector<TBanka>& table = BankaKodlari();
    // The search starts at 1, so code -1 also returns 0, and a duplicated code would resolve to
    // its first position.
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i].Kod == Code)
            return int(i);
    }
    return 0;
}
