// The sales screen's buttons while the register is fetched: all off, then on again, except a
// button the screen had switched off itself.
#include "einvoice/forms/FormButtons.h"

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(FormButtons, SwitchesOffEveryButtonAndOnAgainOnlyThoseItSwitchedOff)
{
    QWidget form;
    auto* odeme = new QPushButton("ÖDEME", &form);
    auto* panel = new QWidget(&form);
    auto* kisayol = new QToolButton(panel);
    kisayol->hide();
    auto* yetkisiz = new QPushButton("İADE", panel);
    yetkisiz->setEnabled(false);
    FormButtons buttons(form);

    buttons.SetEnabled(false);
    EXPECT_FALSE(odeme->isEnabled());
    EXPECT_FALSE(kisayol->isEnabled());

    delete odeme;
    buttons.SetEnabled(true);
    EXPECT_TRUE(kisayol->isEnabled());
    EXPECT_FALSE(yetkisiz->isEnabled());
}
