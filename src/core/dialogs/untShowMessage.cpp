#include "core/dialogs/untShowMessage.h"

#include "core/widgets/untTouchStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowMessage(const QString& Text, QWidget* Parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zentoria"), Text, QMessageBox::NoButton,
        Parent ? Parent : QApplication::activeWindow());
    ApplyTouchStyle(&box);
    box.setStyleSheet(box.styleSheet() + QStringLiteral("QLabel { font-size: 20px; }"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QPushButton* ok = box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    SetButtonColor(ok, TouchNeutralColor);
    box.setDefaultButton(ok);
    box.exec();
}
