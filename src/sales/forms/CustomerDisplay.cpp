#include "sales/forms/CustomerDisplay.h"

#include "ui_untMain.h"

#include "sales/forms/untMain.h"
#include "sales/model/untFis.h"

#include <QLabel>

void ClearCustomer(TfrmMain& Form)
{
    Ui::TfrmMain& ui = *Form.ui;
    for (QWidget* shown : {static_cast<QWidget*>(ui.imgEfatura), static_cast<QWidget*>(ui.imgMusteri),
                           static_cast<QWidget*>(ui.lblCariAdi)})
        shown->hide();
    ui.lblCariAdi->clear();
    ui.lblCariAdi->setProperty("Tag", 0);
    if (auto* vkn = Form.findChild<QLabel*>(QStringLiteral("lblVKN")))
        vkn->clear();
    ui.lblCariInfo->clear();
    Fis->SetMusteriKodu(QString());
    Fis->SetMusteriAdi(QString());
    Fis->SetMusteriAdresi(QString());
    Fis->SetVKN(QString());
    Fis->SetEfaturaAlias(QString());
    Fis->SetEFaturaType(QString());
    Fis->SetEPostaAdresi(QString());
    Fis->SetVergiDairesi(QString());
    Fis->SetIsEFatura(false);
}
