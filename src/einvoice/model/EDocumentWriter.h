#pragma once
// Writes the receipt as a UBL-TR 2.1 invoice (e-invoice for a registered taxpayer, else
// e-archive) into "XML" beside the executable, where the integrator's client picks it up.
//
// Before anything is built the customer is corrected and checked: the name and the number lose
// the blanks around them (and the name its line breaks), a number of neither 10 nor 11 digits
// is the unnamed consumer's, a customer without a name becomes the unnamed consumer, a number
// is drawn when the receipt has none, an e-mail address the database rejects is dropped, the
// stored address never reaches the document, the tax office is read again and an empty
// identity number becomes the unnamed consumer's. The receipt
// itself is left as it is; the corrections come back in the result for the caller to apply.

#include "einvoice/xml/EDocumentFile.h"

#include "sales/model/edocs/EDocuments.h"

class EDocumentWriter : public IEDocumentWriter {
public:
    // Files beside the executable.
    EDocumentWriter() = default;
    explicit EDocumentWriter(EDocumentFile File);

    EDocumentResult CreateEFaturaXML(const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till,
                                     IEDocumentForm& Form) override;

private:
    EDocumentFile m_file;
};
