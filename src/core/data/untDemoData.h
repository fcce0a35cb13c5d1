#pragma once
// The demo data set: the shipped schema plus enough rows to run a whole day of a small
// restaurant. Used by the demo set-up and by tests that want a populated branch.

#include "platform/db/Database.h"

// Runs every demo file in name order in one transaction; nothing is kept when one fails.
void LoadDemoData(db::TDbConnection& connection);
