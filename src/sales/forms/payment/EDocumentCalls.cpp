#include "sales/forms/payment/EDocumentCalls.h"

#include "sales/forms/untMain.h"

EDocumentCalls::EDocumentCalls(TfrmMain& Form, const EDocumentSettings& Settings)
    : m_form(Form)
    , m_settings(Settings)
{
}

void EDocumentCalls::ShowErrorDialog(const QString& Text) { m_form.ShowErrorDialog(Text); }

void EDocumentCalls::ShowErrorAlert(const QString& Text, const std::exception* Error)
{
    m_form.ShowErrorAlert(Text, Error);
}

QString EDocumentCalls::GetEBelgeNo(EBelgeKind Kind) { return ::GetEBelgeNo(Kind, m_settings); }
