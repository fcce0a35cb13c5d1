#include "core/dialogs/untShowMessage.h"

#include "core/dialogs/untMessage.h"
#include "core/widgets/untTouchStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowMessage(const QString& Text, QWidget* Parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zentoria"), ShownMessage(Text), QMessageBox::NoButton,
                    Parent ? Parent : QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QPushButton* ok = box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    SetTouchRole(ok, TouchRole::Neutral);
    box.setDefaultButton(ok);
    box.exec();
}
