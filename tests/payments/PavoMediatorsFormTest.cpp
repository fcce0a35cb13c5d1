#include "PavoTestSupport.h"

#include "payments/forms/untPavoMediators.h"

#include "sales/ModalScript.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The mediator list of the payment-type editor, filled from the terminal stand-in.
class PavoMediatorsForm : public PavoTerminalTest {
protected:
    static QStringList Rows(QWidget* Form)
    {
        // A row whose id cell has no item reads as an empty line; the name cell is only read when
        // an id is there.
        const auto* grid = Form->findChild<QTableWidget*>("grdMain");
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* id = grid->item(row, 0);
            const QTableWidgetItem* name = grid->item(row, 1);
            rows << (id ? id->text() + u' ' + name->text() : QString());
        }
        return rows;
    }
};

TEST_F(PavoMediatorsForm, ListsTheCardMediatorsAndGivesTheOneChosen)
{
    QStringList rows;
    ModalScript script({[&](QWidget* form) {
        rows = Rows(form);
        auto* grid = form->findChild<QTableWidget*>("grdMain");
        grid->setCurrentCell(1, 0);
        QTest::mouseClick(static_cast<TfrmPavoMediators*>(form)->okButton(), Qt::LeftButton);
    }});
    EXPECT_EQ(TfrmPavoMediators::Execute(till, nullptr), 5);
    EXPECT_EQ(rows, (QStringList {"2 Kredi Kartı", "5 Yemek Kartı", ""}));
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(PavoMediatorsForm, CloseGivesNoneAndARefusalOpensAnEmptyList)
{
    QString message;
    QStringList rows {"?"};
    // The refusal comes up first as a message box, and only then does the form open, here with
    // nothing in its list.
    service->refuseNext("/PaymentMediators", "Cihaz eşleşmemiş");
    ModalScript script({[&](QWidget* box) {
                            for (const QLabel* label : box->findChildren<QLabel*>())
                                message += label->text();
                            box->close();
                        },
                        [&](QWidget* form) {
                            rows = Rows(form);
                            // Closing without a choice is what makes Execute give 0.
                            QTest::mouseClick(form->findChild<QPushButton*>("btnSettingsClose"), Qt::LeftButton);
                        }});
    EXPECT_EQ(TfrmPavoMediators::Execute(till, nullptr), 0);
    EXPECT_TRUE(message.contains("Cihaz eşleşmemiş")) << message.toStdString();
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(script.unexpected().isEmpty());
}
