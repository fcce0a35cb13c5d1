/*
 * Builds the fixed table of importers, one per transfer page, and the four promotion kinds that
 * TImportRun walks. Each importer gives its start log text, the listed sets checked before a run,
 * whether deletions count, an optional clearing call, its ordered steps, and trailing flags for
 * promotions and the second-price update, plus an optional INI key under TEMP. Each step gives
 * where its rows come from, the list or procedure that supplies them, the branch procedure it
 * writes to, and a space-separated parameter spec of "PARAM" or "PARAM=FIELD" entries read by
 * ParamFields. The tables are built on first use and returned by reference.
 */
#include "headoffice/model/ImportSteps.h"

#include "headoffice/model/TransferPages.h"

#include <array>

namespace headoffice {

namespace {

using S = TStepSource;
using T = TStepTotal;

// In this spec, "BIRIM1=BIRIM" sends the row's BIRIM column as BIRIM1, and "ALISFIYATI=ALISFIYAT"
// renames in the same way. BIRIM2, BIRIM3 and their factors are not listed, because SetProductRule
// fills them and sets both to NULL for an empty unit. A name with no column in dsUrunNew is passed
// as an invalid QVariant, since TStepRows::value returns one for an unknown field.
constexpr const char* ProductParams
    = "STOKKODU BARKOD BARKODBIRIM BARKODMIKTAR STOKADI KISAADI TOPTANKDV PERAKENDEKDV DEPTNO TARTILI "
      "BIRIM1=BIRIM GRUPNO REYONADI GRAMAJ GRAMAJTIPI KARYUZDE MASRAFYUZDE VADE PLUNO ALISFIYATI=ALISFIYAT "
      "SATISFIYATI=SATISFIYAT SATISFIYATI2=SATISFIYAT2 SATISFIYATI3=SATISFIYAT3 ACIKLAMA RESIM AKTIF FIYATAKTIF "
      "KUNYENO KUNYEURETICIADI KUNYEURETILDIGIIL KUNYEURETILDIGIILCE KUNYEURETILDIGIBELDE KUNYEURETIMSEKLI "
      "KUNYEURUNCINSI KUNYEKAYITTARIHI KUNYEMIKTARI KUNYEALISFIYATI MENSEI RBG ISLETMEKAYITNO MUHAFAZASARTI "
      "URETIMYERI URETIMADRESI TEVKIFATKODU TEVKIFATORANI OTVKODU OTVORANI";

// The head-office reference lists (groups, aisles, units, VAT, departments, ÖTV and tevkifat) are
// fetched and written first, then the dsUrunNew product rows with the product rule, then
// deletions, then options, portions and the language rows. The deletion step names "Stok Kodu",
// which a deleted row answers with its code, so a failure reads, for example, "A100 Kodlu Stok
// Silinmesi Sırasında Hata Oluştu -> ". The options and portions steps carry a per-product clear
// procedure, so each PLUNO has its old rows removed once, before its first new row.
TImporter Urun()
{
    return {
        "Stok Aktarım İşlemi Başladı -> ",
        "dsUrunNew",
        true,
        nullptr,
        false,
        {
            {S::HeadOffice, "SP_STOK_GRUP_LIST_FRANCHISE;1", true, "SP_STOK_GRUP_INSERT_FRANCHISE;1",
             "GRUPNO GRUPADI KARYUZDE RESIM", " Adet Stok Grup Bilgisi Aktarılıyor...",
             "Stok Grup Bilgileri Aktarıldı...", nullptr, "Stok Grup Aktarımında Hata Oluştu -> "},
            {S::HeadOffice, "SP_STOK_REYON_LIST_FRANCHISE;1", false, "SP_STOK_REYON_INSERT_FRANCHISE;1", "REYONADI",
             " Adet Stok Reyon Bilgisi Aktarılıyor...", "Stok Reyon Bilgileri Aktarıldı...", nullptr,
             "Stok Reyon Aktarımında Hata Oluştu -> "},
            {S::HeadOffice, "SP_BIRIM_LIST_FRANCHISE;1", true, "SP_BIRIM_INSERT_FRANCHISE;1", "BIRIM",
             " Adet Birim Bilgisi Aktarılıyor...", "Birim Bilgileri Aktarıldı...", nullptr,
             "Birim Aktarımında Hata Oluştu -> "},
            {S::HeadOffice, "SP_KDV_MAIN_LIST_FRANCHISE;1", false, "SP_KDV_MAIN_INSERT_FRANCHISE;1", "KDV ACIKLAMA",
             " Adet Kdv Bilgisi Aktarılıyor...", "Kdv Bilgileri Aktarıldı...", nullptr,
             "Kdv Aktarımında Hata Oluştu -> "},
            {S::HeadOffice, "SP_KDV_DEPARTMAN_LIST_FRANCHISE;1", false, "SP_KDV_DEPARTMAN_INSERT_FRANCHISE;1",
             "DEPTNO KDV KOD ACIKLAMA", " Adet Departman Bilgisi Aktarılıyor...", "Departman Bilgileri Aktarıldı...",
             nullptr, "Departman Aktarımında Hata Oluştu -> "},
            {S::HeadOffice, "SP_OTV_TANIM_LIST_FRANCHISE;1", true, "SP_OTV_TANIM_INSERT_FRANCHISE;1",
             "KOD ACIKLAMA ORAN", " Adet Ötv Bilgisi Aktarılıyor...", "Ötv Tanımları Aktarıldı...", nullptr,
             "Ötv Tanımları Aktarımında Hata Oluştu -> ", T::RowsPlusOne, true},
            {S::HeadOffice, "SP_TEVKIFAT_TANIM_LIST_FRANCHISE;1", true, "SP_TEVKIFAT_TANIM_INSERT_FRANCHISE;1",
             "KOD ACIKLAMA ORAN", " Adet Tevkifat Bilgisi Aktarılıyor...", "Tevkifat Tanımları Aktarıldı...", nullptr,
             "Tevkifat Tanımları Aktarımında Hata Oluştu -> ", T::RowsPlusOne, true},
            {S::Listed, "dsUrunNew", false, "SP_STOK_MAIN_INSERT_FRANCHISE;1", ProductParams,
             " Stok Bilgisi Aktarılıyor...", nullptr, "STOKKODU", " Kodlu Stok Aktarımında Hata Oluştu -> ",
             T::RowsPlusOne, false, false, false, TRowRule::Product},
            {S::Deleted, "", false, "SP_STOK_MAIN_DELETE;1", "ID", " Stok Bilgisi Siliniyor...", nullptr, "Stok Kodu",
             " Kodlu Stok Silinmesi Sırasında Hata Oluştu -> ", T::RowsPlusOne, false, false, true},
            {S::Listed, "dsOzellik", false, "SP_STOK_OZELLIK_INSERT_FRANCHISE;1",
             "PLUNO ACIKLAMA MIKTAR FIYAT OZELLIKPLUNO KATEGORI COKLUSECIM RESIM",
             " Adet Özellik Bilgisi Aktarılıyor...", "Özellik Bilgileri Aktarıldı...", "PLUNO",
             " Plu Nolu Ürüne Ait Özellik Aktarımında Hata Oluştu -> ", T::Rows, true, true, false, TRowRule::Plain,
             "SP_STOK_OZELLIK_DELETE;1", " Plu Nolu Ürüne Ait Özellik Bilgilerinin Silinmesinde Hata Oluştu -> "},
            {S::Listed, "dsPorsiyon", false, "SP_STOK_PORSIYON_INSERT_FRANCHISE;1", "PLUNO MIKTAR FIYAT ACIKLAMA",
             " Adet Porsiyon Bilgisi Aktarılıyor...", "Porsiyon Bilgileri Aktarıldı...", "PLUNO",
             " Plu Nolu Ürüne Ait Porsiyon Aktarımında Hata Oluştu -> ", T::Rows, true, true, false, TRowRule::Plain,
             "SP_STOK_PORSIYON_DELETE;1", " Plu Nolu Ürüne Ait Porsiyon Bilgilerinin Silinmesinde Hata Oluştu -> "},
            {S::Listed, "dsDil", false, "SP_DIL_TANIMLARI_INSERT_FRANCHISE;1", "ID DILKODU ACIKLAMA",
             " Adet Dil Bilgisi Aktarılıyor...", "Dil Bilgileri Aktarıldı...", "ACIKLAMA",
             " Dil Aktarımında Hata Oluştu -> ", T::Rows, true, true},
            {S::Listed, "dsAdisyonMenuDil", false, "SP_ADISYON_MENU_DIL_INSERT_FRANCHISE;1", "SIRANO MENU DILID",
             " Adet Adisyon Menü Dil Bilgisi Aktarılıyor...", "Adisyon Menü Dil Bilgileri Aktarıldı...", "MENU",
             " Adisyon Menü Dil Aktarımında Hata Oluştu -> ", T::Rows, true, true},
            {S::Listed, "dsStokDil", false, "SP_STOK_DIL_INSERT_FRANCHISE;1",
             "PLUNO DILID STOKADI=STOKADIDIL ACIKLAMA=STOKACIKLAMADIL", " Adet Stok Dil Bilgisi Aktarılıyor...",
             "Stok Dil Bilgileri Aktarıldı...", "STOKADI", " Stok Dil Aktarımında Hata Oluştu -> ", T::Rows, true,
             true},
            {S::Listed, "dsOzellikDil", false, "SP_STOK_OZELLIK_DIL_FRANCHISE;1",
             "PLUNO ACIKLAMA=OZELLIK DILID OZELLIKADI=OZELLIKDIL", " Adet Özellik Dil Bilgisi Aktarılıyor...",
             "Özellik Dil Bilgileri Aktarıldı...", "OZELLIK", " Özellik Dil Aktarımında Hata Oluştu -> ", T::Rows, true,
             true},
            {S::Listed, "dsPorsiyonDil", false, "SP_STOK_PORSIYON_DIL_FRANCHISE;1",
             "PLUNO MIKTAR=PORSIYON DILID PORSIYONADI=PORSIYONDIL", " Adet Porsiyon Dil Bilgisi Aktarılıyor...",
             "Porsiyon Dil Bilgileri Aktarıldı...", "STOKADI", " Porsiyon Dil Aktarımında Hata Oluştu -> ", T::Rows,
             true, true},
            {S::Listed, "dsKategoriDil", false, "SP_STOK_OZELLIK_KATEGORI_DIL_INSERT_FRANCHISE;1",
             "KATEGORI DILID KATEGORIDIL", " Adet Özellik Kategori Dil Bilgisi Aktarılıyor...",
             "Özellik Kategori Dil Bilgileri Aktarıldı...", "STOKADI",
             " Özellik Kategori Dil Aktarımında Hata Oluştu -> ", T::Rows, true, true},
        },
        false,
        true,
        nullptr};
}

// Customer groups and types come from the head office before the dsCariNew rows are written and
// the page's deleted customers are removed. Apart from dsCariNew, every checked set must be open
// for the run to start. After a commit, the run's end date is stored under CARILASTTRANSFERDATE.
TImporter Cari()
{
    return {"Cari Aktarım İşlemi Başladı -> ",
            "dsCariNew",
            true,
            nullptr,
            false,
            {
                {S::HeadOffice, "SP_CARI_GRUP_LIST_FRANCHISE;1", true, "SP_CARI_GRUP_INSERT_FRANCHISE;1", "GRUPADI",
                 " Adet Cari Grup Bilgisi Aktarılıyor...", "Cari Grup Bilgileri Aktarıldı...", nullptr,
                 "Cari Grup Aktarımında Hata Oluştu -> "},
                {S::HeadOffice, "SP_CARI_TIP_LIST_FRANCHISE;1", true, "SP_CARI_TIP_INSERT_FRANCHISE;1", "TIP ACIKLAMA",
                 " Adet Cari Tip Bilgisi Aktarılıyor...", "Cari Tip Bilgileri Aktarıldı...", nullptr,
                 "Cari Tip Aktarımında Hata Oluştu -> "},
                {S::Listed, "dsCariNew", false, "SP_CARI_MAIN_INSERT_FRANCHISE;1",
                 "AKTIF CARIKODU CARIADI TIPADI VERGIDAIRESI VERGINO KREDILIMITI RISKLIMITI INDIRIM GRUPADI ODEMEGUNU "
                 "TAKSITSAYISI RESIM EMAIL WEBADRESI ACIKLAMA MUHASEBEKODU SUBEADI ADRES IL ILCE POSTAKODU TELEFON "
                 "FAX BAKIYE",
                 " Cari Bilgisi Aktarılıyor...", nullptr, "CARIKODU", " Kodlu Cari Aktarımında Hata Oluştu -> "},
                {S::Deleted, "", false, "SP_CARI_MAIN_DELETE;1", "ID", " Cari Bilgisi Siliniyor...", nullptr,
                 "Cari Kodu", " Kodlu Cari Silinmesi Sırasında Hata Oluştu -> "},
            },
            false,
            false,
            "CARILASTTRANSFERDATE"};
}

// This importer has no head-office step. The listed cashiers are written, then the deleted ones
// are removed by their ID, and a failed deletion is reported with the deleted row's code.
TImporter Kasiyer()
{
    return {"Kasiyer Aktarım İşlemi Başladı -> ",
            "dsKasiyerNew",
            true,
            nullptr,
            false,
            {
                {S::Listed, "dsKasiyerNew", false, "SP_KASIYER_MAIN_INSERT_FRANCHISE;1",
                 "AKTIF KASIYERNO KASIYERADI KASIYERSIFRESI YETKI INDIRIMORANI INDIRIMTUTARI",
                 " Kasiyer Bilgisi Aktarılıyor...", nullptr, "KASIYERNO", " Kodlu Kasiyer Aktarımında Hata Oluştu -> "},
                {S::Deleted, "", false, "SP_KASIYER_MAIN_DELETE;1", "ID", " Kasiyer Bilgisi Siliniyor...", nullptr,
                 "Kasiyer Kodu", " Kodlu Kasiyer Silinmesi Sırasında Hata Oluştu -> "},
            },
            false,
            false,
            "KSYRLASTTRANSFERDATE"};
}

// The four checked sets are the same main sets that PromotionKinds walks, so any non-empty one
// lets the run start. The clearing procedure runs first inside the transaction. Aisle names are
// fetched from the head office before runPromotions writes the documents, and no INI key is
// written.
TImporter Promosyon()
{
    return {"Promosyon Aktarım İşlemi Başladı -> ",
            "dsProUrunMain dsProTutarMain dsProReyonMain dsProLimitMain",
            false,
            "SP_POS_PROMOSYON_DELETE_FRANCHISE;1",
            false,
            {
                {S::HeadOffice, "SP_STOK_REYON_LIST_FRANCHISE;1", false, "SP_STOK_REYON_INSERT_FRANCHISE;1", "REYONADI",
                 " Adet Reyon Bilgisi Aktarılıyor...", "Reyon Bilgileri Aktarıldı...", nullptr,
                 "Reyon Aktarımında Hata Oluştu -> "},
            },
            true,
            false,
            nullptr};
}

// Only dsOzelKodStok is checked before the run. If dsStokOzelKod is not open when its step starts,
// runStep ends the run with its "listesi kapalı" message. The codes are written before the stock
// relations that name them, and the second-price flag is set here as it is for products.
TImporter StokOzelKod()
{
    return {"Stok Özel Kod Aktarım İşlemi Başladı -> ",
            "dsOzelKodStok",
            false,
            nullptr,
            false,
            {
                {S::Listed, "dsOzelKodStok", false, "SP_OZEL_KOD_STOK_INSERT_FRANCHISE;1",
                 "OZELKODNO OZELKOD KACGUNLUKSIPARIS STOKDEVIRGUNU KARYUZDE IKINCIFIYATYUZDE",
                 " Özel Kod Bilgisi Aktarılıyor...", nullptr, "OZELKOD", " Kodlu Özel Kod Aktarımında Hata Oluştu -> "},
                {S::Listed, "dsStokOzelKod", false, "SP_STOK_OZEL_KOD_INSERT_FRANCHISE;1",
                 "PLUNO OZELKOD1 OZELKOD2 OZELKOD3 OZELKOD4 OZELKOD5 OZELKOD6 OZELKOD7 OZELKOD8 OZELKOD9 OZELKOD10",
                 " Stok Özel Kod İlişkileri Aktarılıyor...", nullptr, "STOKKODU",
                 " Kodlu Stok Özel Kod İlişkisinde Hata Oluştu -> "},
            },
            false,
            true,
            "STOZLASTTRANSFERDATE"};
}

// This follows the stock special-code importer: the code rows first, then the customer relations
// keyed by CARIKODU. Only dsOzelKodCari is checked before the run, and the result is stamped under
// CROZLASTTRANSFERDATE.
TImporter CariOzelKod()
{
    return {"Cari Özel Kod Aktarım İşlemi Başladı -> ",
            "dsOzelKodCari",
            false,
            nullptr,
            false,
            {
                {S::Listed, "dsOzelKodCari", false, "SP_OZEL_KOD_CARI_INSERT_FRANCHISE;1", "OZELKODNO OZELKOD",
                 " Özel Kod Bilgisi Aktarılıyor...", nullptr, "OZELKOD", " Kodlu Özel Kod Aktarımında Hata Oluştu -> "},
                {S::Listed, "dsCariOzelKod", false, "SP_CARI_OZEL_KOD_INSERT_FRANCHISE;1",
                 "CARIKODU OZELKOD1 OZELKOD2 OZELKOD3 OZELKOD4 OZELKOD5 OZELKOD6 OZELKOD7 OZELKOD8 OZELKOD9 OZELKOD10",
                 " Cari Özel Kod İlişkileri Aktarılıyor...", nullptr, "CARIKODU",
                 " Kodlu Cari Özel Kod İlişkisinde Hata Oluştu -> "},
            },
            false,
            false,
            "CROZLASTTRANSFERDATE"};
}

// Every shortcut is deleted by procedure at the start of the transaction, and section names are
// fetched from the head office. Then the main shortcuts are written before the detail keys that
// point at them by MAINREYONADI, MAINPAGENO and MAINKEYNO. Both listed steps count progress
// against the plain row count.
TImporter Kisayol()
{
    return {
        "Kısayol Aktarım İşlemi Başladı -> ",
        "spShMain",
        false,
        "SP_SHORTCUT_ALL_DELETE;1",
        false,
        {
            {S::HeadOffice, "SP_SHORTCUT_REYON_LIST;1", false, "SP_SHORTCUT_REYON_INSERT;1", "REYONADI",
             " Adet Bölüm Bilgisi Aktarılıyor...", "Bölüm Bilgileri Aktarıldı...", nullptr,
             "Bölüm Aktarımında Hata Oluştu -> "},
            {S::Listed, "spShMain", false, "SP_SHORTCUT_MAIN_INSERT_FRANCHISE;1",
             "PAGENO KEYNO TIP ACIKLAMA STOKKODU RESIM REYONADI GORUNECEKISIM ISDARA MIKTAR",
             " Kısayol Bilgisi Aktarılıyor...", nullptr, "ACIKLAMA", " Kısayol Aktarımında Hata Oluştu -> ", T::Rows},
            {S::Listed, "spShDetay", false, "SP_SHORTCUT_DETAY_INSERT_FRANCHISE;1",
             "MAINREYONADI MAINPAGENO MAINKEYNO KEYNO STOKKODU RESIM MIKTAR FIYAT GORUNECEKISIM ISDARA",
             " Alt Kısayol Bilgisi Aktarılıyor...", nullptr, "STOKKODU",
             " Stok Kodlu Kısayol Alt Bilgisi Aktarımında Hata Oluştu -> ", T::Rows, true},
        },
        false,
        false,
        nullptr};
}

// The clearing is a statement, so runSteps passes it straight to execute rather than calling it as
// a procedure. The run is checked on spMenuDetay while the first step reads spMenuMain, which
// runStep still requires to be open.
TImporter AdisyonMenu()
{
    return {
        "Zentoria Kısayol Aktarım İşlemi Başladı -> ",
        "spMenuDetay",
        false,
        "TRUNCATE TABLE TBL_ADISYON_MENU_DETAY",
        true,
        {
            {S::Listed, "spMenuMain", false, "SP_ADISYON_MENU_INSERT_UPDATE;1", "SIRANO MENU VISIBLE",
             " Adet Bölüm Bilgisi Aktarılıyor...", "Bölüm Bilgileri Aktarıldı...", nullptr,
             "Bölüm Aktarımında Hata Oluştu -> ", T::RowsPlusOne, false, true},
            {S::Listed, "spMenuDetay", false, "SP_ADISYON_MENU_DETAY_INSERT_FRANCHISE;1",
             "ID ADISYONDETAYID MENUSIRANO SIRANO BARKOD STOKADI RESIM TIP FIYAT DARAMIKTARI",
             " Kısayol Bilgisi Aktarılıyor...", nullptr, "STOKADI", " Kısayol Aktarımında Hata Oluştu -> ", T::Rows},
        },
        false,
        false,
        nullptr};
}

}  // namespace

// The pages are in array order from 0, products first. For a Page outside 0 to PageCount-1, at()
// throws std::out_of_range, and Run calls this before its try block.
const TImporter& ImporterOf(int Page)
{
    static const std::array<TImporter, PageCount> Importers {Urun(),        Cari(),        Kasiyer(), Promosyon(),
                                                             StokOzelKod(), CariOzelKod(), Kisayol(), AdisyonMenu()};
    return Importers.at(size_t(Page));
}

// Each kind gives its main and detail set names, a count text, the main procedure and its spec,
// the detail procedure and its spec, and a failure text. writePromotion adds @BELGEID to each
// detail call itself, so no detail spec lists it.
const std::vector<TPromotionKind>& PromotionKinds()
{
    static const std::vector<TPromotionKind> Kinds {
        {"dsProUrunMain", "dsProUrunDetay", " Ürün Promosyon Bilgisi Aktarılıyor...",
         "SP_POS_PROMOSYON_URUN_MAIN_INSERT_FRANCHISE;1",
         "BELGEKODU ILKTARIH ILKSAAT SONTARIH SONSAAT CARITIPI GUNLER ACIKLAMA CARIGRUPINDEX CARIOZELKODGRUPADI",
         "SP_POS_PROMOSYON_URUN_DETAY_INSERT_FRANCHISE;1",
         "STOKKODU INDIRIMYUZDE INDIRIMTUTAR PUAN ARTIPUAN MIKTAR VSTOKKODU VMIKTAR VREYONADI",
         " Belge Kodlu Ürün Promosyonu Aktarımında Hata Oluştu -> "},
        {"dsProTutarMain", "dsProTutarDetay", " Tutar Promosyon Bilgisi Aktarılıyor...",
         "SP_POS_PROMOSYON_TUTAR_MAIN_INSERT_FRANCHISE;1",
         "BELGEKODU ILKTARIH ILKSAAT SONTARIH SONSAAT CARITIPI GUNLER ACIKLAMA TUMURUNLER",
         "SP_POS_PROMOSYON_TUTAR_DETAY_INSERT_FRANCHISE;1",
         "ARATOPLAM INDIRIMYUZDE INDIRIMTUTAR PUAN PUANYUZDE ARTIPUAN STOKKODU CARIGRUPNO ODEMETIPI ODEMETIPNO "
         "VREYONADI VMIKTAR",
         " Belge Kodlu Tutar Promosyonu Aktarımında Hata Oluştu -> "},
        {"dsProReyonMain", "dsProReyonDetay", " Reyon Promosyon Bilgisi Aktarılıyor...",
         "SP_POS_PROMOSYON_REYON_MAIN_INSERT_FRANCHISE;1",
         "BELGEKODU ILKTARIH ILKSAAT SONTARIH SONSAAT CARITIPI GUNLER ACIKLAMA ISKADEMELI",
         "SP_POS_PROMOSYON_REYON_DETAY_INSERT_FRANCHISE;1",
         "REYONADI ARATOPLAM INDIRIMYUZDE INDIRIMTUTAR PUAN ARTIPUAN MIKTAR VSTOKKODU VMIKTAR ODEMETIPI ODEMETIPNO "
         "VREYONADI CARIGRUPNO",
         " Belge Kodlu Reyon Promosyonu Aktarımında Hata Oluştu -> "},
        {"dsProLimitMain", "dsProLimitDetay", " Limit Promosyon Bilgisi Aktarılıyor...",
         "SP_POS_PROMOSYON_LIMIT_MAIN_INSERT_FRANCHISE;1", "BELGEKODU BASLANGICTARIHI BITISTARIHI CARITIPI ACIKLAMA",
         "SP_POS_PROMOSYON_LIMIT_DETAY_INSERT_FRANCHISE;1", "STOKKODU LIMIT FIYATTIPI",
         " Belge Kodlu Limit Promosyonu Aktarımında Hata Oluştu -> "},
    };
    return Kinds;
}

}  // namespace headoffice
