#pragma once
// The e-document writer as the sales side reaches it (subsystem "E-invoice and e-archive"):
// the receipt save calls it inside its transaction, and the program wires the implementation
// in. What the writer needs of the sales form (its error dialog, its alert and the next
// document number) comes in with the call, so that a receipt without a form can be written.

#include "sales/model/EBelgeNo.h"
#include "sales/model/EDocumentSettings.h"

#include <QDateTime>
#include <QString>

#include <exception>

class TFis;

class IEDocumentForm {
public:
    virtual ~IEDocumentForm() = default;

    // `TfrmMain.ShowErrorDialog`.
    virtual void ShowErrorDialog(const QString& Text) = 0;
    // `TfrmMain.ShowErrorAlert`: the text followed by the error's message.
    virtual void ShowErrorAlert(const QString& Text, const std::exception* Error) = 0;
    // `TfrmMain.GetEBelgeNo`: the next number of the receipt's kind, not raised.
    virtual QString GetEBelgeNo(const TFis& Fis) = 0;
};

struct EDocumentResult {
    bool Ok = false;
    // The document file written; empty when none was (saving off for the kind, type -1/-2,
    // refusals and failures), so that a rolled-back save knows what to delete.
    QString Path;
    // The counter the document number was drawn from: the store step raises this one, also
    // when the writer turned the receipt into another kind of document.
    EBelgeKind Kind = EBelgeKind::Arsiv;
};

class IEDocumentWriter {
public:
    virtual ~IEDocumentWriter() = default;

    // `TfrmMain.CreateEFaturaXML` for Fis with the document date and time Tarih. Refusals and
    // failures of the document are shown through Form and give Ok false; errors of the e-mail
    // check and the tax-office look-ups pass to the caller.
    virtual EDocumentResult CreateEFaturaXML(TFis& Fis, const QDateTime& Tarih, const EDocumentSettings& Settings,
                                             IEDocumentForm& Form)
        = 0;
};
