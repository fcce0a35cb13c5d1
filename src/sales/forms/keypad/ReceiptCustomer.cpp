#include "sales/forms/keypad/ReceiptCustomer.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/receipt/untFis.h"

#include "core/lists/untlstCariDokunmatik.h"

#include <QCheckBox>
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
    Form.Session().Fis->SetMusteriKodu(QString());
    Form.Session().Fis->SetMusteriAdi(QString());
    Form.Session().Fis->SetMusteriAdresi(QString());
    Form.Session().Fis->SetVKN(QString());
    Form.Session().Fis->SetEfaturaAlias(QString());
    Form.Session().Fis->SetEFaturaType(QString());
    Form.Session().Fis->SetEPostaAdresi(QString());
    Form.Session().Fis->SetVergiDairesi(QString());
    Form.Session().Fis->SetIsEFatura(false);
}

std::optional<QString> ChooseFromCariList(TfrmMain& Form)
{
    TfrmlstCariDokunmatik list(false, QString(), QString(), QString(), &Form);
    if (list.exec() != QDialog::Accepted || list.SubListCount() == 0)
        return std::nullopt;
    return list.SubListField(0, QStringLiteral("CARIKODU")).asString();
}

TMusteriListeSecKapali::TMusteriListeSecKapali(TfrmMain& Form)
    : m_setting(Form.Session().Ayarlar.MusteriListeSec)
    , m_checked(m_setting)
{
    m_setting = false;
}

TMusteriListeSecKapali::~TMusteriListeSecKapali() { m_setting = m_checked; }

void EnterCariKodu(TfrmMain& Form, const QString& CariKodu)
{
    const TMusteriListeSecKapali listeKapali(Form);
    PressFormKey(Form, QStringLiteral("btnMusteri"), true);
    PressFormKey(Form, QStringLiteral("btnMusteri"), true);
    Form.Session().Barkod = CariKodu;
    PressFormKey(Form, QStringLiteral("btnEnter"), true);
}
