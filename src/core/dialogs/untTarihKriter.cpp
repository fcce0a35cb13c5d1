#include "core/dialogs/untTarihKriter.h"

#include "core/data/untID.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTarihKriterData.h"
#include "platform/TimeService.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

int kasaNo() { return ReadIniValue("SETTINGS", "KASANO").trimmed().toInt(); }

QDateEdit* makeDateEdit(QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumWidth(220);
    return edit;
}

QTimeEdit* makeTimeEdit(QWidget* parent)
{
    auto* edit = new QTimeEdit(parent);
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edit->setMinimumWidth(250);  // the time between the two arrow buttons
    return edit;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    return label;
}

}  // namespace

TfrmTarihKriter::TfrmTarihKriter(QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Tarih Kriteri"),
                   .ok = QStringLiteral("Tamam"),
                   .cancel = QStringLiteral("Vazgeç"),
                   .enterMovesFocus = true},
                  parent)
    , btnNewSiparis(okButton())
    , btnCancel(cancelButton())
{
    edtIlkTarih = makeDateEdit(this);
    edtIlkSaat = makeTimeEdit(this);
    edtSonTarih = makeDateEdit(this);
    edtSonSaat = makeTimeEdit(this);
    cbxZNo = new QComboBox(this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->addWidget(caption(QStringLiteral("İlk Tarih"), this), 0, 0);
    grid->addWidget(edtIlkTarih, 0, 1);
    grid->addWidget(caption(QStringLiteral("İlk Saat"), this), 0, 2);
    grid->addWidget(edtIlkSaat, 0, 3);
    grid->addWidget(caption(QStringLiteral("Son Tarih"), this), 1, 0);
    grid->addWidget(edtSonTarih, 1, 1);
    grid->addWidget(caption(QStringLiteral("Son Saat"), this), 1, 2);
    grid->addWidget(edtSonSaat, 1, 3);
    grid->addWidget(cbxZNo, 2, 0, 1, 4);
    fieldArea()->addLayout(grid);
    setFirstField(edtIlkTarih);

    connect(cbxZNo, &QComboBox::activated, this, &TfrmTarihKriter::cbxZNoChange);
    FormCreate();
}

void TfrmTarihKriter::FormCreate()
{
    const QDate today = Now().date();
    edtIlkTarih->setDate(today);
    edtSonTarih->setDate(today);
    edtIlkSaat->setTime(QTime(0, 0, 0));
    edtSonSaat->setTime(QTime(23, 59, 59));

    cbxZNo->addItem(QStringLiteral("Z RAPORLARI"), QVariant::fromValue(TID(QStringLiteral("-1"))));
    for (const TZRaporu& rapor : ZRaporlari(kasaNo()))
        cbxZNo->addItem(rapor.FisNo + QStringLiteral(" - ") + rapor.Tarih, QVariant::fromValue(TID(rapor.ID)));
    cbxZNo->setCurrentIndex(0);
}

void TfrmTarihKriter::cbxZNoChange()
{
    if (cbxZNo->currentIndex() <= 0)
        return;
    const std::optional<QDateTime> chosen = ZRaporuTarihi(cbxZNo->currentData().value<TID>().ID());
    if (!chosen)
        return;  // the report is gone: the range stays as it was
    edtSonTarih->setDate(chosen->date());
    edtSonSaat->setTime(chosen->time());
    const QDateTime start = OncekiZRaporuTarihi(kasaNo(), *chosen)
                                .value_or(QDateTime(QDate(chosen->date().year(), 1, 1), QTime(0, 0, 1)));
    edtIlkTarih->setDate(start.date());
    edtIlkSaat->setTime(start.time());
}

QDateTime TfrmTarihKriter::IlkTarih() const { return QDateTime(edtIlkTarih->date(), edtIlkSaat->time()); }

QDateTime TfrmTarihKriter::SonTarih() const { return QDateTime(edtSonTarih->date(), edtSonSaat->time()); }
