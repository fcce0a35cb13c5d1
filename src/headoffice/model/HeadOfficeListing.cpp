#include "headoffice/model/HeadOfficeListing.h"

#include "core/data/untIniSettings.h"
#include "headoffice/model/HeadOfficeConnection.h"
#include "headoffice/model/ImportProgress.h"
#include "headoffice/model/TransferPages.h"
#include "headoffice/model/TransferState.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QHash>
#include <QSet>

#include <array>

namespace headoffice {

namespace {

// One head-office call of a page and the data sets its result sets fill, in order.
struct TListCall {
    const char* procedure;
    const char* sets;
};

struct TPageListing {
    std::vector<TListCall> calls;
};

const std::array<TPageListing, PageCount>& PageListings()
{
    static const std::array<TPageListing, PageCount> Listings {{
        {{{"SP_STOK_MAIN_LIST_FRANCHISE;1",
           "dsUrunNew dsUrunDel dsOzellik dsPorsiyon dsDil dsAdisyonMenuDil "
           "dsStokDil dsOzellikDil dsPorsiyonDil dsKategoriDil"}}},
        {{{"SP_CARI_MAIN_LIST_FRANCHISE;1", "dsCariNew dsCariDel dsCariEFatura"}}},
        {{{"SP_KASIYER_MAIN_LIST_FRANCHISE;1", "dsKasiyerNew dsKasiyerDel"}}},
        {{{"SP_POS_PROMOSYON_LIST_FRANCHISE;1",
           "dsProUrunMain dsProUrunDetay dsProTutarMain dsProTutarDetay "
           "dsProReyonMain dsProReyonDetay dsProLimitMain dsProLimitDetay"}}},
        {{{"SP_STOK_OZEL_KOD_LIST_FRANCHISE;1", "dsOzelKodStok dsStokOzelKod"}}},
        {{{"SP_CARI_OZEL_KOD_LIST_FRANCHISE;1", "dsOzelKodCari dsCariOzelKod"}}},
        {{{"SP_SHORTCUT_REYON_LIST;1", "spShReyon"},
          {"SP_SHORTCUT_MAIN_BROWSE;1", "spShMain"},
          {"SP_SHORTCUT_DETAY_BROWSE;1", "spShDetay"}}},
        {{{"SP_ADISYON_MENU_LIST;1", "spMenuMain"}, {"SP_ADISYON_MENU_DETAY_LIST;1", "spMenuDetay"}}},
    }};
    return Listings;
}

// The branch look-up of each page with a deleted-records view; `code` names the code in the
// page's new and changed rows (`newSet`) as in the branch's.
struct TDeletedLookup {
    const char* deletedSet;
    const char* newSet;
    const char* procedure;
    const char* code;
    const char* name;
    bool progress;
};

constexpr std::array<TDeletedLookup, 3> DeletedLookups {{
    {"dsUrunDel", "dsUrunNew", "SP_STOK_MAIN_BROWSE;1", "STOKKODU", "STOKADI", true},
    {"dsCariDel", "dsCariNew", "SP_CARI_MAIN_LIST;1", "CARIKODU", "CARIADI", true},
    {"dsKasiyerDel", "dsKasiyerNew", "SP_KASIYER_MAIN_BROWSE;1", "KASIYERNO", "KASIYERADI", false},
}};

// The codes the head office holds now: a code it deleted and then made again is one of them.
QSet<QString> ListedCodes(const TListedSet& Rows, const QString& Code)
{
    QSet<QString> codes;
    for (int r = 0; r < Rows.count(); ++r)
        codes.insert(Rows.value(size_t(r), Code).toString());
    return codes;
}

int SettingInt(const char* Key) { return ReadIniValue("SETTINGS", Key).trimmed().toInt(); }

}  // namespace

THeadOfficeListing::THeadOfficeListing(db::TDbConnection& Branch, db::TDbConnection& Merkez, THeadOfficeLists& Lists,
                                       ITransferView& View)
    : m_branch(Branch)
    , m_merkez(Merkez)
    , m_lists(Lists)
    , m_view(View)
{
}

void THeadOfficeListing::List(int Page, const QDateTime& IlkTarih, const QDateTime& SonTarih)
{
    if (ReadIniValue("SETTINGS", "SUBEID").isEmpty()) {
        m_view.ShowWarning("Lütfen Yönetim Programından Şube ID Bilgisini Giriniz.!");
        return;
    }
    // A retry that succeeds must not be answered with an earlier failure.
    SetSonHata(QString());
    if (!ReconnectHeadOffice(m_merkez))
        m_view.ShowPlain("Merkez Veri Tabanına Bağlanılamadı.!\n"
                         "Lütfen Yönetim Programından Bağlantı Ayarlarını Kontrol Ediniz.!");
    try {
        listPage(Page, IlkTarih, SonTarih);
        m_lists.setListingError(Page, QString());
    } catch (const std::exception& e) {
        m_lists.setListingError(Page, ErrorText(e));
        m_view.SetProgress(QString());
        SetSonHata(m_lists.listingError(Page));
        m_view.AddLog(SonHata());
    }
}

void THeadOfficeListing::listPage(int Page, const QDateTime& IlkTarih, const QDateTime& SonTarih)
{
    if (Page <= pgKasiyer)
        m_lists.deleted(Page).clear();
    if (Page == pgCari)
        logTime("Merkezden Veriler İstenildi -->");
    for (const TListCall& call : PageListings().at(size_t(Page)).calls)
        callInto(call.procedure, QString::fromLatin1(call.sets).split(u' '), IlkTarih, SonTarih);
    if (Page > pgKasiyer)
        return;
    if (Page == pgCari)
        logTime("Silinen Kayıtlar Listeleniyor -->");
    matchDeleted(Page);
    if (Page == pgCari)
        logTime("Veriler Listelendi -->");
}

void THeadOfficeListing::callInto(const char* Procedure, const QStringList& Sets, const QDateTime& IlkTarih,
                                  const QDateTime& SonTarih)
{
    db::TDbCall call(m_merkez, QString::fromLatin1(Procedure));
    call.setCommandTimeout(TransferCommandTimeout);
    db::TParameters& params = call.proc().parameters();
    const auto setIfDeclared = [&](const char* Name, const QVariant& Value) {
        if (params.findParam(QString::fromLatin1(Name)))
            call.set(QString::fromLatin1(Name), Value);
    };
    setIfDeclared("@ILKTARIH", IlkTarih);
    setIfDeclared("@SONTARIH", SonTarih);
    setIfDeclared("@SUBEID", SettingInt("SUBEID"));
    setIfDeclared("@ALISFIYATTIPID", SettingInt("ALISFIYATTIPID"));
    setIfDeclared("@SATISFIYATTIPID", SettingInt("SATISFIYATTIPID"));
    setIfDeclared("@SATISFIYATTIPID2", SettingInt("SATISFIYATTIPID2"));
    setIfDeclared("@SATISFIYATTIPID3", SettingInt("SATISFIYATTIPID3"));
    db::TStoredProc& proc = call.open();
    const bool customers = Sets.first() == "dsCariNew";
    if (customers) {
        logTime("Merkezden Veriler Geldi -->");
        m_view.ServeEvents();
    }
    for (const QString& name : Sets) {
        m_lists.fill(name, proc.currentRecordset() ? *proc.currentRecordset() : db::TRecordSet());
        proc.nextRecordset();
    }
    if (customers)
        logTime("DataSetler Dolduruldu -->");
}

void THeadOfficeListing::matchDeleted(int Page)
{
    const TDeletedLookup& lookup = DeletedLookups.at(size_t(Page));
    const TListedSet& deletedCodes = m_lists.set(QString::fromLatin1(lookup.deletedSet));
    const int total = deletedCodes.count();
    if (total == 0)
        return;
    db::TDbCall call(m_branch, QString::fromLatin1(lookup.procedure));
    call.setCommandTimeout(TransferCommandTimeout);
    const db::TStoredProc& branchRows = call.open();
    const db::TRecordSet* rows = branchRows.currentRecordset();
    const QSet<QString> current
        = ListedCodes(m_lists.set(QString::fromLatin1(lookup.newSet)), QString::fromLatin1(lookup.code));
    QHash<QString, int> byCode;
    const int codeColumn = rows ? rows->indexOf(QString::fromLatin1(lookup.code)) : -1;
    for (int r = 0; codeColumn >= 0 && r < rows->rowCount(); ++r)
        byCode.insert(rows->value(r, codeColumn).toString(), r);
    TProgressLine progress(m_view, total + 1);
    for (int i = 0; i < total; ++i) {
        if (lookup.progress)
            progress.step();
        const QString code = deletedCodes.value(size_t(i), u"KOD").toString();
        const auto found = byCode.constFind(code);
        if (found == byCode.cend() || current.contains(code))
            continue;
        const int row = *found;
        m_lists.deleted(Page).push_back({rows->value(row, codeColumn).toString(),
                                         rows->value(row, rows->indexOf(QString::fromLatin1(lookup.name))).toString(),
                                         rows->value(row, rows->indexOf(u"ID")).toString()});
    }
    m_view.SetProgress(QString());
}

void THeadOfficeListing::logTime(const QString& Text)
{
    m_view.AddLog(Text + FormatTimeTr(Now().time()));
    m_view.ServeEvents();
}

}  // namespace headoffice
