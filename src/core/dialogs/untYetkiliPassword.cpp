#include "core/dialogs/untYetkiliPassword.h"

#include "core/data/untDataModule.h"
#include "core/dialogs/untMessage.h"

#include <QLineEdit>

namespace {

struct TKullanici {
    int ID = 0;
    bool Admin = false;
};

std::optional<TKullanici> kullaniciBySifre(const QString& Sifre)
{
    db::TStoredProc sp(dmdPrj->connDB);
    sp.setProcedureName("SP_USER_MAIN_LIST;1");
    sp.refreshParameters();
    sp.paramByName("@PASSWORD").setValue(Sifre);
    sp.open();
    if (sp.isEmpty())
        return std::nullopt;
    return TKullanici{sp.fieldByName("ID").asInteger(), sp.fieldByName("ADMIN").asBoolean()};
}

bool ayarIzni(int UserID, int SettingsID)
{
    db::TStoredProc sp(dmdPrj->connDB);
    sp.setProcedureName("SP_USER_SETTINGS_PERMISSION_LIST;1");
    sp.refreshParameters();
    sp.paramByName("@USERID").setValue(QVariant(UserID));
    sp.paramByName("@SETTINGSID").setValue(QVariant(SettingsID));
    sp.open();
    return !sp.isEmpty() && sp.fieldByName("VALUE").asString() == "1";
}

}  // namespace

TfrmYetkiliPassword::TfrmYetkiliPassword(const QString& AYetkiName, QWidget* parent)
    : TfrmSifreIstemi("Yetkili Şifresi", parent)
{
    edtYetkiID = new QLineEdit(this);
    edtYetkiID->setVisible(false);
    db::TStoredProc sp(dmdPrj->connDB);
    sp.setProcedureName("SP_USER_SETTINGS_LIST;1");
    sp.refreshParameters();
    sp.paramByName("@NAME").setValue(AYetkiName);
    sp.open();
    if (!sp.isEmpty()) {
        edtYetki->setText(sp.fieldByName("DESCRIPTION").asString());
        edtYetkiID->setText(sp.fieldByName("ID").asString());
    }
}

void TfrmYetkiliPassword::SifreGirildi(const QString& Sifre)
{
    if (Sifre.trimmed().isEmpty()) {
        ShowMessageForm("Lütfen Yetkili Şifresini Girin.!", mtWarning, true);
        return;
    }
    const std::optional<TKullanici> kullanici = kullaniciBySifre(Sifre);
    if (!kullanici) {
        ShowMessageForm("Şifre Geçerli Değil.!", mtWarning, true);
        return;
    }
    if (!kullanici->Admin && !ayarIzni(kullanici->ID, edtYetkiID->text().toInt())) {
        ShowMessageForm("Girmiş Olduğunu Şifreye Ait Kullanıcı Yetkili Değil.!", mtWarning, true);
        return;
    }
    accept();
}
