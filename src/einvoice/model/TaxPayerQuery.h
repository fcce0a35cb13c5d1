#pragma once
// The integrator's taxpayer query service (`ITaxPayerQuery`), declared as the integrator
// publishes it; nothing calls it (IntegratorSoap.h says why).

#include "einvoice/model/IntegratorSoap.h"

#include <QDateTime>

namespace integrator {

// "User" of the data namespace.
struct User {
    static constexpr const char* XmlName = "User";
    Specified<QString> Alias;
    Specified<QDateTime> CreatedDate;
    Specified<QString> Identifier;
    Specified<bool> IsActive;
    Specified<QString> Title;
    Specified<QString> Type_;  // XML name "Type"
    Specified<QDateTime> UpdatedDate;
};
using User2 = User;

// "ArrayOfUser" of the data namespace; items of the array type "Array_Of_User".
struct ArrayOfUser {
    static constexpr const char* XmlName = "ArrayOfUser";
    static constexpr const char* ArrayType = "Array_Of_User";
    Specified<std::vector<integrator::User>> User;
};
using ArrayOfUser2 = ArrayOfUser;

class ITaxPayerQuery {
public:
    static constexpr const char* Name = "ITaxPayerQuery";
    static QString SoapAction() { return SoapActionTemplate(QString::fromLatin1(Name)); }

    virtual ~ITaxPayerQuery() = default;

    virtual ArrayOfUser Filter(const ArrayOfstring& vknList, const QString& startDate) = 0;
    virtual ArrayOfUser GetList() = 0;
    virtual ArrayOfUser GetActiveList() = 0;
    virtual ArrayOfUser GetActiveListByVknList(const ArrayOfstring& vknList) = 0;
    virtual ArrayOfUser GetListByVknList(const ArrayOfstring& vknList) = 0;
    virtual ArrayOfUser GetActiveListByDate(const QDateTime& startDate, const QDateTime& endDate) = 0;
    virtual ArrayOfUser GetListByDate(const QDateTime& startDate, const QDateTime& endDate) = 0;
    virtual ArrayOfUser GetListByTitle(const QString& title) = 0;
    virtual ArrayOfUser GetActiveListByTitle(const QString& title) = 0;
};

}  // namespace integrator
