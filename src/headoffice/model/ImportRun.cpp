/*
 * Runs one page's import against the branch database inside a single transaction. Run checks the
 * page's listing state and logs the start. runSteps then applies the importer's clearing call,
 * each step in order, the promotions and the second-price update. Each step takes its rows from a
 * head-office procedure, a listed set or the page's deleted rows, and walk writes them row by row
 * through one reused branch call. A failure travels either as EStepFailure, which carries the
 * final message, or as another exception that ErrorText turns into text. Run's catch turns either
 * one into SonHata and a Failed outcome.
 */
#include "headoffice/model/ImportRun.h"

#include "core/data/untIniSettings.h"
#include "headoffice/model/ImportProgress.h"
#include "headoffice/model/TransferState.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QSet>

#include <functional>
#include <stdexcept>

namespace headoffice {

// The rows a step walks, whatever they come from.
class TStepRows {
public:
    // runStep passes Deleted only for deleted-row steps, with Set null then, and passes a record
    // set with Deleted null for every other step.
    TStepRows(const db::TRecordSet* Set, const std::vector<TDeletedRow>* Deleted)
        : m_set(Set)
        , m_deleted(Deleted)
    {
    }
    int count() const { return m_set ? m_set->rowCount() : int(m_deleted->size()); }
    QVariant value(int Row, const QString& Field) const
    {
        // A deleted row has two values: "ID" gives its id, and any other name, such as "Stok Kodu"
        // or "PLUNO", gives its code. A row out of range throws from vector::at.
        if (m_deleted)
            return Field == "ID" ? QVariant(m_deleted->at(size_t(Row)).id) : QVariant(m_deleted->at(size_t(Row)).kod);
        const int column = m_set->indexOf(Field);
        // An unknown column gives an invalid QVariant instead of an error, so a spec field missing
        // from the set is passed on as that empty value.
        if (column < 0)
            return QVariant();
        // The row is checked only after the column lookup, so a missing column returns empty even
        // for a bad row.
        if (Row < 0 || Row >= m_set->rowCount())
            throw std::out_of_range("no such row to import");
        return m_set->value(Row, column);
    }

private:
    const db::TRecordSet* m_set;
    const std::vector<TDeletedRow>* m_deleted;
};

namespace {

// A failure that ends the run with its text as `SonHata`.
class EStepFailure : public std::runtime_error {
public:
    // The QString is kept beside the std::string base so that Run's catch reads the message back
    // unchanged.
    explicit EStepFailure(const QString& Text)
        : std::runtime_error(Text.toStdString())
        , m_text(Text)
    {
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

struct TParamField {
    QString param;
    QString field;
};

// Splits on spaces and skips empty parts. "BIRIM1=BIRIM" gives param BIRIM1 read from field BIRIM,
// and a bare "PLUNO" uses PLUNO for both.
std::vector<TParamField> ParamFields(const char* Spec)
{
    std::vector<TParamField> fields;
    for (const QString& item : QString::fromLatin1(Spec).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        fields.push_back(eq < 0 ? TParamField {item, item} : TParamField {item.left(eq), item.mid(eq + 1)});
    }
    return fields;
}

// Sets one parameter per spec pair, in spec order, from the given row.
void SetRowParams(db::TDbCall& Call, const std::vector<TParamField>& Fields, const TStepRows& Rows, int Row)
{
    for (const TParamField& f : Fields)
        Call.set(f.param, Rows.value(Row, f.field));
}

// A second or third unit that reads as empty text is no unit: both its name and factor are NULL.
void SetProductRule(db::TDbCall& Call, const TStepRows& Rows, int Row, bool StokAktifSube)
{
    // For unit "2": if BIRIM2 is "  ", then @BIRIM2 and @BIRIMCARPAN2 are both NULL. If BIRIM2 is
    // "KOLI", @BIRIMCARPAN2 takes the row's BIRIMCARPAN2.
    for (const char* unit : {"2", "3"}) {
        const QString name = QStringLiteral("BIRIM") + QLatin1String(unit);
        const QVariant value = Rows.value(Row, name);
        const QString factor = QStringLiteral("@BIRIMCARPAN") + QLatin1String(unit);
        if (value.toString().trimmed().isEmpty()) {
            Call.setNull(u'@' + name);
            Call.setNull(factor);
        } else {
            Call.set(u'@' + name, value);
            Call.set(factor, Rows.value(Row, QStringLiteral("BIRIMCARPAN") + QLatin1String(unit)));
        }
    }
    // These flags and the six zero limits are fixed for every product row. Only @STOKAKTIFSUBE
    // comes from the run's options.
    Call.set("@SATISAKTIF", true).set("@MALKABULAKTIF", true).set("@ISINDIRIM", true);
    Call.set("@STOKAKTIFSUBE", StokAktifSube);
    for (const char* limit : {"@ASGARILIMIT", "@AZAMILIMIT", "@OPTIMUMLIMIT", "@ASGARISVG", "@AZAMISVG", "@OPTIMUMSVG"})
        Call.set(QString::fromLatin1(limit), 0);
}

// With failField "STOKKODU" and a row code "A100", this gives "A100 Kodlu Stok Aktarımında Hata
// Oluştu -> ". Without a failField, only the step's text is used.
QString FailurePrefix(const TImportStep& Step, const TStepRows& Rows, int Row)
{
    const QString text = QString::fromUtf8(Step.failText);
    return Step.failField ? Rows.value(Row, QString::fromUtf8(Step.failField)).toString() + text : text;
}

// A page has rows if any precondition set has at least one row, or, for importers that take
// deletions, if the page's deleted list is not empty.
bool HasRows(const THeadOfficeLists& Lists, const TImporter& Importer, int Page)
{
    for (const QString& name : QString::fromLatin1(Importer.preconditionSets).split(u' '))
        if (Lists.set(name).count() > 0)
            return true;
    return Importer.withDeleted && !Lists.deleted(Page).empty();
}

}  // namespace

TImportRun::TImportRun(db::TDbConnection& Branch, db::TDbConnection& Merkez, THeadOfficeLists& Lists,
                       ITransferView& View)
    : m_branch(Branch)
    , m_merkez(Merkez)
    , m_lists(Lists)
    , m_view(View)
{
}

// The checks run in this order. A recorded listing error refuses the run and logs it. An unopened
// main set ends it silently. Empty sets warn only when the run is not automatic.
std::optional<TImportOutcome> TImportRun::precondition(int Page, const TImporter& Importer)
{
    const QString mainSet = QString::fromLatin1(Importer.preconditionSets).section(u' ', 0, 0);
    if (!m_lists.listingError(Page).isEmpty()) {
        SetSonHata(m_lists.listingError(Page));
        m_view.AddLog(SonHata());
        return TImportOutcome::Refused;
    }
    if (!m_lists.set(mainSet).open)
        return TImportOutcome::NotListed;
    if (!HasRows(m_lists, Importer, Page)) {
        if (!m_options.otomatik)
            m_view.ShowWarning("Aktarılacak Kayıt Bulunamadı.!");
        return TImportOutcome::Empty;
    }
    return std::nullopt;
}

TImportOutcome TImportRun::Run(int Page, const TImportOptions& Options)
{
    // Set before the precondition check, because that check reads otomatik and the later steps
    // read the dates and the stock flag.
    m_options = Options;
    const TImporter& importer = ImporterOf(Page);
    if (const std::optional<TImportOutcome> refused = precondition(Page, importer))
        return *refused;
    // SonHata is cleared only after the checks pass, so a Refused outcome keeps the listing error
    // it just set.
    SetSonHata(QString());
    m_view.ClearLog();
    m_view.AddLog(QString::fromUtf8(importer.startText) + FormatDateTimeTr(Now()));
    // The running scope covers the whole transaction and is released however the try block ends.
    const TImportRunningScope running;
    try {
        db::TTransaction transaction(m_branch);
        runSteps(Page, importer);
        m_view.AddLog("İşlem Tamamlandı -> " + FormatDateTimeTr(Now()));
        transaction.commit();
    } catch (const EStepFailure& e) {
        return failed(e.text());
    } catch (const std::exception& e) {
        return failed(ErrorText(e));
    }
    // Only the success path clears the progress here; failed clears it for the other paths.
    m_view.SetProgress(QString());
    // The INI stamp under TEMP is written only after a commit, using the run's end date.
    if (importer.tempKey)
        WriteIniValue("TEMP", QString::fromLatin1(importer.tempKey), FormatDateTimeTr(m_options.sonTarih));
    return TImportOutcome::Committed;
}

// The transaction has been rolled back when this runs.
TImportOutcome TImportRun::failed(const QString& Text)
{
    SetSonHata(Text);
    m_view.AddLog(Text);
    m_view.SetProgress(QString());
    return TImportOutcome::Failed;
}

void TImportRun::runSteps(int Page, const TImporter& Importer)
{
    // The clearing runs inside the transaction, before any step, so a later failure undoes it too.
    // A plain statement goes to execute, and a procedure name goes through a timed call.
    if (Importer.clearing) {
        const QString clearing = QString::fromLatin1(Importer.clearing);
        if (Importer.clearingIsStatement)
            m_branch.execute(clearing);
        else
            db::TDbCall(m_branch, clearing).setCommandTimeout(TransferCommandTimeout).execute();
    }
    for (const TImportStep& step : Importer.steps)
        runStep(Page, step);
    // Promotions follow every step, and the second-price update comes last.
    if (Importer.promotions)
        runPromotions();
    if (Importer.secondPrice)
        updateIkinciFiyat();
}

void TImportRun::runStep(int Page, const TImportStep& Step)
{
    // The head-office rows are copied into this local so they stay valid after the call and its
    // procedure go out of scope.
    db::TRecordSet headOfficeRows;
    const db::TRecordSet* set = nullptr;
    const QString list = QString::fromLatin1(Step.list);
    if (Step.source == TStepSource::HeadOffice) {
        try {
            db::TDbCall call(m_merkez, list);
            call.setCommandTimeout(TransferCommandTimeout);
            if (Step.dates)
                call.set("@ILKTARIH", m_options.ilkTarih).set("@SONTARIH", m_options.sonTarih);
            const db::TStoredProc& proc = call.open();
            // A procedure with no recordset leaves the set empty, so the step logs 0 rows.
            if (proc.currentRecordset())
                headOfficeRows = *proc.currentRecordset();
        } catch (const std::exception& e) {
            // Any head-office error, whether in calling or opening, ends the run, prefixed with
            // the step's failure text.
            throw EStepFailure(QString::fromUtf8(Step.failText) + ErrorText(e));
        }
        set = &headOfficeRows;
    } else if (Step.source == TStepSource::Listed) {
        // A listed set that has been closed, for example by an earlier failed step, stops the run
        // and names the list.
        if (!m_lists.set(list).open)
            throw EStepFailure(QString::fromUtf8(Step.failText).trimmed() + ' ' + list
                               + " listesi kapalı, sayfayı yeniden listeleyiniz.");
        set = &m_lists.set(list).rows;
    }
    // Deleted steps have a null set, so their rows come only from the page's deleted list.
    const TStepRows rows(set, Step.source == TStepSource::Deleted ? &m_lists.deleted(Page) : nullptr);
    const int count = rows.count();
    // A step with this flag and no rows writes neither the count line nor the done line.
    if (Step.onlyWithRows && count == 0)
        return;
    m_view.AddLog(QString::number(count) + QString::fromUtf8(Step.countText));
    walk(Step, rows, list);
    if (Step.doneText)
        m_view.AddLog(QString::fromUtf8(Step.doneText));
    // The progress line is cleared and events are served after every step, whether or not a done
    // text was logged.
    m_view.SetProgress(QString());
    m_view.ServeEvents();
}

void TImportRun::walk(const TImportStep& Step, const TStepRows& Rows, const QString& List)
{
    // The spec is parsed once per step, and one branch call is reused for every row.
    const std::vector<TParamField> fields = ParamFields(Step.params);
    db::TDbCall call(m_branch, QString::fromLatin1(Step.target));
    call.setCommandTimeout(TransferCommandTimeout);
    std::optional<db::TDbCall> clear;
    if (Step.clearPerProduct)
        clear.emplace(m_branch, QString::fromLatin1(Step.clearPerProduct)).setCommandTimeout(TransferCommandTimeout);
    QSet<qint64> cleared;
    const int count = Rows.count();
    // RowsPlusOne makes the total one higher: with 250 rows, the last line reads "250 / 251".
    TProgressLine progress(m_view, Step.total == TStepTotal::RowsPlusOne ? count + 1 : count);
    for (int row = 0; row < count; ++row) {
        progress.step();
        try {
            if (clear)
                clearProduct(*clear, Step, Rows, row, cleared);
            // Clearing the call stops parameters from the previous row leaking into this one.
            call.reset();
            SetRowParams(call, fields, Rows, row);
            if (Step.rule == TRowRule::Product)
                SetProductRule(call, Rows, row, m_options.stokAktifSube);
            call.execute();
        } catch (const EStepFailure&) {
            closeOnFailure(Step, List);
            throw;
        } catch (const std::exception& e) {
            const QString text = FailurePrefix(Step, Rows, row) + ErrorText(e);
            // A record-only step logs the error and sets SonHata, then goes on with the next row.
            // Run never clears SonHata after this point, so the text stays even when the run
            // commits.
            if (!Step.recordOnly) {
                closeOnFailure(Step, List);
                throw EStepFailure(text);
            }
            SetSonHata(text);
            m_view.AddLog(text);
        }
    }
}

// Options and portions are cleared once per product number in a run, whatever the order of
// the rows: an unsorted list must not clear the options it has just written.
void TImportRun::clearProduct(db::TDbCall& Clear, const TImportStep& Step, const TStepRows& Rows, int Row,
                              QSet<qint64>& Cleared)
{
    // A PLUNO that is missing or not a number reads as 0, and that row clears nothing.
    const qint64 pluNo = Rows.value(Row, "PLUNO").toLongLong();
    if (pluNo == 0 || Cleared.contains(pluNo))
        return;
    try {
        Clear.reset();
        Clear.set("@PLUNO", pluNo).execute();
    } catch (const std::exception& e) {
        throw EStepFailure(QString::number(pluNo) + QString::fromUtf8(Step.clearFailText) + ErrorText(e));
    }
    // The number is marked only after a clear succeeds. A failed clear throws first, which ends
    // the run.
    Cleared.insert(pluNo);
}

void TImportRun::closeOnFailure(const TImportStep& Step, const QString& List)
{
    if (Step.closeOnFailure)
        m_lists.close(List);
}

void TImportRun::runPromotions()
{
    // The total starts at 1, so with 3 and 5 main rows the last line reads "8 / 9".
    int total = 1;
    for (const TPromotionKind& kind : PromotionKinds())
        total += m_lists.set(QString::fromLatin1(kind.mainSet)).count();
    TProgressLine progress(m_view, total);
    for (const TPromotionKind& kind : PromotionKinds()) {
        const TListedSet& mains = m_lists.set(QString::fromLatin1(kind.mainSet));
        const TListedSet& details = m_lists.set(QString::fromLatin1(kind.detailSet));
        m_view.AddLog(QString::number(mains.count()) + QString::fromUtf8(kind.countText));
        for (int row = 0; row < mains.count(); ++row) {
            progress.step();
            try {
                writePromotion(kind, mains, details, row);
            } catch (const std::exception& e) {
                // Any error while writing a document ends the run, prefixed with that document's
                // BELGEKODU.
                throw EStepFailure(mains.value(size_t(row), u"BELGEKODU").toString() + QString::fromUtf8(kind.failText)
                                   + ErrorText(e));
            }
        }
    }
    m_view.SetProgress(QString());
}

// A document and its lines: the lines are matched by the head office's document id and written
// under the id the branch gave the document.
void TImportRun::writePromotion(const TPromotionKind& Kind, const TListedSet& Mains, const TListedSet& Details, int Row)
{
    const TStepRows mainRows(&Mains.rows, nullptr);
    db::TDbCall main(m_branch, QString::fromLatin1(Kind.mainProcedure));
    main.setCommandTimeout(TransferCommandTimeout);
    SetRowParams(main, ParamFields(Kind.mainParams), mainRows, Row);
    main.execute();
    // The branch's id for the new document comes from the procedure's return value, and every
    // matching line is written under it.
    const qint64 belgeId = main.returnValue().toLongLong();
    const QVariant headOfficeId = Mains.value(size_t(Row), u"ID");
    const TStepRows detailRows(&Details.rows, nullptr);
    const std::vector<TParamField> fields = ParamFields(Kind.detailParams);
    db::TDbCall detail(m_branch, QString::fromLatin1(Kind.detailProcedure));
    detail.setCommandTimeout(TransferCommandTimeout);
    for (int line = 0; line < Details.count(); ++line) {
        // Every detail row is scanned for each document and compared by QVariant equality with the
        // head office's id.
        if (detailRows.value(line, "BELGEID") != headOfficeId)
            continue;
        detail.reset();
        detail.set("@BELGEID", belgeId);
        SetRowParams(detail, fields, detailRows, line);
        detail.execute();
    }
}

void TImportRun::updateIkinciFiyat()
{
    // A setting that is missing, not a number, or not positive skips the update without any log
    // line.
    if (ReadDBSetting("IKINCIFIYATOZELKODNO").trimmed().toInt() <= 0)
        return;
    m_view.AddLog("2.Fiyatlar Güncelleniyor...");
    m_view.ServeEvents();
    // One timed call inside the run's transaction updates all second prices.
    db::TDbCall(m_branch, "SP_UPDATE_FIYAT2;1").setCommandTimeout(TransferCommandTimeout).execute();
    m_view.AddLog("2.Fiyatlar Güncellendi...");
}

}  // namespace headoffice
