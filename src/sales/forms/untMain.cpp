#include "sales/forms/untMain.h"

#include "core/dialogs/untSplashScreen.h"
#include "platform/WindowMessages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent)
    , m_window(std::make_unique<TMessageWindow>("TfrmMain", "Zentoria"))
{
    setWindowTitle("Zentoria");
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate()
{
    QStatusBar* sBar = statusBar();
    sBar->setObjectName("sBar");
    for (QLabel*& panel : sBarPanels) {
        panel = new QLabel(sBar);
        sBar->addWidget(panel, 1);
    }
    sBarPanels[0]->setText("OFFLINE");
    setCentralWidget(new QWidget(this));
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
