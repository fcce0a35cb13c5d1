#include "core/data/SettingsKeys.h"

#include <QHash>

namespace {

QStringList Scales()
{
    return {"DIGIDS700", "TEM TERAZİ",    "CASERJR",    "CASPD2",          "TEMBT2",
            "CASED15",   "TEMBT2 (YENİ)", "DENSI PC-W", "TEM ISCALE EKO+", "TEMTEL030B",
            "CASPDI",    "METTLERBRITE",  "CAS SWII-C", "DENSI PC-30",     "ACLASS PS1"};
}

QStringList YazarKasaTipleri() { return {"YOK", "INGENICO iWE280", "HUGIN FP300", "HUGIN VX675", "INPOS", "PAVO GMU"}; }

// [POS] POSTIPI, the card terminal that charges cards: none, the Verifone or the Pavo terminal.
QStringList PosTipleri() { return {"0 - YOK", "3 - VERIFONE", "4 - PAVO"}; }

QStringList PaperSizes() { return {"58 mm", "80 mm"}; }

QStringList Entegratorler()
{
    return {"Isis Bilişim", "Turkcell", "FIT(Foriba)", "EDM Bilişim", "EFinans", "Veriban", "Hızlı Bilişim"};
}

}  // namespace

const std::vector<SettingKey>& SettingsKeys()
{
    static const std::vector<SettingKey> keys = {
        {"SETTINGS", "KASANO", "edtKasaNo", "Kasa No", "Ayarlar - 1", SettingKind::Spin, "1"},
        {"SETTINGS", "PATHDATA", "edtPathData", "Data Klasörü", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "PATHMESAJ", "edtPathMesaj", "Mesaj Klasörü", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "PATHHAREKET", "edtPathHareket", "Hareket Klasörü", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "PATHRESIM", "edtPathResim", "Resim Klasörü", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "FISLIMITI", "edtFisLimiti", "Fiş Limiti", "Ayarlar - 1", SettingKind::Money, "900"},
        {"SETTINGS", "MAXYUVARLAMATUTARI", "edtMaxYuvarlamaTutari", "Azami Yuvarlama Tutarı", "Ayarlar - 1",
         SettingKind::Money},
        {"SETTINGS", "HARCAMALIMITI", "edtHarcamaLimiti", "Harcama Limiti (Masa Bedeli)", "Ayarlar - 1",
         SettingKind::Money},
        {"SETTINGS", "TERAZITIPI", "cbxTeraziTip", "Terazi Tipi", "Ayarlar - 1", SettingKind::ChoiceText, "",
         WhenEmpty::ShowDefault, Scales()},
        {"SETTINGS", "TERAZIPORTNO", "edtTeraziPortNo", "Terazi Portu", "Ayarlar - 1", SettingKind::Spin},
        {"SETTINGS", "TERAZIPORTSETTINGS", "edtTeraziCom", "Terazi Com Ayarı", "Ayarlar - 1", SettingKind::Text,
         "9600,n,8,1"},
        {"SETTINGS", "GOSTERGEPORT", "edtGostergePort", "Gösterge Portu", "Ayarlar - 1", SettingKind::Spin},
        {"SETTINGS", "PARAUSTUSURESI", "edtParaUstuSuresi", "Para Üstü Süresi", "Ayarlar - 1", SettingKind::Spin},
        {"SETTINGS", "KASATIP", "cbxYazarKasaTip", "Yazarkasa Tipi", "Ayarlar - 1", SettingKind::ChoiceIndex, "",
         WhenEmpty::ShowDefault, YazarKasaTipleri()},
        {"SETTINGS", "MASAUYARISURESI", "edtMasaUyariSuresi", "Masa Uyarı Süresi", "Ayarlar - 1", SettingKind::Spin},
        {"SETTINGS", "KAYITBEKLEMESURESI", "edtKayitBeklemeSuresi", "Belge Sonu Bekleme", "Ayarlar - 1",
         SettingKind::Spin},
        {"SETTINGS", "ARABIRIMIP", "edtArabirimIpAdresi", "Pos - Arabirim Ip / Port No", "Ayarlar - 1",
         SettingKind::Text, "127.0.0.1", WhenEmpty::WriteDefault},
        {"SETTINGS", "ARABIRIMPORTNO", "edtArabirimPortNo", "", "Ayarlar - 1", SettingKind::Spin, "6666",
         WhenEmpty::WriteDefault},
        {"SETTINGS", "POSSERINO", "edtPosSeriNo", "Pos Cihazı Seri No", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "POSPAPERSIZE", "cbxPosPaperSize", "Pos Cihazı Kağıt Boyutu", "Ayarlar - 1",
         SettingKind::ChoiceIndex, "", WhenEmpty::ShowDefault, PaperSizes()},
        {"SETTINGS", "SMSBASLIK", "edtSmsBaslik", "Paket Servis Sms Başlık", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "SMSSIFRE", "edtSmsSifre", "Paket Servis Sms Şifre", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "TARTFLAG", "edtTartFlag", "Tartılı Ürün Flagları", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "ADETFLAG", "edtAdetFlag", "Adetli Ürün Flagları", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "TUTARFLAG", "edtTutarFlag", "Tutarlı Ürün Flagları", "Ayarlar - 1", SettingKind::Text},
        {"SETTINGS", "ACILISMESAJI1", "edtAcilisMesaji1", "Açılış Mesajı Satır 1", "Ayarlar - 1", SettingKind::Text,
         "*    MAĞAZAMIZA    *"},
        {"SETTINGS", "ACILISMESAJI2", "edtAcilisMesaji2", "Açılış Mesajı Satır 2", "Ayarlar - 1", SettingKind::Text,
         "*   HOŞ GELDİNİZ   *"},
        {"SETTINGS", "TUTARFIYAT", "chkTutarFiyat", "Tartılı Ürünlerde Tutar Değiştiğinde Fiyat Değişsin",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "EKRANKLAVYESI", "chkKeyboard", "Ekran Klavyesi Otomatik Açılmasın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "MASA", "chkMasa", "Adisyon İçin Masa Ekranı Açılsın", "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "KISI", "chkKisi", "Adisyonda Masadaki Kişi Sayısı Seçilsin", "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "CALLERID", "chkCallerID", "Caller ID Cihazı Kullanılacak (CID 602-604)", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "ADISYONMUSTERILISTESI", "chkAdisyonMusteriListesi",
         "Adisyon Başlatılırken Müşteri Listesi Açılsın", "Ayarlar - 3", SettingKind::Check},
        {"SETTINGS", "OZELLIKBIRIMFIYAT", "chkOzellikBirimFiyat", "Özellik Listesinde Birim Fiyat Görünsün",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "GRUPKISAYOLANAMENU", "chkGrup", "Grup Kısayollarında Ürün Seçilince Ana Menüye Atmasın",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "ADISYONUPDATEMIKTAR", "chkAdisyonMiktar", "Adisyon Düzenlemede Miktar ve Porsiyon Arttırılmasın",
         "Ayarlar - 2", SettingKind::Check, "1"},
        {"SETTINGS", "HIDEACIKMASA", "chkHideAcikMasa", "Masalar Ekranında Açık Masalar Tabı Gizlensin", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "HIDESERBESTMASA", "chkHideSerbestMasa", "Masalar Ekranında Serbest Masalar Tabı Gizlensin",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "ADISYONKASIYER", "chkAdisyonKasiyer", "Adisyon Girişi ve Sipariş Eklemede Kasiyer Şifresi Sorsun",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "ISLOCK", "chkLock", "Her Adiyon Sonrası Ekran Kilitlensin", "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "TEZGAHLOCK", "chkTezgahLock", "Her Tezgah Satışı Sonrası Ekran Kilitlensin", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "ISPARCALITAHSILAT", "chkParcaliTahsilat",
         "Hesap Alınırken Ürün Bağımsız Parçalı Tahsilat Yapılmasın", "Ayarlar - 3", SettingKind::Check},
        {"SETTINGS", "BEKLETMEKARTNO", "chkBekletmeKartNo", "Bekletmeye Alırken Kart No Sorulsun", "Ayarlar - 3",
         SettingKind::Check},
        {"SETTINGS", "NOODEME", "chkNoOdeme", "Uygulamadan Ödeme Alınamasın", "Ayarlar - 3", SettingKind::Check},
        {"SETTINGS", "VERESIYEYAZARKASA", "chkVeresiyeYazarkasa",
         "Veresiyeli (Açık Ödeme) Satışlar Yazarkasaya Gönderilsin", "Ayarlar - 3", SettingKind::Check},
        {"SETTINGS", "INGENICOIADE", "chkIngenicoIade", "Yazarkasadan İade Belgeleri Yazdırılmasın", "Ayarlar - 3",
         SettingKind::Check},
        {"SETTINGS", "SIMPLESCREEN", "chkSimpleScreen", "Basit Görünüm", "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "MANUALOZELLIK", "chkManualOzellik", "Ürün Özellikleri ve Porsiyon Seçimi Otomatik Gelmesin",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "FIRMALOGOHIDE", "chkFirmaLogoHide", "Adisyon Girişi Ekranında ki Firma Logo Resmi Gizlensin",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "DOVIZOTOMATIKGUNCELLENSIN", "chkDovizGuncelle",
         "Açılışta Döviz Kurları Merkez Bankasından Güncellensin", "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "HESAPGARSON", "chkHesapGarson", "Hesap Yazdırıldıktan Sonra Garson Listesi Gelsin", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "HAREKETDOSYASIOLUSMASIN", "chkSaveHareket", "Hareket Dosyası Oluşmasın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "TEZGAHGRUPPRINT", "chkTezgahGrupPrint", "Tezgah Satışları Grup Yazıcılarından Yazdırılsın",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "PAKETGRUPPRINT", "chkPaketGrupPrint", "Paket Satışları Grup Yazıcılarından Yazdırılsın",
         "Ayarlar - 2", SettingKind::Check, "1", WhenEmpty::WriteDefault},
        {"SETTINGS", "PAKETHESAP", "chkPaketHesap", "Paket Servis Sipariş Sonrası Hesap Al Ekranına Geçsin",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "EXITUSER", "chkExitUser", "Aktif Kullanıcı Çıkış Yapmadan Diğer Pcden Giriş Yapamasın",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "DOUBLETICKET", "chkDoubleTicket", "Ticket ve Veresiyeli Satışlarda 2 Nüsha Çıktı Alınsın",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "ZENTORIAPRINT", "chkZentoriaPrint", "Yazdırma İşlemlerinde Zentoria Print Kullanılsın",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "TOPLUPRINT", "chkTopluPrint", "Faturada Detaylı Yada Toplu Yazdırma Sorulsun", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "PRINTQUESTION", "chkPrintQuestion", "Belgeyi Yazdırmak İstiyor musunuz Sorulsun", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "MIKTARDEGISIM", "chkMiktarDegistirilebilsin", "Kayıtlı Belgede Miktar Değişikliği Yapılabilsin",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "PAKETSERVISADRESEKRANI", "chkPaketServisAdresEkrani",
         "Paket Serviste Yeni Siparişte Adres Ekranı Gelmesin", "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "RAPORPREVIEW", "chkRaporPreview", "Raporlarda Yazdırma Öncesi Ön İzleme Olsun", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "GRAMAJEKRAN", "chkGramajEkran", "Terazili Ürünlerde Gramaj Ekranı Açılsın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "SHORTCUTFIYAT", "chkShortCutFiyat", "Kısayollarda Fiyat Görünmesin", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "TERAZILOG", "chkTeraziLog", "Terazi Log Dosyası Oluşmasın", "Ayarlar - 2", SettingKind::Check,
         "1"},
        {"SETTINGS", "MASATUTAR", "chkMasaTutar", "Masalar Ekranında Tutar Bilgisi Görünmesin", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "COKLUADISYON", "chkCokluAdisyon", "Masaya Çoklu Adisyon Oluşturulamasın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "MANUELADISYON", "chkManuelMasa", "Her Adisyon Öncesi Masa Manuel Açılsın-Masa Aç", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "DEPOGIRISBAKIYE", "chkDepoGiris", "Depo Giriş Fişi Üzerinden Günlük Bakiye Takibi Olsun",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "QARVOSIPARIS", "chkQarvoSiparis", "Siparişler Qarvo Sipariş Modülü İle Yönetilsin", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "ODEMEONAY", "chkOdemeOnay", "Ödeme Tuşuna Basıldığında Onay Sorusu Sorulsun", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "NETWORKKONTROLUYAPILMASIN", "chkNetWorkKontrol", "Network Kontrolu Yapılmasın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "ZDUZGUNSORU", "chkZDuzgunSoru", "Z Raporu Düzgün Yazdırıldı mı Sorusu Sorulmasın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "ZPOSGUNSONU", "chkZPosGunSonu", "Z Raporu Öncesi Pos Gün Sonu Raporu Alınmasın", "Ayarlar - 2",
         SettingKind::Check},
        {"SETTINGS", "EARSIVVERESIYE", "chkEArsivVeresiye", "Veresiyeli Belgelerde EFatura-EArşiv XML Oluşsun ",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "MUSTERILISTESEC", "chkMusteriListeSec", "Müşteri Butonuna Basıldığında Liste Açılsın",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "ZORUNLUOZELLIK", "chkZorunluOzellik", "Ürünün Özelliği Varsa Özellik Seçimi Zorunlu Olsun",
         "Ayarlar - 2", SettingKind::Check},
        {"SETTINGS", "ADISYONNOTSOR", "chkAdisyonNotSor", "Adisyon Rumuzu Adisyon Açılışında Sorulsun", "Ayarlar - 2",
         SettingKind::Check},
        {"MUSTERIEKRANI", "MESAJ1", "edtMusteriEkraniMesaj1", "Müşteri Ekranı Satır 1", "Müşteri Ekranı",
         SettingKind::Text},
        {"MUSTERIEKRANI", "MESAJ2", "edtMusteriEkraniMesaj2", "Satır 2", "Müşteri Ekranı", SettingKind::Text},
        {"EARCHIVE", "XMLPATH", "edtXmlPath", "XML Klasörü", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "ENTEGRATOR", "cbxEntegrator", "Entegratör Firma", "E-Arşiv", SettingKind::ChoiceIndex, "",
         WhenEmpty::ShowDefault, Entegratorler()},
        {"EARCHIVE", "EARSIVXMLOLUSMASIN", "chkEArsiv", "E-Arşiv XML Oluşturulmasın", "E-Arşiv", SettingKind::Check},
        {"EARCHIVE", "EFATURAXMLOLUSMASIN", "chkEFatura", "E-Fatura XML Oluşturulmasın", "E-Arşiv", SettingKind::Check},
        {"EARCHIVE", "ISINTERNETSALE", "chkInternetSale", "İnternet Satış Faturası Kesilsin", "E-Arşiv",
         SettingKind::Check},
        {"EARCHIVE", "ODEMEBILGILERI", "chkEArsivOdemeBilgileri", "Ödeme Bilgileri Belgede Görünmesin", "E-Arşiv",
         SettingKind::Check},
        {"EARCHIVE", "VKN", "edtVergiNo", "Vergi No", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "MERSISNO", "edtMersisNo", "Mersis No", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "FIRMAADI", "edtFirmaAdi", "Firma Adı / Ünvanı", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "VERGIDAIRESI", "edtVergiDairesi", "Vergi Dairesi", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "WEB", "edtWebAdresi", "Web Adresi", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "TELEFON", "edtTelefon", "Telefon", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "FAX", "edtFax", "Fax", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "EPOSTA", "edtEPosta", "E Posta", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "IBAN", "edtIbanNo", "IBAN Numarası", "E-Arşiv", SettingKind::Text, "TR111111111111111111111111",
         WhenEmpty::WriteDefault},
        {"EARCHIVE", "KARGOFIRMASI", "edtKargoFirmasi", "Kargo Firması", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "CADDEMAH", "edtCaddeMah", "Cadde / Mah", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "BINANO", "edtBinaNo", "Bina No", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "POSTAKODU", "edtPostaKodu", "Posta Kodu", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "ILCE", "edtIlce", "İlçe", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "IL", "edtIl", "İl", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "ARSIVSERI", "edtEArsivSeri", "E-Arşiv Seri", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "FATURASERI", "edtEFaturaSeri", "E-Fatura Seri", "E-Arşiv", SettingKind::Text},
        {"EARCHIVE", "IADESERI", "edtIadeSeri", "G.Pusulası Seri", "E-Arşiv", SettingKind::Text},
        {"SETTINGS", "DEFAULTPRINTERINDEX", "cbxPrinter", "Fiş Yazıcı", "Adisyon Grupları", SettingKind::PrinterIndex},
        {"SETTINGS", "FATURAPRINTERINDEX", "cbxFaturaPrinter", "Fatura Yazıcısı", "Adisyon Grupları",
         SettingKind::PrinterIndex},
        {"SETTINGS", "IADEPRINTERINDEX", "cbxIadePrinter", "İade(GPS) Yazıcısı", "Adisyon Grupları",
         SettingKind::PrinterIndex},
        {"SETTINGS", "PAKETPRINTER", "cbxPaketPrinter", "Paket Servis Yazıcısı", "Adisyon Grupları",
         SettingKind::PrinterName},
        {"SETTINGS", "ADISYONPRINTER", "cbxAdisyonPrinter", "Adisyon Ana Yazıcısı", "Adisyon Grupları",
         SettingKind::PrinterName},
        {"SETTINGS", "KONTROLPRINTER", "cbxKontrolPrinter", "Adisyon Kontrol Yazıcısı", "Adisyon Grupları",
         SettingKind::PrinterName},
        {"SETTINGS", "MARKAPRINTER", "cbxMarkaPrinter", "Marka Yazıcısı", "Adisyon Grupları", SettingKind::PrinterName},
        {"SETTINGS", "HESAPPRINTER", "cbxHesapPrinter", "Hesap Yazıcısı", "Adisyon Grupları", SettingKind::PrinterName},
        // Shown beside "Yazarkasa Tipi"; saved last.
        {"POS", "POSTIPI", "cbxPosTipi", "Kart Pos Tipi", "Ayarlar - 1", SettingKind::ChoiceNumber, "",
         WhenEmpty::ShowDefault, PosTipleri()},
    };
    return keys;
}

int ChoiceNumberOf(const QString& item) { return item.section(QLatin1Char(' '), 0, 0).toInt(); }

int ChoiceNumberIndex(const SettingKey& key, int number)
{
    for (qsizetype i = 0; i < key.items.size(); ++i) {
        if (ChoiceNumberOf(key.items.at(i)) == number)
            return int(i);
    }
    return 0;
}

const SettingKey* SettingKeyOfControl(const QString& control)
{
    static const QHash<QString, const SettingKey*> byControl = [] {
        QHash<QString, const SettingKey*> table;
        for (const SettingKey& key : SettingsKeys())
            table.insert(QString::fromLatin1(key.control), &key);
        return table;
    }();
    return byControl.value(control);
}

const QStringList& SettingsPages()
{
    static const QStringList pages = {"Ayarlar - 1", "Ayarlar - 2",      "Ayarlar - 3", "Yetkiler",      "E-Arşiv",
                                      "Servis",      "Adisyon Grupları", "Derinova",    "Müşteri Ekranı"};
    return pages;
}

const QStringList& PrinterGridSections()
{
    static const QStringList sections = {"PRINTERS", "COPYPRINTERS", "COPYPRINTERS2", "COPYPRINTERS3"};
    return sections;
}
