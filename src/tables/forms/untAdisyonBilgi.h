#pragma once
// "Adisyon Bilgisi": one open table bill line by line with each line's kitchen state and its
// times, where the waiter ticks the lines brought to the table and stores them served (result
// 1). It keeps itself in front every second, except while its own prompt or message is up.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TAdisyon;
class TAdisyonBilgi;
class TRow;

class TfrmAdisyonBilgi : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;

    // Reads the bill at once; database errors pass to the caller.
    explicit TfrmAdisyonBilgi(const TAdisyon& AKaynakAdisyon, QWidget* parent = nullptr);
    ~TfrmAdisyonBilgi() override;

    QLabel* lblKaynakInfo;
    QTreeWidget* lstAdisyon;
    QLineEdit* edtKaynakToplam;
    QPushButton* btnOk;
    QPushButton* btnClose;
    QTimer* Timer1;

    TAdisyonBilgi& Bilgi() const { return *fBilgi; }
    // The receipt row an item shows.
    static TRow* Row(const QTreeWidgetItem* Item);

    // The list and the total anew from the receipt; nothing selected.
    void RefreshList();
    // "SERVİS EDİLDİ OLARAK KAYDET" and "KAPAT".
    void btnOkClick();
    void btnCloseClick();
    // KAPAT, Escape and the close box alike: the timer stops and the supervisor prompt's typing
    // guard is released, so that the next prompt keeps itself in front again.
    void reject() override;
    void lstAdisyonClick(QTreeWidgetItem* Item);
    // Any column header: every open line checked, the next time cleared.
    void lstAdisyonColumnClick();
    void Timer1Timer();

private:
    std::unique_ptr<TAdisyonBilgi> fBilgi;
    bool fTumu = false;  // what the next header click gives the open lines
    bool fDialogAcik = false;
};
