#include "core/dialogs/untFaturaPrint.h"

#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString TL(Currency Value) { return Value.display(2) + QStringLiteral(" TL"); }

// An amount as the grid holds it: "1.234,50", "12,5", "" (0). False for anything else.
bool ParseAmount(const QString& Text, Currency& Amount)
{
    const QString plain = QString(Text).remove(u'.').trimmed();
    if (plain.isEmpty()) {
        Amount = Currency();
        return true;
    }
    return Currency::tryParse(plain, Amount);
}

// The grid's editors: the VAT column chooses from the VAT rates (only on a line with a
// description), the amount column takes "." as the decimal comma, and Enter in any editor
// commits and goes on to the next cell.
class TLineDelegate : public QStyledItemDelegate {
public:
    TLineDelegate(std::function<void()> Next, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_next(std::move(Next))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == TfrmFaturaPrint::colKdv) {
            auto* rates = new QComboBox(parent);
            if (!index.siblingAtColumn(TfrmFaturaPrint::colAciklama).data().toString().trimmed().isEmpty())
                rates->addItems(KdvOranlari());
            return rates;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == TfrmFaturaPrint::colTutar) {
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(-?[0-9.]*,?[0-9]{0,2})")), line));
            line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* rates = qobject_cast<QComboBox*>(editor)) {
            rates->setCurrentIndex(rates->findText(index.data().toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* rates = qobject_cast<QComboBox*>(editor)) {
            if (rates->currentIndex() >= 0)
                model->setData(index, rates->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* editor = qobject_cast<QWidget*>(object);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                QTimer::singleShot(0, this, [this] { m_next(); });
                return true;
            }
            auto* line = qobject_cast<QLineEdit*>(object);
            if (line && line->validator()
                && (key->text() == QStringLiteral(".") || key->text() == QStringLiteral(","))) {
                line->insert(QStringLiteral(","));
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    std::function<void()> m_next;
};

}  // namespace

TfrmFaturaPrint::TfrmFaturaPrint(Currency ATutar, QWidget* parent)
    : QDialog(parent)
    , fTutar(ATutar)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fatura Toplu Yazdırma"));
    resize(1000, 820);

    auto* captionFatura = new QLabel(QStringLiteral("FATURA TUTARI"), this);
    auto* captionToplam = new QLabel(QStringLiteral("TOPLAM TUTAR"), this);
    lblFaturaTutari = new QLabel(this);
    lblToplam = new QLabel(this);
    lblFaturaTutari->setObjectName(QStringLiteral("lblFaturaTutari"));
    lblToplam->setObjectName(QStringLiteral("lblToplam"));

    grdMain = new QTableWidget(LineCount, 4, this);
    grdMain->setHorizontalHeaderLabels(
        {QStringLiteral("No"), QStringLiteral("Açıklama"), QStringLiteral("Kdv"), QStringLiteral("Tutar")});
    grdMain->verticalHeader()->hide();
    grdMain->verticalHeader()->setDefaultSectionSize(44);
    grdMain->setColumnWidth(colNo, 60);
    grdMain->setColumnWidth(colAciklama, 520);
    grdMain->setColumnWidth(colKdv, 140);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    grdMain->setItemDelegate(new TLineDelegate([this] { MoveToNextCell(); }, grdMain));
    grdMain->installEventFilter(this);

    btnSave = NewTouchButton(QStringLiteral("KAYDET VE YAZDIR"), TouchRole::Ok, this);
    btnClear = NewTouchButton(QStringLiteral("TEMİZLE"), TouchRole::Cancel, this);
    TouchKeyboard1 = new TTouchKeyboard(this);

    auto* amounts = new QGridLayout;
    amounts->addWidget(captionFatura, 0, 0);
    amounts->addWidget(lblFaturaTutari, 0, 1);
    amounts->addWidget(captionToplam, 0, 2);
    amounts->addWidget(lblToplam, 0, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(amounts);
    layout->addWidget(grdMain, 1);
    layout->addLayout(buttons);
    layout->addWidget(TouchKeyboard1);

    connect(btnSave, &QPushButton::clicked, this, &TfrmFaturaPrint::btnSaveClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmFaturaPrint::btnClearClick);
    connect(grdMain, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != colNo)
            ShowTotal();
    });
    FormCreate();
}

// The grid outlives this part of the form while the widget base tears it down.
TfrmFaturaPrint::~TfrmFaturaPrint() { grdMain->disconnect(this); }

void TfrmFaturaPrint::FormCreate()
{
    lblFaturaTutari->setText(TL(fTutar));
    lblToplam->setText(TL(fTutar));
    LoadStoredLines();
    Renumber();
}

void TfrmFaturaPrint::LoadStoredLines()
{
    for (const TFaturaKalemi& kalem : BaslangicKalemleri(fTutar)) {
        SetCell(kalem.No - 1, colAciklama, kalem.Aciklama);
        SetCell(kalem.No - 1, colKdv, kalem.Kdv);
        if (!kalem.Tutar.isZero())
            SetCell(kalem.No - 1, colTutar, kalem.Tutar.fixed(2, false));
    }
}

void TfrmFaturaPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    grdMain->setFocus(Qt::OtherFocusReason);
}

void TfrmFaturaPrint::SetCell(int Row, int Column, const QString& Text)
{
    QTableWidgetItem* item = grdMain->item(Row, Column);
    if (!item) {
        item = new QTableWidgetItem;
        if (Column == colNo)
            item->setFlags(Qt::ItemIsEnabled);
        if (Column == colTutar || Column == colNo)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdMain->setItem(Row, Column, item);
    }
    item->setText(Text);
}

QString TfrmFaturaPrint::CellText(int Row, int Column) const
{
    const QTableWidgetItem* item = grdMain->item(Row, Column);
    return item ? item->text() : QString();
}

void TfrmFaturaPrint::Renumber()
{
    const QSignalBlocker quiet(grdMain);
    for (int row = 0; row < grdMain->rowCount(); ++row)
        SetCell(row, colNo, QString::number(row + 1));
}

void TfrmFaturaPrint::ShowTotal()
{
    Currency total;
    for (int row = 0; row < grdMain->rowCount(); ++row) {
        Currency amount;
        if (ParseAmount(CellText(row, colTutar), amount))
            total += amount;
    }
    lblToplam->setText(TL(total));
    Renumber();
}

void TfrmFaturaPrint::MoveToNextCell()
{
    const int row = std::max(0, grdMain->currentRow());
    const int column = grdMain->currentColumn();
    if (column >= colAciklama && column < colTutar)
        grdMain->setCurrentCell(row, column + 1);
    else if (row + 1 < grdMain->rowCount())
        grdMain->setCurrentCell(row + 1, colAciklama);
}

bool TfrmFaturaPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdMain && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MoveToNextCell();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmFaturaPrint::btnClearClick()
{
    lblToplam->setText(TL(Currency()));
    {
        const QSignalBlocker quiet(grdMain);
        grdMain->clearContents();
        grdMain->setRowCount(0);
        grdMain->setRowCount(LineCount);
    }
    Renumber();
    grdMain->setCurrentCell(0, colAciklama);
    grdMain->setFocus(Qt::OtherFocusReason);
}

bool TfrmFaturaPrint::CollectRows(std::vector<TFaturaKalemi>& Rows)
{
    for (int row = 0; row < grdMain->rowCount(); ++row) {
        Currency amount;
        if (!ParseAmount(CellText(row, colTutar), amount)) {
            ShowMessage(QStringLiteral("%1. Satırın Tutarı Hatalı.!").arg(row + 1), this);
            return false;
        }
        Rows.push_back({row + 1, CellText(row, colAciklama), CellText(row, colKdv), amount});
    }
    return true;
}

void TfrmFaturaPrint::btnSaveClick()
{
    std::vector<TFaturaKalemi> rows;
    if (!CollectRows(rows))
        return;
    if (const QString hata = FaturaKalemleriniKaydet(rows, fTutar); !hata.isEmpty()) {
        ShowMessage(hata, this);
        return;
    }
    accept();
}
