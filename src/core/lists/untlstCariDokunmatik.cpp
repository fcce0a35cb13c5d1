#include "core/lists/untlstCariDokunmatik.h"

#include "core/data/untIniSettings.h"
#include "core/widgets/untFormHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

const QColor TfrmlstCariDokunmatik::EFaturaColor(255, 217, 179);

namespace {

const QString GrupAdiField = QStringLiteral("GRUPADI");

}  // namespace

TfrmlstCariDokunmatik::TfrmlstCariDokunmatik(bool AMultiSelect, const QString& AIndexFieldName,
                                             const QString& ASetFieldName, const QString& ASetFieldValue,
                                             QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstCariDokunmatik"),
                   QStringLiteral("Cari Listesi"),
                   QStringLiteral("SP_CARI_MAIN_BROWSE;1"),
                   {
                       {QStringLiteral("CARIADI"), QStringLiteral("Cari Adı"), 260},
                       {QStringLiteral("CARIKODU"), QStringLiteral("Cari Kodu"), 140},
                       {QStringLiteral("TIPADI"), QStringLiteral("Tip Adı"), 120},
                       {GrupAdiField, QStringLiteral("Grup Adı"), 150},
                       {QStringLiteral("TELEFON"), QStringLiteral("Telefon"), 160},
                       {QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), 120, TColumnFormat::Money},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
    cbxGrupTipi = new QComboBox(this);
    cbxGrupTipi->addItem(QStringLiteral("Grup Adı"));
    for (int n = 1; n <= 10; ++n)
        cbxGrupTipi->addItem(QStringLiteral("ÖZEL KOD %1").arg(n));
    cbxGrupTipi->setMinimumWidth(170);
    AddToBottomPanel(cbxGrupTipi);

    lblEFatura = new QLabel(QStringLiteral("* EFatura Carileri"), this);
    lblEFatura->setObjectName(QStringLiteral("lblEFatura"));
    AddToBottomPanel(lblEFatura);

    pnlOzelKod = BuildOzelKodPanel();
    AddBelowGrid(pnlOzelKod);

    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    Timer1->start();

    connect(cbxGrupTipi, &QComboBox::currentIndexChanged, this, &TfrmlstCariDokunmatik::cbxGrupTipiChange);
    connect(btnFilter, &QPushButton::clicked, this, &TfrmlstCariDokunmatik::btnFilterClick);
    connect(btnFilterClear, &QPushButton::clicked, this, &TfrmlstCariDokunmatik::btnFilterClearClick);
    connect(Timer1, &QTimer::timeout, this, &TfrmlstCariDokunmatik::Timer1Timer);
    new TKeyPreview(this, [this](QKeyEvent* Key) { return FormKeyDown(Key); });
}

QWidget* TfrmlstCariDokunmatik::BuildOzelKodPanel()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    for (int n = 0; n < 10; ++n) {
        lblOzelKod[size_t(n)] = new QLabel(panel);
        edtOzelKod[size_t(n)] = new QLineEdit(panel);
        edtOzelKod[size_t(n)]->setObjectName(QStringLiteral("edtOzelKod%1").arg(n + 1));
        edtOzelKod[size_t(n)]->setProperty("tag", n + 1);
        edtOzelKod[size_t(n)]->installEventFilter(this);
        edtOzelKodID[size_t(n)] = new QLineEdit(panel);
        edtOzelKodID[size_t(n)]->setObjectName(QStringLiteral("edtOzelKodID%1").arg(n + 1));
        edtOzelKodID[size_t(n)]->hide();
        const int row = (n / 5) * 2;
        grid->addWidget(lblOzelKod[size_t(n)], row, n % 5);
        grid->addWidget(edtOzelKod[size_t(n)], row + 1, n % 5);
    }
    btnFilter = new QPushButton(QStringLiteral("Filtrele"), panel);
    btnFilterClear = new QPushButton(QStringLiteral("Temizle"), panel);
    btnFilter->setAutoDefault(false);
    btnFilterClear->setAutoDefault(false);
    grid->addWidget(btnFilter, 1, 5);
    grid->addWidget(btnFilterClear, 3, 5);
    panel->hide();
    return panel;
}

QString TfrmlstCariDokunmatik::DBSetting(const QString& Name) const
{
    try {
        return ReadDBSetting(Name);
    } catch (const db::EDatabaseError&) {
        return QString();  // an unreadable setting counts as not set
    }
}

void TfrmlstCariDokunmatik::FormCreate()
{
    TfrmlstMain::FormCreate();
    for (int n = 0; n < 10; ++n)
        lblOzelKod[size_t(n)]->setText(cbxGrupTipi->itemText(n + 1));
    const QSignalBlocker quiet(cbxGrupTipi);
    cbxGrupTipi->setCurrentIndex(0);
    SetColumnCaption(GrupAdiField, cbxGrupTipi->currentText());
}

void TfrmlstCariDokunmatik::FormShow()
{
    TfrmlstMain::FormShow();
    QLineEdit* kodu = FilterEdit(QStringLiteral("CARIKODU"));
    QLineEdit* adi = FilterEdit(QStringLiteral("CARIADI"));
    if (DBSetting(QStringLiteral("HIZLISATISCARIKODU")) == QStringLiteral("1") || (kodu && !kodu->text().isEmpty()))
        FocusFilter(kodu, false);
    else
        FocusFilter(adi, true);
}

// The edit is touched as a finger would (button down, button up) before it takes the focus.
void TfrmlstCariDokunmatik::FocusFilter(QLineEdit* Edit, bool SelectText)
{
    if (!Edit)
        return;
    const QPointF centre = QRectF(Edit->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, Edit->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Edit->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Edit, &release);
    Edit->setFocus(Qt::MouseFocusReason);
    if (SelectText)
        Edit->selectAll();
}

void TfrmlstCariDokunmatik::spListBeforeOpen()
{
    TfrmlstMain::spListBeforeOpen();
    const QString tipAdi = DBSetting(QStringLiteral("MASAACARIITIP"));
    if (!tipAdi.isEmpty())
        spList.paramByName(QStringLiteral("@TIPADI")).setValue(tipAdi);
    spList.paramByName(QStringLiteral("@AKTIF")).setValue(true);
    spList.paramByName(QStringLiteral("@GRUPTIPI")).setValue(cbxGrupTipi->currentIndex());
    for (int n = 0; n < 10; ++n) {
        const QString id = edtOzelKodID[size_t(n)]->text().trimmed();
        if (!id.isEmpty())
            spList.paramByName(QStringLiteral("@OZELKODID%1").arg(n + 1)).setValue(id);
        const QString kod = edtOzelKod[size_t(n)]->text();
        if (!kod.trimmed().isEmpty())
            spList.paramByName(QStringLiteral("@OZELKOD%1").arg(n + 1)).setValue(QString(kod).replace(u'*', u'%'));
    }
}

void TfrmlstCariDokunmatik::cbxGrupTipiChange()
{
    Search();
    SetColumnCaption(GrupAdiField, cbxGrupTipi->currentText());
}

void TfrmlstCariDokunmatik::btnFilterClick()
{
    Search();
    pnlOzelKod->hide();
}

void TfrmlstCariDokunmatik::btnFilterClearClick()
{
    for (size_t n = 0; n < 10; ++n) {
        edtOzelKod[n]->clear();
        edtOzelKodID[n]->clear();
    }
    btnFilterClick();
}

void TfrmlstCariDokunmatik::Timer1Timer()
{
    Timer1->stop();
    BringToFront(*this);
}

bool TfrmlstCariDokunmatik::FormKeyDown(QKeyEvent* Key)
{
    if (Key->key() == Qt::Key_F10) {
        pnlOzelKod->show();
        edtOzelKod[0]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (Key->key() == Qt::Key_Escape)
        pnlOzelKod->hide();  // and the list closes, as every list does on Escape
    return false;
}

bool TfrmlstCariDokunmatik::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const int tag = edit ? edit->property("tag").toInt() : 0;
        if (tag >= 1 && tag <= 10 && edit == edtOzelKod[size_t(tag - 1)]
            && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
            edtOzelKod[size_t(tag - 1)]->clear();
            edtOzelKodID[size_t(tag - 1)]->clear();
            return true;
        }
    }
    return TfrmlstMain::eventFilter(watched, event);
}

QVariant TfrmlstCariDokunmatik::CellDecoration(int Row, int Column, int Role) const
{
    if (Role == Qt::BackgroundRole) {
        const db::TField eFatura = srcList->field(Row, QStringLiteral("ISEFATURA"));
        if (!eFatura.isNull() && eFatura.asBoolean())
            return EFaturaColor;
        return QVariant();
    }
    if (Role == Qt::ForegroundRole && srcList->columns()[size_t(Column)].FieldName == QStringLiteral("BAKIYE")
        && srcList->field(Row, QStringLiteral("BAKIYE")).asCurrency() < Currency())
        return QColor(Qt::red);
    return QVariant();
}
