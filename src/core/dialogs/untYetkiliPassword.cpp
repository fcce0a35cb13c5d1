#include "core/dialogs/untYetkiliPassword.h"

#include "core/data/untYetki.h"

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
        Reddet("Lütfen Yetkili Şifresini Girin.!");
        return;
    }
    switch (UserSettingGrant(Sifre, edtYetkiID->text().toInt())) {
    case TUserGrant::UnknownPassword: Reddet("Şifre Geçerli Değil.!"); return;
    case TUserGrant::Refused: Reddet("Girmiş Olduğunu Şifreye Ait Kullanıcı Yetkili Değil.!"); return;
    case TUserGrant::Granted: accept(); return;
    }
}
