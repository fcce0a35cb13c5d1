#include "core/dialogs/untYetkiliPassword.h"

#include "core/data/untYetki.h"
#include "core/dialogs/untMessage.h"

#include <QLineEdit>

TfrmYetkiliPassword::TfrmYetkiliPassword(const QString& AYetkiName, QWidget* parent)
    : TfrmSifreIstemi("Yetkili Şifresi", parent)
{
    edtYetkiID = new QLineEdit(this);
    edtYetkiID->setVisible(false);
    if (const std::optional<TUserSetting> setting = UserSettingByName(AYetkiName)) {
        edtYetki->setText(setting->Description);
        edtYetkiID->setText(QString::number(setting->ID));
    }
}

void TfrmYetkiliPassword::SifreGirildi(const QString& Sifre)
{
    if (Sifre.trimmed().isEmpty()) {
        ShowMessageForm("Lütfen Yetkili Şifresini Girin.!", mtWarning, true);
        return;
    }
    switch (UserSettingGrant(Sifre, edtYetkiID->text().toInt())) {
    case TUserGrant::UnknownPassword: ShowMessageForm("Şifre Geçerli Değil.!", mtWarning, true); return;
    case TUserGrant::Refused:
        ShowMessageForm("Girmiş Olduğunu Şifreye Ait Kullanıcı Yetkili Değil.!", mtWarning, true);
        return;
    case TUserGrant::Granted: accept(); return;
    }
}
