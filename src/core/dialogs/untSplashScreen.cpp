#include "core/dialogs/untSplashScreen.h"

#include "platform/AppDir.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

std::unique_ptr<TfrmSplashScreen> frmSplashScreen;

namespace {

// The picture is drawn 100 pixels narrower and lower than it is.
constexpr int SizeReduction = 100;

QString splashPicture()
{
    for (const char* name : {"SplashScreen.jpg", "SplashScreen.PNG"}) {
        const QString file = AppFile(QString::fromLatin1(name));
        if (QFileInfo::exists(file))
            return file;
    }
    return QString();
}

}  // namespace

TfrmSplashScreen::TfrmSplashScreen(const QString& PictureFile)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    FormCreate(PictureFile);
}

void TfrmSplashScreen::FormCreate(const QString& PictureFile)
{
    const QPixmap picture(PictureFile);
    Image1 = new QLabel(this);
    Image1->setPixmap(picture);
    Image1->setScaledContents(true);
    Image1->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    setFixedSize(std::max(1, picture.width() - SizeReduction), std::max(1, picture.height() - SizeReduction));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void ShowSplashScreen()
{
    const QString picture = splashPicture();
    if (picture.isEmpty())
        return;
    frmSplashScreen = std::make_unique<TfrmSplashScreen>(picture);
    frmSplashScreen->show();
}

void ReshowSplashScreen()
{
    if (!frmSplashScreen)
        return;
    frmSplashScreen->show();
    frmSplashScreen->repaint();
}

void HideSplashScreen()
{
    if (frmSplashScreen)
        frmSplashScreen->hide();
}

void FreeSplashScreen() { frmSplashScreen.reset(); }
