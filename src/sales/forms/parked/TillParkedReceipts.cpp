#include "sales/forms/parked/TillParkedReceipts.h"

#include "sales/forms/keypad/AllKeysLocked.h"
#include "sales/forms/parked/AskiButtons.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/parked/AskiThread.h"
#include "sales/model/parked/Bekletme.h"
#include "sales/model/parked/FisRecall.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untPrintItem.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untNetDir.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

QString ShareFolder() { return ReadIniValue("SETTINGS", "PATHHAREKET"); }

int SlotOf(int AskiIndex) { return AskiIndex >= 1 && AskiIndex <= AskiSlotCount ? AskiIndex : 1; }

// Asks the shared folder once and answers every later question with that answer: a dead
// share makes each asking wait.
TShareTest AskedOnce()
{
    return [answer = std::optional<bool>()](const QString& Folder) mutable {
        if (!answer)
            answer = NetDirectoryExists(Folder);
        return *answer;
    };
}

// Sets a replay marker for a scope; every way out clears it.
class Marker {
public:
    explicit Marker(bool& Flag)
        : m_flag(Flag)
    {
        m_flag = true;
    }
    ~Marker() { m_flag = false; }
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;

private:
    bool& m_flag;
};

// The parking ticket on the package printer, when that names a printer of this till; a
// ticket that fails is reported by the print routine and leaves the parking standing.
void PrintBekletme(TSaleSession& Session, const QString& Kod)
{
    TillPrinter* printing = Session.Screen().Printing();
    const int printer = printing ? printing->SettingPrinterIndex(QStringLiteral("PAKETPRINTER")) : 0;
    if (printer <= 0)
        return;
    TPrintItem pi(QStringLiteral("ADISYONBEKLETME.FR3"), QStringLiteral("PR_ADISYON_BEKLETME"), false, false, false);
    pi.SetPrinterIndex(printer);
    printing->SendPrint(pi, Kod);
}

// The parked rows and the slot file keep only a receipt's lines. A receipt with a payment taken
// would come back to be paid in full once more; an online order's would come back without its
// order, which then stays unsold and can be taken and sold again. Neither is set aside.
bool RefusedToSetAside(TSaleSession& Session)
{
    QString why;
    if (Session.Fis->IsOdeme())
        why = QStringLiteral("ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA FİŞ BEKLETİLEMEZ.");
    else if (!Session.PlatformSiparisID.isEmpty())
        why = QStringLiteral("ONLİNE SİPARİŞ.\n\nSİPARİŞ FİŞİ BEKLETİLEMEZ.");
    if (why.isEmpty())
        return false;
    Session.Screen().ShowErrorAlert(why);
    Buzzer();
    return true;
}

}  // namespace

TillParkedReceipts::TillParkedReceipts(IItemEntry& Entry)
    : m_entry(Entry)
{
}

TillParkedReceipts::~TillParkedReceipts() = default;

void TillParkedReceipts::ClearAktifBekletmeKodu(TSaleSession& /*Session*/)
{
    m_aktifBekletmeKodu.clear();
    m_isBekletmeYukleniyor = false;
}

// ---- parking -----------------------------------------------------------------------------

int TillParkedReceipts::SaveBekletme(TSaleSession& Session, const QString& Kod)
{
    if (Session.Screen().Adisyon() || Session.Fis->Rows().isEmpty() || RefusedToSetAside(Session))
        return 0;
    const TBekletmeSave save = SaveBekletmeLines(BekletmeLinesOf(*Session.Fis), Kod, m_aktifBekletmeKodu);
    if (save.Outcome == TBekletmeSave::KodUsed) {
        Session.Screen().ShowErrorDialog(QStringLiteral("Bu Kart daha Önce Kullanılmış"));
        return 0;
    }
    if (save.Outcome == TBekletmeSave::Failed) {
        Session.Screen().ShowErrorDialog(save.Hata);
        return 0;
    }
    m_aktifBekletmeKodu.clear();
    // The code is what brings the receipt back: the cashier sees it, and the ticket carries it.
    Session.Screen().ShowMyMessage(QStringLiteral("BEKLETMEYE ALINDI"), save.Kod);
    if (save.Satir > 0)
        PrintBekletme(Session, save.Kod);
    return 1;
}

// ---- recall of a parked receipt ----------------------------------------------------------

bool TillParkedReceipts::LoadBekletme(TSaleSession& Session, const QString& Kod)
{
    m_bekletmeKoduGirisi = false;
    const QList<TBekletmeLine> lines = ReadBekletme(Kod);
    // A code that is no parked receipt may still be a product code: the open receipt stays.
    if (lines.isEmpty())
        return false;
    Session.Screen().Clear();
    int rung = 0;
    bool porsiyonlu = false;
    {
        const Marker replay(m_isBekletmeYukleniyor);
        for (const TBekletmeLine& line : lines) {
            const TPorsiyonluMiktar ring = SplitPorsiyon(line.Miktar, line.Porsiyon);
            const qsizetype before = Session.Fis->SatisRows().size();
            Session.Miktar = ring.Miktar;
            Session.Barkod = line.Barkod;
            m_entry.btnEnterClick(Session);
            // A refused line adds nothing: the portion belongs to no other line.
            if (Session.Fis->SatisRows().size() <= before)
                continue;
            ++rung;
            if (ring.Porsiyon != Currency(1)) {
                TSatisRow& satir = *Session.Fis->SatisRows().last();
                satir.SetPorsiyon(ring.Porsiyon);
                SetSatirMiktari(satir, satir.Miktar());
                porsiyonlu = true;
            }
        }
    }
    // Deleted at recall only when something came back: a receipt whose every line was refused
    // stays parked. Two tills may read the same card at once; the one whose delete finds the
    // rows gone lost the receipt to the other, which sells it, and must not sell it too.
    const bool alindi = rung > 0 && IsBekletmeKartNo();
    if (alindi && !DeleteBekletme(Kod)) {
        Session.Screen().Clear();
        Session.Screen().RefreshList();
        Session.Screen().ShowErrorDialog(QStringLiteral("Bu bekletme başka bir kasada açıldı."));
        return true;
    }
    // The code stays with the receipt while its rows stay parked: what stores or parks the
    // receipt again removes them, and finds them gone when another till took them first.
    if (!alindi)
        m_aktifBekletmeKodu = Kod;
    Session.Screen().RefreshList();
    if (porsiyonlu && SavePosBekletmeMain(Session))
        SavePosBekletmeDetay(Session);
    return true;
}

// ---- recall of a stored receipt for a return ----------------------------------------------

TFisRecall TillParkedReceipts::LoadFisByBarkod(TSaleSession& Session, const QString& Barkod)
{
    const std::optional<TStoredFisHeader> header = ReadFisByBarkod(Barkod);
    if (!header)
        return TFisRecall::NotFound;
    if (!IsIadeAlinabilir(header->Tip)) {
        Session.Screen().ShowMyMessage(QStringLiteral(" İADE/İPTAL BELGESİ "), QStringLiteral("!  İADE ALINAMAZ   !"));
        Buzzer();
        Session.Screen().ResetBarkod();
        return TFisRecall::Refused;
    }
    ApplyStoredHeader(*Session.Fis, *header);
    if (!header->CariAdi.isEmpty()) {
        Session.Screen().ShowCariAdi(header->CariAdi);
        Session.Screen().SetCariInfo(header->VergiNo);
    }
    QList<TStoredFisLine> lines = ReadFisSatisLines(header->ID);
    ShareFisIndirim(lines, *header);
    QStringList sifirMiktar;
    for (const TStoredFisLine& line : lines) {
        std::unique_ptr<TSatisRow> row = IadeSatisRow(line);
        if (!row) {
            sifirMiktar << line.Barkod;
            continue;
        }
        if (!Session.Fis->AddRow(row.get()))
            continue;
        row.release();
        Session.AktifPlasiyerKodu = line.PlasiyerKodu;
        Session.AktifPlasiyerAdi = line.PlasiyerAdi;
        Session.Screen().ShowPlasiyer(line.PlasiyerAdi);
    }
    Session.Screen().RefreshList();
    if (!sifirMiktar.isEmpty())
        Session.Screen().ShowErrorAlert(QStringLiteral("Miktarı 0 olan satır iade alınamadı: ")
                                        + sifirMiktar.join(QStringLiteral(", ")));
    return TFisRecall::Recalled;
}

// ---- the reprint mode's list ---------------------------------------------------------------

bool TillParkedReceipts::OpenQryTekrar(TSaleSession& Session)
{
    m_qryTekrar.Open();
    if (m_qryTekrar.IsEmpty())
        return false;
    ShowQryTekrar(Session.Screen());
    return true;
}

void TillParkedReceipts::ScrollQryTekrar(TSaleSession& Session, int Step)
{
    if (m_qryTekrar.IsEmpty())
        return;
    m_qryTekrar.Move(Step);
    ShowQryTekrar(Session.Screen());
}

std::optional<TBelgeTekrar> TillParkedReceipts::QryTekrarBelge() const
{
    if (m_qryTekrar.IsEmpty())
        return std::nullopt;
    return m_qryTekrar.Current();
}

void TillParkedReceipts::ShowQryTekrar(ISalesScreen& Screen)
{
    const auto [line1, line2] = BelgeTekrarLines(m_qryTekrar.Current());
    Screen.ShowMyMessage(line1, line2);
}

// ---- hold slots ----------------------------------------------------------------------------

void TillParkedReceipts::CreateAskiButtons(TSaleSession& Session, AskiButtons& Keys)
{
    m_buttons = &Keys;
    QObject::connect(m_buttons, &AskiButtons::slotClicked, m_buttons, [this, session = &Session](int Slot) {
        try {
            btnAski1Click(*session, Slot);
        } catch (const std::exception& e) {
            ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
        }
    });
    SetAskiIndex(Session, Session.Screen().AskiNo());
}

void TillParkedReceipts::SetAskiIndex(TSaleSession& Session, int Slot) { SetAskiIndex(Session, Slot, AskedOnce()); }

void TillParkedReceipts::SetAskiIndex(TSaleSession& Session, int Slot, const TShareTest& ShareAnswers)
{
    Session.Screen().SetAskiNo(SlotOf(Slot));
    if (!m_buttons)
        return;
    const TAskiPictures pictures = DecideAskiPictures(Session.Screen().AskiNo(), ShareFolder(), ShareAnswers);
    for (int slot = 1; slot <= AskiSlotCount; ++slot)
        m_buttons->SetPicture(slot, pictures[size_t(slot - 1)]);
}

void TillParkedReceipts::btnAski1Click(TSaleSession& Session, int Slot)
{
    m_entry.SetMode(Session, TKeypadMode::IsShowMenu, 0);
    if (RefusedToSetAside(Session))
        return;
    if (m_buttons && m_buttons->Picture(Slot) == apCurrent && Slot == Session.Screen().AskiNo()
        && !Session.Fis->Rows().isEmpty())
        PushAski(Session);
    else
        SwitchAski(Session, Slot);
}

// The receipt of the current slot moves to the shared folder, where any till takes it by the
// same slot. When the share cannot be reached, or its write does not end within the share's
// bound, the receipt stays on the screen and in its local file: clearing the screen would leave
// it in a file the next line overwrites. A write that ends later replaces the shared file whole
// and leaves a second copy at worst, which its identity keeps from being sold twice.
void TillParkedReceipts::PushAski(TSaleSession& Session)
{
    const QString share = ShareFolder();
    const TAskiPaths paths = AskiPaths(Session.Screen().AskiNo(), share);
    const std::optional<bool> written = NetDirectoryExists(share)
        ? ResultOnShare<bool>(
            share,
            [path = paths.Share, content = AskiFileContent(*Session.Fis)] { return WriteAskiFile(path, content); })
        : std::nullopt;
    if (!written) {
        Session.Screen().ShowMyMessage(QStringLiteral("  VEVIZIDE HAREKET  "), QStringLiteral("KLASÖRÜNE ERŞİLEMYOR"));
        Buzzer();
        return;
    }
    if (!*written) {
        Session.Screen().ShowErrorAlert(QStringLiteral("Askı dosyası yazılamadı: ") + paths.Share);
        return;
    }
    if (QFile::exists(paths.Local) && !IsFileInUse(paths.Local))
        QFile::remove(paths.Local);
    m_buttons->SetPicture(Session.Screen().AskiNo(), apShare);
    Session.Screen().Clear();
    Session.Screen().ResetBarkod();
    Session.Screen().ShowSatisIslemi();
}

// The pictures are decided after the take: a share whose take did not come back shows as away.
void TillParkedReceipts::SwitchAski(TSaleSession& Session, int Slot)
{
    const TShareTest shareAnswers = AskedOnce();
    Session.Screen().SetAskiNo(SlotOf(Slot));
    WriteIniValue("SETTINGS", "ASKIINDEX", QString::number(Session.Screen().AskiNo()));
    const QByteArray content = TakeAskiSlot(Session.Screen().AskiNo(), ShareFolder(), shareAnswers);
    SetAskiIndex(Session, Slot, shareAnswers);
    ReplayAski(Session, content);
}

void TillParkedReceipts::ReplayAski(TSaleSession& Session, const QByteArray& Content)
{
    TAskiContent read = ParseAskiContent(Content);
    if (StoredAlready(read.Kimlik))
        read = TAskiContent();
    {
        const AllKeysLocked locked(m_entry, Session);
        Session.Screen().Clear();
        const Marker replay(m_isAskiYukleniyor);
        for (const TAskiLine& line : read.Lines) {
            if (line.Tip != QLatin1String("SAT"))
                m_entry.btnIptalClick(Session);
            Session.Miktar = line.Miktar;
            Session.Barkod = line.Barkod;
            m_entry.btnEnterClick(Session);
        }
    }
    Session.Screen().ResetBarkod();
    Session.Screen().ShowSatisIslemi();
    if (!read.BadLines.isEmpty()) {
        QStringList numbers;
        for (const int number : read.BadLines)
            numbers << QString::number(number);
        Session.Screen().ShowErrorAlert(QStringLiteral("Askı dosyasının okunamayan satırları atlandı: ")
                                        + numbers.join(u','));
    }
}

// A slot file whose receipt is stored was left by a program stopped between the store and the
// file's deletion: ringing it again would sell the receipt twice. When the database cannot say,
// the receipt is rung, as the cashier would rather see it once more than lose an open one.
bool TillParkedReceipts::StoredAlready(const QString& Kimlik)
{
    if (Kimlik.isEmpty())
        return false;
    try {
        if (!IsAskiFisStored(Kimlik))
            return false;
    } catch (const std::exception& e) {
        qWarning("Hold slot: could not ask whether receipt %s is stored (%s); it is rung", qPrintable(Kimlik),
                 e.what());
        return false;
    }
    qWarning("Hold slot: receipt %s is stored already; its slot file is dropped", qPrintable(Kimlik));
    return true;
}

void TillParkedReceipts::tmrAskiTimer(TSaleSession& Session)
{
    if (!m_buttons || (m_askiThread && m_askiThread->isRunning()))
        return;
    m_askiThread = std::make_unique<TAskiThread>(SlotOf(Session.Screen().AskiNo()), ShareFolder());
    QObject::connect(m_askiThread.get(), &TAskiThread::Decided, m_buttons,
                     [this, session = &Session](int, const QList<int>& Pictures) {
                         ApplyPictures(session->Screen().AskiNo(), Pictures);
                     });
    m_askiThread->start();
}

// The thread's decision for every slot but the current one, which may have changed while it ran.
void TillParkedReceipts::ApplyPictures(int Current, const QList<int>& Pictures)
{
    for (int slot = 1; slot <= AskiSlotCount && slot <= Pictures.size(); ++slot) {
        if (slot != Current && Pictures[slot - 1] != apCurrent)
            m_buttons->SetPicture(slot, Pictures[slot - 1]);
    }
}
