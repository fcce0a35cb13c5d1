#pragma once
// A report output over the virtual printers only, recording every job, for tests of the till's
// printing.

#include "core/data/ReportJob.h"
#include "core/dialogs/ReportRunner.h"
#include "platform/db/DbCall.h"
#include "platform/report/VirtualPrinter.h"

#include <QStringList>

#include <functional>
#include <vector>

// A product group of the tests' own, 9 (Nargile), with its one product, barcode "901".
inline constexpr const char* NargileGrubu = R"(
INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI, KARYUZDE) VALUES (9, 9, 'Nargile', 0);
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, KISAADI, GRUPID, REYONID, BIRIM1, TOPTANKDV, PERAKENDEKDV,
                           DEPTNO, PLUNO, TARTILI)
VALUES (900, 'STK0901', 'Nargile', 'Nargile', 9, 3, 'ADET', 20, 20, 3, 901, 'H');
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) VALUES (900, '901', 'ADET', 1);
)";

struct PrintedJob {
    QString templateFile;
    QString printer;
    ReportJob::Mode mode;
    QString groups;  // the product groups of Data_1's rows, in order, without repeats
    QString belgeTekrari;
};

// The printers are the virtual ones only (numbered from 1 in name order), whatever the
// machine has installed. Jobs print through the till's report runner; the editor is only
// recorded.
class VirtualOutput : public IReportOutput {
public:
    QStringList printerNames() const override { return VirtualPrinter::names(); }

    ReportStatus run(const ReportJob& job) override
    {
        QStringList groups;
        const int detail = job.data.indexOf(QStringLiteral("Data_1"));
        if (detail >= 0) {
            const db::TRecordSet& rows = job.data.rows(detail);
            const int column = rows.indexOf(u"GRUPID");
            for (int row = 0; column >= 0 && row < rows.rowCount(); ++row) {
                const QString id = rows.value(row, column).toString();
                if (!groups.contains(id))
                    groups << id;
            }
        }
        const auto marker = job.environment.variables(QStringLiteral("BELGETEKRARI"));
        jobs.push_back(
            {job.templateFile, job.printerName, job.mode, groups.join(u','), marker ? marker->toText() : QString()});
        if (meanwhile)
            meanwhile(jobs.back());
        return job.mode == ReportJob::Mode::Design ? ReportStatus::success() : RunReport(job);
    }

    std::vector<PrintedJob> jobs;
    // Run while each job prints, its data sets read: what another till does in the meantime.
    std::function<void(const PrintedJob&)> meanwhile;
};

// Another till on the test's branch database, on a connection of its own, saving lines of a
// table bill through the procedures its bill store calls.
class OtherTill {
public:
    explicit OtherTill(const QString& ConnectionString)
    {
        m_db.setConnectionString(ConnectionString);
        m_db.open();
    }

    // A new line of one piece of the product with that barcode, not yet sent to the kitchen.
    int AddLine(int AdisyonID, int SatirNo, const QString& Barkod, const QString& StokAdi)
    {
        db::TDbCall line(m_db, "SP_ADISYON_DETAY_INSERT_UPDATE;1");
        line.set("@ADISYONID", AdisyonID)
            .set("@SATIRNO", SatirNo)
            .set("@PLUNO", Barkod.toInt())
            .set("@BARKOD", Barkod)
            .set("@STOKADI", StokAdi)
            .set("@ISPRINT", false)
            .execute();
        return line.returnValue().toInt();
    }

    // The line saved again with one more option: its kitchen mark goes back to not sent, as the
    // store writes a line whose options changed.
    void AddOption(int SatirID, const QString& Aciklama)
    {
        db::TQuery stored(m_db);
        stored.setSQL("SELECT ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR FROM TBL_ADISYON_DETAY "
                      "WHERE ID = @ID");
        stored.addParam("@ID", SatirID);
        stored.open();
        db::TDbCall line(m_db, "SP_ADISYON_DETAY_INSERT_UPDATE;1");
        line.set("@ID", SatirID).set("@ISPRINT", false);
        for (const char* field : {"ADISYONID", "SATIRNO", "PLUNO", "BARKOD", "STOKADI", "MIKTAR", "FIYAT", "TUTAR"})
            line.set(QStringLiteral("@") + QLatin1String(field), stored.fieldByName(field).value());
        line.execute();
        db::TDbCall(m_db, "SP_ADISYON_DETAY_OZELLIK_INSERT;1")
            .set("@ADISYONDETAYID", SatirID)
            .set("@ACIKLAMA", Aciklama)
            .execute();
    }

private:
    db::TDbConnection m_db;
};
