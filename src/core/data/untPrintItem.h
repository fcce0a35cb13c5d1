#pragma once
// One report print job of the sales form's template printer: the template under "Print", the
// report procedures that feed it (one stored procedure "sp<i>" and one data set "Data_<i>" per
// name, parameters already read from the database) and how to print it. The printer fills
// the parameters, opens the procedures and binds the data sets to the template.

#include "platform/db/DbCall.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A named data set of the report, bound to one report procedure.
struct TFrxDataSet {
    QString Name;  // "Data_<i>"
    db::TStoredProc* DataSet;  // owned by the print item
};

class TPrintItem {
public:
    // AProcedures: comma-separated procedure names. Raises EDatabaseError for an unknown procedure.
    TPrintItem(const QString& ADosyaAdi, const QString& AProcedures, bool AIsPreview, bool AIsPrinter, bool AIsDesign);

    const QString& DosyaAdi() const { return fDosyaAdi; }
    const QString& Procedures() const { return fProcedures; }
    bool IsPreview() const { return fIsPreview; }
    bool IsPrinter() const { return fIsPrinter; }
    bool IsDesign() const { return fIsDesign; }
    int PrinterIndex() const { return fPrinterIndex; }  // 1-based; -1 = not chosen
    void SetPrinterIndex(int Value) { fPrinterIndex = Value; }
    const QStringList& ProcedureList() const { return fProcedureList; }
    // "sp<i>" for the i-th procedure name, counting from 0.
    db::TStoredProc& AdoProcedure(int Index) { return fAdoProcedures.at(size_t(Index)).call->proc(); }
    const QString& AdoProcedureName(int Index) const { return fAdoProcedures.at(size_t(Index)).name; }
    const std::vector<TFrxDataSet>& FrxDataSets() const { return fFrxDataSets; }

private:
    struct NamedProcedure {
        QString name;
        std::unique_ptr<db::TDbCall> call;
    };

    QString fDosyaAdi;
    QString fProcedures;
    bool fIsPreview;
    bool fIsPrinter;
    bool fIsDesign;
    int fPrinterIndex = -1;
    QStringList fProcedureList;
    std::vector<NamedProcedure> fAdoProcedures;
    std::vector<TFrxDataSet> fFrxDataSets;
};
