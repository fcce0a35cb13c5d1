#pragma once
// E-document files in "XML" beside the executable whose receipt was never stored. The receipt
// store puts the file in place right before its commit (ReceiptStore.h), so a till that dies in
// between leaves a file that no stored receipt stands behind; its number is used up and never
// given again. Such a file must not reach the integrator: at start, before anything is handed
// over, it is moved into "XML_KAYITSIZ" beside "XML", kept there for the audit, and the move is
// written to the program log.

#include <QList>
#include <QString>

namespace db {
class TDbConnection;
}

struct UnstoredEDocument {
    QString Name;  // the file's name in "XML"
    QString MovedTo;  // where it is now; empty when it could not be moved
    QString Error;  // why not
};

inline constexpr const char* UnstoredEDocumentFolder = "XML_KAYITSIZ";

// Moves every "*.xml" of "XML" whose number (the file's base name) is on no stored receipt of
// Connection. A file of the same name already set aside is kept; the newer one gets the time
// of the move in its name. Database errors pass to the caller before anything is moved.
QList<UnstoredEDocument> SetAsideUnstoredEDocuments(db::TDbConnection& Connection);
