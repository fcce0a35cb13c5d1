#pragma once
// The splash picture shown while the till starts: "SplashScreen.jpg" or else
// "SplashScreen.PNG" beside the executable, in a borderless window centred on the screen. It
// lives until the sales form's first show frees it and is hidden during the cashier login.

#include <QWidget>

#include <memory>

class QLabel;

class TfrmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplashScreen(const QString& PictureFile);

    QLabel* Image1;

private:
    void FormCreate(const QString& PictureFile);
};

// The splash while it lives; empty otherwise. Freed before the application object goes.
extern std::unique_ptr<TfrmSplashScreen> frmSplashScreen;

// Creates and shows the splash when one of the two pictures exists; otherwise does nothing.
void ShowSplashScreen();
// Shows an existing splash again and repaints it at once.
void ReshowSplashScreen();
void HideSplashScreen();
// Hides and frees the splash, if any.
void FreeSplashScreen();
