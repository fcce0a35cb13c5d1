#pragma once
// The permission page of the sales form's settings panel: the editor of the permission types
// "R", "X" and "Z" and the logged-in administrator's password change.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TYetkiAyarlari : public QWidget {
    Q_OBJECT
public:
    explicit TYetkiAyarlari(QWidget* parent = nullptr);

    QComboBox* cbxYetkiTipi;
    QListWidget* lstYetki;  // one checkable entry per permission; the row's ID in Qt::UserRole
    QPushButton* btnYetkiSave;
    QGroupBox* grpAdminSifre;
    QLineEdit* edtAdminPassword;
    QPushButton* btnAdminPasswordSave;

public slots:
    void cbxYetkiTipiChange();
    void btnYetkiSaveClick();
    void btnAdminPasswordSaveClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void fillList();
    void ArrangeGrid();
};
