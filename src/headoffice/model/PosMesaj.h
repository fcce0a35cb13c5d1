#pragma once
// The head office's notices waiting in the branch database ("SP_POS_MESAJ_LIST;1"): reading the
// first one, the question it asks, the announced date range it widens in [MESAJ], and the answer
// to both databases when the cashier declines.

#include "platform/db/Database.h"

#include <functional>
#include <optional>

namespace headoffice {

struct TPosMesaj {
    int id = 0;  // the notice in the branch database
    int merkezId = 0;  // the message in the head-office database
    int logId = 0;  // the head office's sending-log row; 0 when LOGID is no number
    QString mesajNo;
    QDateTime ilkTarih;
    QDateTime sonTarih;

    int kind() const;
};

class TPosMesajlar {
public:
    TPosMesajlar(db::TDbConnection& Branch, db::TDbConnection& Merkez);

    // The first notice whose dates read. One whose dates do not read is answered at the head
    // office with a text naming the date, removed from the branch and reported once through
    // `Report`; the notices after it are served.
    std::optional<TPosMesaj> First(const std::function<void(const QString&)>& Report);

    // The kind word + " Bilgileri Geldi. Güncellemek İstiyor musunuz?".
    static QString Question(const TPosMesaj& Mesaj);
    // Widens [MESAJ] <kind>_ILKTARIH and <kind>_SONTARIH to take in the notice's range.
    static void WidenRange(const TPosMesaj& Mesaj);

    // The cashier declined: the branch notice is deleted and the head office told that no
    // update was made. Returns the branch deletion's failure text, empty when it went.
    QString Decline(const TPosMesaj& Mesaj);

private:
    void answerHeadOffice(int MerkezId, const QString& Hata, int LogId);

    db::TDbConnection& m_branch;
    db::TDbConnection& m_merkez;
};

}  // namespace headoffice
