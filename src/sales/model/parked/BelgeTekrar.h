#pragma once
// The list the reprint mode browses (`QryTekrar`): the newest stored documents, newest first,
// with the number the cashier knows each by and the kind of document, and the two message
// lines that show the document under the cursor (`QryTekrarAfterScroll`).

#include "platform/Currency.h"

#include <QList>
#include <QString>

#include <utility>

struct TBelgeTekrar {
    int ID = 0;
    // The document has an e-document number.
    bool IsEArsiv = false;
    // The e-document number when there is one, else the document's own code.
    QString BelgeKodu;
    Currency Tutar;
    // "E-FATURA", "FATURA", "İADE", "İPT", "E-ARŞİV" or "FİŞ".
    QString TipAdi;
    int Tip = 0;
};

class TBelgeTekrarList {
public:
    static constexpr int Adet = 100;

    // Reads the list anew and stands on its first (newest) document. Database errors pass to
    // the caller.
    void Open();
    bool IsEmpty() const { return m_rows.isEmpty(); }
    int Count() const { return int(m_rows.size()); }
    // Moves by Step documents (1 older, -1 newer), staying within the list.
    void Move(int Step);
    // The document under the cursor; the list must not be empty.
    const TBelgeTekrar& Current() const { return m_rows.at(m_index); }
    const QList<TBelgeTekrar>& Rows() const { return m_rows; }

private:
    QList<TBelgeTekrar> m_rows;
    int m_index = 0;
};

// The message lines of a document: its number padded to 20; its kind padded to 10 and its
// total in the money format padded on the left to 10.
std::pair<QString, QString> BelgeTekrarLines(const TBelgeTekrar& belge);
