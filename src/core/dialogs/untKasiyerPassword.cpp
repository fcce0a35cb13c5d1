#include "core/dialogs/untKasiyerPassword.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untExitProgram.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeypad.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/WindowMessages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int PasswordPanelWidth = 460;
constexpr int FocusDelayMs = 100;

}  // namespace

TfrmKasiyerPassword::TfrmKasiyerPassword(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_window(std::make_unique<TMessageWindow>("TfrmKasiyerPassword", "Kasiyer Şifresi"))
{
    setObjectName("frmKasiyerPassword");
    setWindowTitle("Kasiyer Şifresi");
    // The two panels cover the window edge to edge: its own background (filled twice, by the
    // palette and by the skin) would be a whole screen of pixels painted over before the first
    // paint was done.
    setAttribute(Qt::WA_NoSystemBackground);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildPasswordPanel());
    root->addWidget(buildLogoPanel(), 1);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(FocusDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmKasiyerPassword::Timer1Timer);
    // Sized to the screen before it turns full-screen: a window with no size of its own is first
    // laid out at its natural size, only to be laid out again on the whole screen when shown.
    fillScreen();
    setWindowState(Qt::WindowFullScreen);
}

TfrmKasiyerPassword::~TfrmKasiyerPassword() = default;

QWidget* TfrmKasiyerPassword::buildPasswordPanel()
{
    pnlPassword = new QWidget(this);
    pnlPassword->setObjectName("pnlPassword");
    pnlPassword->setAttribute(Qt::WA_StyledBackground);
    pnlPassword->setFixedWidth(PasswordPanelWidth);
    auto* column = new QVBoxLayout(pnlPassword);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(14);

    pnlResize = new QWidget(pnlPassword);
    column->addWidget(pnlResize, 1);

    auto* baslik = new QLabel("Kasiyer Şifresi", pnlPassword);
    baslik->setObjectName("lblBaslik");
    column->addWidget(baslik);
    auto* altBaslik = new QLabel("Şifrenizi yazıp GİRİŞ'e dokunun", pnlPassword);
    altBaslik->setObjectName("lblAltBaslik");
    column->addWidget(altBaslik);

    edtPassword = new QLineEdit(pnlPassword);
    edtPassword->setObjectName("edtPassword");
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setPlaceholderText("< Şifrenizi Giriniz >");
    edtPassword->installEventFilter(this);
    column->addWidget(edtPassword);

    lblInfo = new QLabel(pnlPassword);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setWordWrap(true);
    lblInfo->setMinimumHeight(52);
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(lblInfo);

    pnlButtons = new QWidget(pnlPassword);
    auto* buttons = new QVBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    TouchKeyboard1 = new TTouchKeypad(edtPassword, pnlButtons);
    buttons->addWidget(TouchKeyboard1);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    btnKapat = new QPushButton("KAPAT", pnlButtons);
    btnKapat->setObjectName("btnKapat");
    btnGiris = new QPushButton("GİRİŞ", pnlButtons);
    btnGiris->setObjectName("btnGiris");
    for (QPushButton* button : {btnKapat, btnGiris}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        actions->addWidget(button);
    }
    buttons->addLayout(actions);
    column->addWidget(pnlButtons);
    column->addStretch(1);

    connect(btnGiris, &QPushButton::clicked, this, &TfrmKasiyerPassword::edtPasswordKeyDown);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    // A refusal's colour belongs to the attempt it refused: the next key starts a new one.
    connect(edtPassword, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!Text.isEmpty() && !edtPassword->property("state").toString().isEmpty())
            SetTouchState(edtPassword, "");
    });
    return pnlPassword;
}

QWidget* TfrmKasiyerPassword::buildLogoPanel()
{
    ImgLogo = new QLabel(this);
    ImgLogo->setObjectName("ImgLogo");
    ImgLogo->setAlignment(Qt::AlignCenter);
    ImgLogo->setMinimumWidth(1);
    const QString logoFile = AppFile("PASSWORDLOGO.jpg");
    const QPixmap logo(QFileInfo::exists(logoFile) ? logoFile : QString());
    if (!logo.isNull()) {
        ImgLogo->setPixmap(logo);
        ImgLogo->setScaledContents(true);
    } else {
        ImgLogo->setTextFormat(Qt::RichText);
        ImgLogo->setText("<div style='color:#e3f2fd; font-size:76px; font-weight:bold;'>Zentoria</div>"
                         "<div style='color:#90caf9; font-size:24px; letter-spacing:6px;'>KELVORA</div>");
    }
    return ImgLogo;
}

void TfrmKasiyerPassword::fillScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void TfrmKasiyerPassword::showEvent(QShowEvent* event)
{
    fillScreen();
    QDialog::showEvent(event);
    // A rich-text label lays its text out at its width as it is first painted, and that layout
    // asks for the label to be painted again: the logo's gradient, most of the screen, drawn twice
    // before the login stands still. Laid out now, at the size the window's layout has just
    // given it, the logo is drawn once.
    ImgLogo->heightForWidth(ImgLogo->width());
    Timer1->start();
}

void TfrmKasiyerPassword::Timer1Timer()
{
    if (!BringToFront(*this))
        return;
    edtPassword->setFocus();
}

bool TfrmKasiyerPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtPasswordKeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmKasiyerPassword::edtPasswordKeyDown()
{
    try {
        login();
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
    }
}

void TfrmKasiyerPassword::login()
{
    SetAktifKasiyerOffline();
    lblInfo->clear();
    const std::optional<TKasiyerKaydi> kayit = FindKasiyerBySifre(edtPassword->text());
    if (!kayit) {
        refuse(TEditState::Refused);
        return;
    }
    const QString terminal = GetComputerNameStr();
    const bool tekTerminal = ReadIniValue("SETTINGS", "EXITUSER").toInt() != 0;
    if (tekTerminal && kayit->Online && kayit->Terminal != terminal) {
        lblInfo->setText(kayit->Kasiyer.KasiyerAdi + " Kullanıcısı " + kayit->Terminal
                         + " İsimli Terminalde Aktif. Lütfen O Terminalden Öncelikle Çıkış Yapınız.!");
        refuse(TEditState::OnlineElsewhere);
        return;
    }
    SetKasiyerOnline(kayit->Kasiyer.ID, terminal);
    AktifKasiyer = kayit->Kasiyer;
    WriteIniValue("SETTINGS", "KASIYERADI", AktifKasiyer.KasiyerAdi);
    accept();
}

void TfrmKasiyerPassword::refuse(TEditState State)
{
    edtPassword->clear();
    edtPassword->setFocus();
    SetTouchState(edtPassword, State == TEditState::Refused ? "refused" : "online");
}
