#include "core/dialogs/untOdemeTipleri.h"

#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/widgets/ColorButton.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int KeysPerPage = 5;
const QColor KeyColor(0xbb, 0xde, 0xfb);
const QColor CashColor(0xc8, 0xe6, 0xc9);
const QColor CancelColor(0xef, 0x53, 0x50);

TColorButton* MakeKey(const QString& Caption, const QColor& Face, QWidget* Parent)
{
    auto* key = new TColorButton(Caption, Parent);
    key->SetBackColor(Face);
    key->setAutoDefault(false);
    return key;
}

}  // namespace

TfrmOdemeTipleri::TfrmOdemeTipleri(const TDovizList& Dovizler, QWidget* parent)
    : QDialog(parent)
    , m_dovizler(Dovizler)
{
    setWindowTitle(QStringLiteral("Ödeme Tipleri"));
    setMinimumSize(760, 720);

    pgKredi = new QTabWidget(this);
    for (int page = 0; page < 4; ++page)
        pgKredi->addTab(BuildPage(page), QStringLiteral("MENÜ - %1").arg(page + 1));
    btnMenuKrediIptal1 = MakeKey(QStringLiteral("İPTAL"), CancelColor, this);
    connect(btnMenuKrediIptal1, &QPushButton::clicked, this, &TfrmOdemeTipleri::btnIptalClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(pgKredi, 1);
    layout->addWidget(btnMenuKrediIptal1);
    FormCreate();
}

QWidget* TfrmOdemeTipleri::BuildPage(int Page)
{
    auto* page = new QWidget(this);
    auto* keys = new QVBoxLayout(page);
    keys->setSpacing(8);
    for (int i = 0; i < KeysPerPage; ++i) {
        const int n = Page * KeysPerPage + i + 1;
        TColorButton* key = MakeKey(QStringLiteral(" "), KeyColor, page);
        key->setObjectName(QStringLiteral("btnMenuKredi%1").arg(n));
        btnMenuKredi[size_t(n - 1)] = key;
        keys->addWidget(key);
        connect(key, &QPushButton::clicked, this, &TfrmOdemeTipleri::btnMenuKrediClick);
    }
    if (Page == 0) {
        btnNakit = MakeKey(QStringLiteral("NAKİT"), CashColor, page);
        btnNakit->setProperty("tag", 0);
        keys->addWidget(btnNakit);
        connect(btnNakit, &QPushButton::clicked, this, &TfrmOdemeTipleri::btnMenuKrediClick);
    } else {
        TColorButton* cancel = MakeKey(QStringLiteral("İPTAL"), CancelColor, page);
        btnSayfaIptal[size_t(Page - 1)] = cancel;
        keys->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, &TfrmOdemeTipleri::btnIptalClick);
    }
    return page;
}

void TfrmOdemeTipleri::FormCreate()
{
    pgKredi->setCurrentIndex(0);
    SelectedKrediNo = -1;
    SelectedKredi.clear();
    SelectedBkm.clear();
    const QString fontSize = ReadProgramIniValue(QStringLiteral("KREDIMENU"), QStringLiteral("FONT_SIZE"));
    for (size_t i = 0; i < btnMenuKredi.size(); ++i) {
        TColorButton* key = btnMenuKredi[i];
        if (!fontSize.isEmpty()) {
            bool number = false;
            const int size = fontSize.trimmed().toInt(&number);
            // The size is chosen per till in Program.ini, so it cannot be part of the shipped skin.
            key->setStyleSheet(QStringLiteral("TColorButton { font-size: %1pt; }").arg(number && size > 0 ? size : 8));
        }
        key->setText(QStringLiteral(" "));
        key->setProperty("tag", 0);
        key->setToolTip(QString());
        key->setEnabled(false);
    }
    for (int n = 1; n <= int(btnMenuKredi.size()); ++n) {
        const QString adi = ReadProgramIniValue(QStringLiteral("KREDI"), QStringLiteral("ADI%1").arg(n));
        if (adi.isEmpty())
            continue;
        TColorButton* key = btnMenuKredi[size_t(n - 1)];
        key->setEnabled(true);
        const QString dovizKodu = ReadProgramIniValue(QStringLiteral("KREDI"), QStringLiteral("DOVIZ%1").arg(n));
        const TDoviz* doviz = dovizKodu.isEmpty() ? nullptr : m_dovizler.FindDoviz(dovizKodu);
        key->setText(doviz ? doviz->DovizKodu() + QStringLiteral("-") + doviz->DovizKuru().display(2) : adi);
        key->setProperty("tag", n);
        key->setToolTip(ReadProgramIniValue(QStringLiteral("KREDI"), QStringLiteral("BKM%1").arg(n)));
    }
}

void TfrmOdemeTipleri::btnMenuKrediClick()
{
    auto* key = qobject_cast<TColorButton*>(sender());
    if (!key)
        return;
    SelectedKrediNo = key->property("tag").toInt();
    SelectedKredi = key->text();
    SelectedBkm = key->toolTip();
    accept();
}

void TfrmOdemeTipleri::btnIptalClick() { reject(); }
