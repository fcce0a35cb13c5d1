#pragma once
// The files of one e-document beside the executable: "Temp.xml", written anew at every run
// and left in place, and the document file "XML/" + document number + ".xml" that the
// integrator's client picks up, put in place whole (AtomicFile.h) and replacing an earlier
// file of that number. The folders "XML" and "SEND" are made when missing.

#include "einvoice/xml/AtomicFile.h"
#include "einvoice/xml/UBLInvoice21.h"

#include <QString>

struct EDocumentFileResult {
    bool Ok = false;
    QString Path;  // the document file written; empty when none was written
    QString Error;  // why not, for the alert
};

class EDocumentFile {
public:
    // Files go beside the executable (AppDir()).
    EDocumentFile();
    explicit EDocumentFile(QString Folder);

    // Writes "Temp.xml" and, when Save is set, the document file of DocumentNo. A number of
    // anything but letters and digits, or a document the XML writer stops on, is refused
    // before anything is written.
    EDocumentFileResult Write(const ubl::UblDocument& Document, const QString& DocumentNo, bool Save) const;

    void SetDeviceFilter(DeviceFilter Filter) { m_filter = std::move(Filter); }
    const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
    DeviceFilter m_filter;
};
