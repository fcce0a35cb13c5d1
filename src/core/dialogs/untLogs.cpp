#include "core/dialogs/untLogs.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untShowMessage.h"
#include "core/system/untNetDir.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString ReadLog(const QString& File)
{
    QFile in(File);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    return DecodeUtf8OrWindows1254(in.readAll());
}

}  // namespace

TfrmLogs::TfrmLogs(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Loglar"));
    resize(1000, 720);

    pgMain = new QTabWidget(this);
    pgMain->addTab(AddPage(QStringLiteral("Hata Logları"), lblError, MmoError), QStringLiteral("Hata Logları"));
    pgMain->addTab(AddPage(QStringLiteral("Satış Logları"), lblSatis, mMoSatis), QStringLiteral("Satış Logları"));
    pgMain->addTab(AddPage(QStringLiteral("Pos Logları"), lblPos, mMoPos), QStringLiteral("Pos Logları"));
    pgMain->addTab(AddPage(QStringLiteral("Hareket Dosyası"), lblHareket, mMoHareket),
                   QStringLiteral("Hareket Dosyası"));
    mMoNew = new QPlainTextEdit(this);
    mMoNew->setReadOnly(true);
    pgMain->addTab(mMoNew, QStringLiteral("Neler Yeni ?"));

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    btnClose = NewTouchButton(QStringLiteral("Kapat"), TouchRole::Cancel, this);
    btnSave = NewTouchButton(QStringLiteral("Arka Ofise Kaydet"), TouchRole::Ok, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblInfo, 1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(pgMain, 1);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &TfrmLogs::btnSaveClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmLogs::btnCloseClick);
    FormCreate();
}

QWidget* TfrmLogs::AddPage(const QString& Caption, QLabel*& Label, QPlainTextEdit*& Memo)
{
    auto* page = new QWidget(this);
    page->setObjectName(Caption);
    Label = new QLabel(page);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Memo = new QPlainTextEdit(page);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label);
    layout->addWidget(Memo, 1);
    return page;
}

void TfrmLogs::FormCreate()
{
    const QDate today = Now().date();
    const QString kasaNo = ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("KASANO"));
    fLogs = {{
        {AppFile(QStringLiteral("Logs\\") + today.toString(QStringLiteral("MMyyyy")) + QStringLiteral(".Txt")),
         QStringLiteral("Log_Hata_"), lblError, MmoError},
        {AppFile(QStringLiteral("SatisLogs\\") + today.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".Txt")),
         QStringLiteral("Log_Satis_"), lblSatis, mMoSatis},
        {AppFile(today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".Log")), QStringLiteral("Log_Pos_"),
         lblPos, mMoPos},
        {AppFile(QStringLiteral("HAREKET\\") + GetHrFileName(kasaNo, GetServerDate().date())), QStringLiteral("Log_"),
         lblHareket, mMoHareket},
    }};
    for (const TLog& log : fLogs) {
        log.Label->setText(QDir::toNativeSeparators(log.File));
        log.Memo->setPlainText(ReadLog(log.File));
    }
}

void TfrmLogs::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (const TLog& log : fLogs)
        log.Memo->verticalScrollBar()->setValue(log.Memo->verticalScrollBar()->maximum());
    pgMain->setCurrentIndex(0);
}

QString TfrmLogs::SaveCopies(const QString& Folder) const
{
    for (const TLog& log : fLogs) {
        const QString target = QDir(Folder).filePath(log.CopyPrefix + QFileInfo(log.File).fileName());
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(log.Memo->toPlainText().toUtf8()) < 0 || !out.commit())
            return QStringLiteral("%1 yazılamadı: %2").arg(QDir::toNativeSeparators(target), out.errorString());
    }
    return QString();
}

// The copies go into the back office's folder, so that folder is the one tested; the success
// line appears only when every copy was written.
void TfrmLogs::btnSaveClick()
{
    lblInfo->clear();
    const QString folder = ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("PATHHAREKET"));
    if (folder.trimmed().isEmpty()) {
        lblInfo->setText(QStringLiteral("Path Dataya Ulaşılamadı.!"));
        return;
    }
    if (!NetDirectoryExists(folder)) {
        lblInfo->setText(QStringLiteral("Path Data Bulunamadı.!"));
        return;
    }
    const QString error = SaveCopies(folder);
    if (!error.isEmpty()) {
        ShowMessage(error, this);
        return;
    }
    lblInfo->setText(QStringLiteral("Arka Büroya Kayıt Yapıldı."));
}

void TfrmLogs::btnCloseClick() { reject(); }
