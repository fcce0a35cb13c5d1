#pragma once
// What the e-document writer reaches of the sales form during one call: its error dialog, its
// alert and the next document number from the series the settings panel shows.

#include "sales/model/edocs/EDocuments.h"

class TfrmMain;

class EDocumentCalls : public IEDocumentForm {
public:
    EDocumentCalls(TfrmMain& Form, const EDocumentSettings& Settings);

    void ShowErrorDialog(const QString& Text) override;
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override;
    QString GetEBelgeNo(EBelgeKind Kind) override;

private:
    TfrmMain& m_form;
    const EDocumentSettings& m_settings;
};
