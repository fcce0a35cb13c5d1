#pragma once
// The data module: the branch and head-office connections and the few shared data-set
// components that start-up, the settings helpers and rounding use.

#include "platform/db/Database.h"

class TdmdPrj {
public:
    TdmdPrj();
    TdmdPrj(const TdmdPrj&) = delete;
    TdmdPrj& operator=(const TdmdPrj&) = delete;

    db::TDbConnection connDB;  // branch database
    db::TDbConnection ConnMrk;  // head-office database, connected only when configured
    db::TQuery QryGenel;  // statements built by the program
    db::TQuery qryRound;  // reserved for RoundSQL
};

// Tells the branch connection which till it serves ([SETTINGS] KASANO), for the procedures
// that are called without the till's number; kept across reconnects.
void SetTillSession(db::TDbConnection& connection);

// The process-wide data module; created at start-up (or by a test) and alive until the end.
extern TdmdPrj* dmdPrj;

// Where the embedded database's schema, procedures and demo data are read from.
inline constexpr const char* BranchDbDefinitionDir = ":/db/sqlite";

// The command time-out, in seconds, of the sales form's own procedure and query objects on the
// branch connection (its data, work, list and customer look-ups, the receipt's and the table
// bill's headers, the data-file import): none of them is cut off on a busy server.
inline constexpr int SalesFormCommandTimeout = 600000;
