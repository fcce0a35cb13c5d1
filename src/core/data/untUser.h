#pragma once
// The program user of this terminal (one per process, made at start-up from the user row
// named by [SETTINGS] USERCODE).

#include <QString>

class TUser {
public:
    TUser(int AUserID, const QString& AUserCode, const QString& APassword, const QString& ADescription, bool AIsAdmin)
        : fUserID(AUserID)
        , fUserCode(AUserCode)
        , fPassword(APassword)
        , fDescription(ADescription)
        , fIsAdmin(AIsAdmin)
    {
    }

    int UserID() const { return fUserID; }
    const QString& UserCode() const { return fUserCode; }
    const QString& Password() const { return fPassword; }
    void SetPassword(const QString& Value) { fPassword = Value; }
    const QString& Description() const { return fDescription; }
    bool IsAdmin() const { return fIsAdmin; }

private:
    int fUserID;
    QString fUserCode;
    QString fPassword;
    QString fDescription;
    bool fIsAdmin;
};
