#include "headoffice/model/HeadOfficeConnection.h"

#include "core/data/untIniSettings.h"

namespace headoffice {

bool ReconnectHeadOffice(db::TDbConnection& Connection)
{
    Connection.close();
    const QString connectionString = ReadIniValue("SETTINGS", "CONNSTRMRK");
    if (connectionString.isEmpty())
        return false;
    try {
        Connection.setConnectionString(connectionString);
        Connection.open();
        return true;
    } catch (const std::exception&) {
        Connection.close();
        return false;
    }
}

}  // namespace headoffice
