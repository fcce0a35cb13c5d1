#include "platform/db/DbCall.h"

namespace db {

namespace {

TCallListener& callListener()
{
    static TCallListener listener;
    return listener;
}

void announce(TStoredProc& proc)
{
    if (const TCallListener& listener = callListener())
        listener(proc.procedureName(), proc.parameters());
}

void rollbackQuietly(TDbConnection& connection)
{
    try {
        if (connection.inTransaction())
            connection.rollbackTrans();
    } catch (...) {
        // A rollback that fails leaves nothing more to do here: the connection reports the broken
        // state on its next use.
    }
}

}  // namespace

void ResetCall(TStoredProc& proc)
{
    proc.close();
    proc.refreshParameters();
}

void SetCallListener(TCallListener listener) { callListener() = std::move(listener); }

TDbCall::TDbCall(TDbConnection& connection, const QString& procedureName)
    : m_proc(connection, procedureName)
{
}

TDbCall& TDbCall::set(QAnyStringView name, const QVariant& value)
{
    m_proc.paramByName(name).setValue(value);
    return *this;
}

TDbCall& TDbCall::set(QAnyStringView name, QVariant&& value)
{
    m_proc.paramByName(name).setValue(std::move(value));
    return *this;
}

TDbCall& TDbCall::set(QAnyStringView name, const Currency& value)
{
    m_proc.paramByName(name).setValue(value);
    return *this;
}

TDbCall& TDbCall::setNull(QAnyStringView name)
{
    m_proc.paramByName(name).setNull();
    return *this;
}

// The data set closes itself before it runs.
TStoredProc& TDbCall::open()
{
    announce(m_proc);
    m_proc.open();
    return m_proc;
}

void TDbCall::execute()
{
    m_proc.close();
    announce(m_proc);
    m_proc.execSQL();
}

QVariant TDbCall::firstValue()
{
    open();
    if (m_proc.isEmpty() || m_proc.fieldCount() == 0)
        return {};
    return m_proc.fields(0).value();
}

// The declarations stay as they were read; only the values go. A loop that stores a receipt's
// lines resets its call for every line, and reading the declarations anew was a copy of them all.
void TDbCall::reset()
{
    m_proc.close();
    for (TParameter& parameter : m_proc.parameters())
        parameter.clear();
}

TTransaction::TTransaction(TDbConnection& connection, TTransactionMode mode, TDurability durability)
    : m_connection(connection)
    , m_owns(mode == TTransactionMode::Own || !connection.inTransaction())
{
    if (m_owns)
        m_connection.beginTrans(durability);
}

TTransaction::~TTransaction()
{
    if (m_owns && !m_done)
        rollbackQuietly(m_connection);
}

void TTransaction::commit()
{
    if (!m_owns || m_done)
        return;
    try {
        m_connection.commitTrans();
    } catch (...) {
        rollbackQuietly(m_connection);
        m_done = true;
        throw;
    }
    m_done = true;
}

void TTransaction::rollback()
{
    rollbackQuietly(m_connection);
    m_done = true;
}

}  // namespace db
