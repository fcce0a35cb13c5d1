#pragma once
// Opening the head-office connection again from the settings file ([SETTINGS] CONNSTRMRK).

#include "platform/db/Database.h"

namespace headoffice {

// Closes the connection, sets its connection string from [SETTINGS] CONNSTRMRK and connects.
// False (the connection left closed) when the key is empty or connecting fails; never raises.
bool ReconnectHeadOffice(db::TDbConnection& Connection);

}  // namespace headoffice
