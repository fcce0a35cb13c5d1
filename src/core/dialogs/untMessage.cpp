#include "core/dialogs/untMessage.h"

#include "core/data/untIniSettings.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int PictureSize = 64;
constexpr int BottomPanelHeight = 88;

QLabel* makePicture(QWidget* parent, TMessageType type)
{
    auto* picture = new QLabel(parent);
    picture->setFixedSize(PictureSize, PictureSize);
    picture->setPixmap(MessagePicture(type));
    picture->setVisible(false);
    return picture;
}

void drawError(QPainter& p)
{
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 21), QPointF(43, 43));
    p.drawLine(QPointF(43, 21), QPointF(21, 43));
}

void drawWarning(QPainter& p)
{
    QPainterPath triangle;
    triangle.moveTo(32, 3);
    triangle.lineTo(62, 59);
    triangle.lineTo(2, 59);
    triangle.closeSubpath();
    p.setBrush(QColor(0xff, 0xa0, 0x00));
    p.drawPath(triangle);
    p.setPen(QPen(QColor(0x26, 0x32, 0x38), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 22), QPointF(32, 40));
    p.drawPoint(QPointF(32, 50));
}

void drawOk(QPainter& p)
{
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{17, 33}, {28, 44}, {47, 22}};
    p.drawPolyline(tick, 3);
}

}  // namespace

namespace {

// About what a line of the smallest box holds.
constexpr int LongestUnbrokenRun = 30;

// A word wraps only where it may break: in a text cut for the box (an answer from outside, often
// an encoded one) a run longer than a line without a blank gets a zero-width space after every
// line's worth, where the box may wrap it.
QString Breakable(QStringView Text)
{
    QString text;
    text.reserve(Text.size() + Text.size() / LongestUnbrokenRun);
    int run = 0;
    for (const QChar c : Text) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > LongestUnbrokenRun && !c.isLowSurrogate()) {
            text += QChar(0x200B);
            run = 1;
        }
        text += c;
    }
    return text;
}

}  // namespace

QString ShownMessage(const QString& Text)
{
    qsizetype end = std::min<qsizetype>(Text.size(), ShownMessageChars);
    int lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (Text[i] == u'\n' && ++lines > ShownMessageLines)
            end = i;
    }
    if (end == Text.size())
        return Text;
    if (Text[end - 1].isHighSurrogate())
        --end;
    try {
        AppendProgramLog(QStringLiteral("Kısaltılarak gösterilen mesajın tamamı : ") + Text);
    } catch (const std::runtime_error&) {
        // A log that cannot be written does not keep the message from the cashier.
    }
    return Breakable(QStringView(Text).left(end).trimmed()) + u'…';
}

QPixmap MessagePicture(TMessageType AMessageType)
{
    QPixmap pixmap(PictureSize, PictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    switch (AMessageType) {
    case mtError: drawError(painter); break;
    case mtWarning: drawWarning(painter); break;
    case mtOk: drawOk(painter); break;
    }
    return pixmap;
}

TfrmMessage::TfrmMessage(const QString& AMessage, TMessageType AMessageType, bool AFocusButton, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , fMessage(ShownMessage(AMessage))
    , fFocusButton(AFocusButton)
{
    setAttribute(Qt::WA_DeleteOnClose);  // the form frees itself once its modal loop has ended
    setWindowTitle(QStringLiteral("Mesaj Penceresi"));
    setFixedSize(680, 320);

    imgError = makePicture(this, mtError);
    imgWarning = makePicture(this, mtWarning);
    imgOk = makePicture(this, mtOk);
    (AMessageType == mtError ? imgError : AMessageType == mtWarning ? imgWarning : imgOk)->setVisible(true);

    lblMessage = new QLabel(fMessage, this);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    lblMessage->setFixedSize(540, 190);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));

    auto* pictures = new QGridLayout;
    for (QLabel* picture : {imgError, imgWarning, imgOk})
        pictures->addWidget(picture, 0, 0, Qt::AlignCenter);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(20, 20, 20, 0);
    body->addLayout(pictures);
    body->addSpacing(16);
    body->addWidget(lblMessage, 1);

    auto* pnlBottom = new QFrame(this);
    pnlBottom->setFixedHeight(BottomPanelHeight);
    btnOk = new QPushButton(QStringLiteral("Tamam"), pnlBottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    SetTouchRole(btnOk, TouchRole::Ok);
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addStretch();
    btnHide = new QPushButton(QStringLiteral("Tamam"), pnlBottom);
    btnHide->setGeometry(0, BottomPanelHeight + 40, 10, 10);  // clipped by the panel: never seen

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(body, 1);
    layout->addWidget(pnlBottom);

    connect(btnOk, &QPushButton::clicked, this, &TfrmMessage::btnOkClick);

    tmrBringToFront = new QTimer(this);
    tmrBringToFront->setInterval(3000);
    connect(tmrBringToFront, &QTimer::timeout, this, &TfrmMessage::tmrBringToFrontTimer);
    tmrBringToFront->start();
}

void TfrmMessage::btnOkClick() { done(QDialog::Accepted); }

void TfrmMessage::tmrBringToFrontTimer() { BringToFront(*this); }

void TfrmMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (fFocusButton ? btnOk : btnHide)->setFocus(Qt::OtherFocusReason);
}

void TfrmMessage::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the box: it has to be acknowledged with "Tamam".
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowMessageForm(const QString& AMessage, TMessageType AMessageType, bool AFocusButton)
{
    // Raised from a dialog (a refused password), the message belongs to it: it stands in front of
    // the dialog and takes the touches until "Tamam", however the dialog keeps itself in front.
    auto* form = new TfrmMessage(AMessage, AMessageType, AFocusButton, QApplication::activeModalWidget());
    form->exec();  // deletes the form on its way out (WA_DeleteOnClose)
}
