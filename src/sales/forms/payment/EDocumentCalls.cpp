/*
 * Passes the e-document writer's error dialog and alert straight to the session's screen, and
 * takes each document number from GetEBelgeNo with the referenced settings.
 */
#include "sales/forms/payment/EDocumentCalls.h"

#include "sales/model/session/SaleSession.h"

EDocumentCalls::EDocumentCalls(TSaleSession& Session, const EDocumentSettings& Settings)
    : m_session(Session)
    , m_settings(Settings)
{
}

void EDocumentCalls::ShowErrorDialog(const QString& Text) { m_session.Screen().ShowErrorDialog(Text); }

void EDocumentCalls::ShowErrorAlert(const QString& Text, const std::exception* Error)
{
    m_session.Screen().ShowErrorAlert(Text, Error);
}

QString EDocumentCalls::GetEBelgeNo(EBelgeKind Kind) { return ::GetEBelgeNo(Kind, m_settings); }
