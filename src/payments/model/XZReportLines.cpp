#include "payments/model/XZReportLines.h"

#include "core/data/untTextHelpers.h"

namespace {

constexpr int SatirGenisligi = 31;
constexpr int MetinGenisligi = 20;
constexpr int TutarGenisligi = 11;

}  // namespace

QString XZListeSatiri(const QString& Tip, const QString& Aciklama, Currency Tutar)
{
    if (Tip.trimmed() == u"1")
        return PadRightSpace(Aciklama.left(MetinGenisligi), MetinGenisligi)
            + PadLeftSpace(Tutar.display(2), TutarGenisligi);
    return CenterText(Aciklama.left(SatirGenisligi), u' ', SatirGenisligi);
}

QStringList XZListeSatirlari(const db::TRecordSet& Rows)
{
    const int tip = Rows.indexOf(u"TIP");
    const int aciklama = Rows.indexOf(u"ACIKLAMA");
    const int tutar = Rows.indexOf(u"TUTAR");
    QStringList lines;
    for (int row = 0; row < Rows.rowCount(); ++row) {
        const auto field = [&](int column) { return db::TField(&Rows, column, row); };
        lines << XZListeSatiri(tip < 0 ? QString() : field(tip).asString(),
                               aciklama < 0 ? QString() : field(aciklama).asString(),
                               tutar < 0 ? Currency() : field(tutar).asCurrency());
    }
    return lines;
}
