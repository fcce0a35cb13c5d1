/*
 * A frameless, always-on-top window that mirrors the current sale for the customer. A one-second
 * timer polls the sale screen's shown sale and rewrites the message lines. When the total or the
 * row count changes, it also rebuilds the list, the total and the product picture. The window also
 * lists the session's currency rates and starts the advert player when it can. While no sale is in
 * progress it writes a status key for the player and moves aside to uncover it. Pictures are kept
 * unscaled and refitted whenever a watched label is resized.
 */
#include "payments/forms/untMusteriEkrani.h"

#include "ui_untMusteriEkrani.h"

#include "payments/model/CustomerScreenPicture.h"

#include "sales/model/receipt/ReceiptListItems.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/system/untProcessHelpers.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"

#include <QEvent>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int TickMs = 1000;
// The height from which the skin is asked for large type; a 1080-pixel screen qualifies.
constexpr int LargeScreenHeight = 1000;
// Rows are this much taller than their font needs, so that the customer reads them from afar.
constexpr int RowPadding = 10;
const char* const ReklamProgrami = "TolvexReklam.Exe";

QFont FontOf(QFont Font, const TReceiptItemStyle& Style)
{
    Font.setBold(Font.bold() || Style.Bold);
    Font.setItalic(Style.Italic);
    Font.setStrikeOut(Style.StrikeOut);
    if (Style.PointSize > 0)
        Font.setPointSize(Style.PointSize);
    return Font;
}

QString OrDefault(const QString& Value, const QString& Default) { return Value.isEmpty() ? Default : Value; }

}  // namespace

TfrmMusteriEkrani::TfrmMusteriEkrani(TSaleSession& Session, const QRect& Area, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::TfrmMusteriEkrani>())
    , m_session(Session)
    , m_tag(Area.left())
{
    // Set before the controls are made, so that the skin sees it: on a full-HD screen the type
    // grows with the screen.
    if (Area.height() >= LargeScreenHeight)
        setProperty("screenSize", "large");
    ui->setupUi(this);
    // Closing deletes the window, which nulls the owner's QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(Area);
    m_altResim = QPixmap(AltResim());
    ui->Image2->setVisible(!m_altResim.isNull());
    // Both picture labels are watched, so a resize of either refits the pictures.
    ui->ImgUrun->installEventFilter(this);
    ui->Image2->installEventFilter(this);
    // Until the first tick, the default picture shows, or the other picture label when it cannot
    // be loaded.
    ShowResim(VarsayilanResim());
    StartReklam();
    FillDoviz();
    tmrData = new QTimer(this);
    tmrData->setObjectName(QStringLiteral("tmrData"));
    tmrData->setInterval(TickMs);
    connect(tmrData, &QTimer::timeout, this, &TfrmMusteriEkrani::tmrDataTimer);
    tmrData->start();
}

TfrmMusteriEkrani::~TfrmMusteriEkrani() = default;

// The player shows the pictures listed in "Reklam.ini"; with fewer than two there is nothing to
// take turns with, and it is left alone.
void TfrmMusteriEkrani::StartReklam()
{
    const QString program = AppFile(QString::fromLatin1(ReklamProgrami));
    if (IsProcessRunning(QString::fromLatin1(ReklamProgrami)) || !QFileInfo(program).isExecutable()
        || ReadReklamIniValue("FILES", "1").isEmpty())
        return;
    // Whether the launch succeeded decides later whether the window steps aside for the player.
    m_reklamBaslatildi
        = Shell().shellExecute(QStringLiteral("open"), program, QString(), AppDir(), TShowMode::Minimized);
}

void TfrmMusteriEkrani::FillDoviz()
{
    const TDovizList& dovizler = m_session.DovizList;
    // The currency panel is hidden when the session has no rates.
    ui->pnlDoviz->setVisible(dovizler.Count() > 0);
    for (int i = 0; i < dovizler.Count(); ++i) {
        const TDoviz& doviz = dovizler.Items(i);
        auto* row = new QTreeWidgetItem(ui->lstDoviz, {doviz.DovizKodu(), Para(doviz.DovizKuru())});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfrmMusteriEkrani::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui->lblMusteriEkrani1->setText(
        OrDefault(ReadIniValue("MUSTERIEKRANI", "MESAJ1"), QStringLiteral("KELVORA BARKOD ÇÖZÜMLERİ")));
    ui->lblMusteriEkrani2->setText(OrDefault(ReadIniValue("MUSTERIEKRANI", "MESAJ2"), QStringLiteral("HOŞGELDİNİZ")));
}

bool TfrmMusteriEkrani::eventFilter(QObject* watched, QEvent* event)
{
    // Any watched resize refits both pictures, whichever label changed.
    if (event->type() == QEvent::Resize)
        ShowScaled();
    return QWidget::eventFilter(watched, event);
}

void TfrmMusteriEkrani::tmrDataTimer()
{
    // Stopped while it works and started again at the end, so the next tick comes a full second
    // after this one finishes.
    tmrData->stop();
    const TShownSale shown = m_session.Screen().Shown();
    SetStatus(!shown.Items.isEmpty());
    ui->lblMesaj1->setText(shown.Mesaj1);
    ui->lblMesaj2->setText(shown.Mesaj2);
    // The list is redrawn only when the total text or the row count differs from the last pass.
    if (shown.ToplamTutar != m_toplamTutar || shown.Items.size() != m_itemCount) {
        m_itemCount = int(shown.Items.size());
        m_toplamTutar = shown.ToplamTutar;
        const QList<TMusteriEkraniSatiri> satirlar = MusteriEkraniSatirlari(shown.Items);
        RebuildList(satirlar);
        ShowUrunResmi(satirlar);
        ui->edtToplamTutar->setText(shown.ToplamTutar);
    }
    tmrData->start();
}

// STATUS is written when it changes; the player reads it as it likes.
void TfrmMusteriEkrani::SetStatus(bool SatisVar)
{
    const QString status = SatisVar ? QStringLiteral("1") : QStringLiteral("0");
    if (status != m_status) {
        WriteReklamIniValue("SETTINGS", "STATUS", status);
        m_status = status;
    }
    const bool uncover = !SatisVar && m_reklamBaslatildi;
    // With no sale and a started player, the window moves two widths right of its home edge (1024
    // wide at edge 0 goes to 2048); otherwise it returns to m_tag.
    move(uncover ? m_tag + 2 * width() : m_tag, y());
}

void TfrmMusteriEkrani::RebuildList(const QList<TMusteriEkraniSatiri>& Satirlar)
{
    ui->lstSatis->clear();
    for (const TMusteriEkraniSatiri& satir : Satirlar)
        AddRow(satir);
    ui->lstSatis->scrollToBottom();
}

void TfrmMusteriEkrani::AddRow(const TMusteriEkraniSatiri& Satir)
{
    auto* item = new QListWidgetItem(Satir.Caption, ui->lstSatis);
    const TReceiptItemStyle style = MusteriEkraniStyle(Satir);
    const QFont font = FontOf(ui->lstSatis->font(), style);
    item->setFont(font);
    if (style.Color.isValid())
        item->setForeground(style.Color);
    const QFontMetrics metrics(font);
    // The row is as wide as its caption and 10 pixels taller than the font: a 20-pixel font gives
    // a 30-pixel row.
    item->setSizeHint(QSize(metrics.horizontalAdvance(Satir.Caption), metrics.height() + RowPadding));
}

// The last sale line's product keeps its picture until another product comes; after any other
// row the default picture shows.
void TfrmMusteriEkrani::ShowUrunResmi(const QList<TMusteriEkraniSatiri>& Satirlar)
{
    const TMusteriEkraniSatiri* son = Satirlar.isEmpty() ? nullptr : &Satirlar.last();
    // Only a sale row with a positive PLU gets a product picture.
    if (son && son->Tip == TMusteriSatirTipi::Satis && son->PluNo > 0) {
        // The file is loaded only when the PLU changes, not on every rebuild.
        if (son->PluNo != m_urunPluNo) {
            m_urunPluNo = son->PluNo;
            ShowResim(UrunResmi(ReadIniValue("SETTINGS", "PATHRESIM"), son->Barkod));
        }
        return;
    }
    // Cleared so that the same product coming back later loads its picture again.
    m_urunPluNo = 0;
    ShowResim(VarsayilanResim());
}

void TfrmMusteriEkrani::ShowResim(const QString& Path)
{
    // An empty path or a file that fails to load gives a null pixmap, and the other picture label
    // shows instead.
    m_urunResmi = Path.isEmpty() ? QPixmap() : QPixmap(Path);
    ui->ImgUrun->setVisible(!m_urunResmi.isNull());
    ui->ImgKelvoraResim->setVisible(m_urunResmi.isNull());
    ShowScaled();
}

void TfrmMusteriEkrani::ShowScaled()
{
    // Scales from the kept original each time, so repeated resizes do not blur the picture; a null
    // picture leaves its label as it is.
    const auto fit = [](QLabel* label, const QPixmap& picture) {
        if (!picture.isNull())
            label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    fit(ui->ImgUrun, m_urunResmi);
    fit(ui->Image2, m_altResim);
}
