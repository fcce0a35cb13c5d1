#include "sales/forms/untMain.h"

#include "ui_untMain.h"

#include "sales/forms/MessageDialog.h"

#include "core/dialogs/untError.h"
#include "core/dialogs/untSplashScreen.h"
#include "platform/WindowMessages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int OkDialogResult = 6;
constexpr int ErrorAlertHeight = 300;
constexpr int ErrorAlertTop = 50;

}  // namespace

TfrmMain::TfrmMain(TSalesFormServices Services, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , m_services(Services)
    , m_window(std::make_unique<TMessageWindow>("TfrmMain", "Zentoria"))
{
    ui->setupUi(this);
    MyOKDialog = new MessageDialog("MyOKDialog", {{QStringLiteral("  .          T A M A M          ."), OkDialogResult}},
                                   this);
    MyDialog = new MessageDialog("MyDialog",
                                 {{QStringLiteral("Masa Listesini Göster"), 1}, {QStringLiteral("İşleme Devam Et"), 2}},
                                 this);
    tmrErrorAlert = new QTimer(this);
    tmrErrorAlert->setSingleShot(true);
    tmrErrorAlert->setInterval(ErrorAlertMs);
    connect(tmrErrorAlert, &QTimer::timeout, ui->AdvErrorWindow, &QWidget::hide);
    CreateStatusPanels();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateStatusPanels()
{
    for (int i = 0; i < StatusPanelCount; ++i) {
        sBarPanels[i] = new QLabel(ui->sBar);
        sBarPanels[i]->setObjectName(QStringLiteral("sBarPanel%1").arg(i + 1));
        ui->sBar->addWidget(sBarPanels[i], 1);
    }
    sBarPanels[0]->setText("OFFLINE");
}

void TfrmMain::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setWindowTitle("Kelvora Zentoria");
    m_window->setCaption("Kelvora Zentoria");
}

void TfrmMain::SetStatusPanelText(int Index, const QString& Text)
{
    sBarPanels[Index]->setText(Text);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_firstShow) {
        m_firstShow = false;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    FreeSplashScreen();
}

// ---- message lines and dialogs -------------------------------------------------------------

void TfrmMain::ShowMyMessage(const QString& Mesaj1, const QString& Mesaj2)
{
    m_lines.Show(Mesaj1, Mesaj2);
    ui->lblMesaj1->setText(m_lines.Line1());
    ui->lblMesaj2->setText(m_lines.Line2());
    ui->lblMesaj1->repaint();
    ui->lblMesaj2->repaint();
    ServiceOrNone(m_services.PoleDisplay).GostergeYaz(Mesaj1, Mesaj2);
}

void TfrmMain::ShowLastMessage()
{
    m_lines.ShowLast();
    ui->lblMesaj1->setText(m_lines.Line1());
    ui->lblMesaj2->setText(m_lines.Line2());
    ui->lblMesaj1->repaint();
    ui->lblMesaj2->repaint();
    ServiceOrNone(m_services.PoleDisplay).GostergeYaz(m_lines.Line1(), m_lines.Line2());
}

void TfrmMain::ShowErrorDialog(const QString& Text)
{
    TfrmError dialog(this);
    dialog.Label1->setText(Text);
    dialog.exec();
}

void TfrmMain::ShowErrorAlert(const QString& Text, const std::exception* Error)
{
    ui->lblErrorAlert->setText(Error ? Text + QString::fromUtf8(Error->what()) : Text);
    ui->AdvErrorWindow->setGeometry(0, ErrorAlertTop, ui->pnlLeft->width(), ErrorAlertHeight);
    ui->AdvErrorWindow->raise();
    ui->AdvErrorWindow->show();
    tmrErrorAlert->start();
}

int TfrmMain::ShowMyOkDialog(const QString& ACaption)
{
    return MyOKDialog->Execute(ACaption);
}

int TfrmMain::ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                                   const QString& CancelButtonCaption)
{
    return MyDialog->Execute(ACaption, {OkButtonCaption, CancelButtonCaption});
}
