#pragma once
// The touch customer list ("Cari Listesi"): customers with their balance (debts in red) and the
// e-invoice customers on an orange background; the group column can show a special code list
// instead, and the special-code panel (F10) filters by special codes.

#include "core/lists/untlstMain.h"

#include <array>

class QComboBox;
class QTimer;

class TfrmlstCariDokunmatik : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstCariDokunmatik(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                                   const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                                   QWidget* parent = nullptr);

    QComboBox* cbxGrupTipi;  // "Grup Adı", "ÖZEL KOD 1" .. "ÖZEL KOD 10"
    QWidget* pnlOzelKod;
    std::array<QLabel*, 10> lblOzelKod {};
    std::array<QLineEdit*, 10> edtOzelKod {};  // the special code typed (matched anywhere, "*" as any text)
    std::array<QLineEdit*, 10> edtOzelKodID {};  // hidden: a special code chosen by id
    QPushButton* btnFilter;  // "Filtrele"
    QPushButton* btnFilterClear;  // "Temizle"
    QLabel* lblEFatura;  // "* EFatura Carileri"
    QTimer* Timer1;

    static const QColor EFaturaColor;

public slots:
    void cbxGrupTipiChange();
    void btnFilterClick();
    void btnFilterClearClick();
    void Timer1Timer();

protected:
    void FormCreate() override;
    void FormShow() override;
    void spListBeforeOpen() override;
    QVariant CellDecoration(int Row, int Column, int Role) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildOzelKodPanel();
    bool FormKeyDown(class QKeyEvent* Key);
    void FocusFilter(QLineEdit* Edit, bool SelectText);
    QString DBSetting(const QString& Name) const;
};
