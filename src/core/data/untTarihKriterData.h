#pragma once
// The stored Z reports of a till, for choosing a report period.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct TZRaporu {
    QString ID;
    QString FisNo;
    QString Tarih;  // as the list shows it
};

// The till's Z reports, newest first.
std::vector<TZRaporu> ZRaporlari(int KasaNo);
// When the Z report was taken; none when it is gone.
std::optional<QDateTime> ZRaporuTarihi(const QString& ID);
// When the till's last Z report before the given moment was taken; none when there is none.
std::optional<QDateTime> OncekiZRaporuTarihi(int KasaNo, const QDateTime& Once);
