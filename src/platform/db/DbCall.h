#pragma once
// The one way code reaches the database: a stored-procedure call and a transaction.
//
//   db::TDbCall call(dmdPrj->connDB, "SP_STOK_PORSIYON_LIST;1");
//   call.set("@PLUNO", pluNo).open();        // rows: call.proc() is the data set
//   QVariant id = db::TDbCall(conn, "SP_X_INSERT;1").set("@ADI", adi).firstValue();
//
//   db::TTransaction tx(conn);               // BEGIN (IMMEDIATE on SQLite)
//   ... calls ...
//   tx.commit();                             // any other way out of the scope rolls back

#include "platform/db/Database.h"

#include <functional>

namespace db {

// For a data set that outlives one call (a list's procedure behind its grid): closes it and reads
// its declared parameters anew, every one back to its default. Unknown procedure: EDatabaseError.
void ResetCall(TStoredProc& proc);

// Sees every call of TDbCall as it goes to the engine: the procedure and its parameters with the
// values as the caller typed them (a date stays a date, money stays Currency). One per process,
// empty for none; tests record with it what a procedure receives.
using TCallListener = std::function<void(const QString& procedureName, const TParameters& parameters)>;
void SetCallListener(TCallListener listener);

class TDbCall {
public:
    // Names the procedure ("SP_X;1" or "SP_X") and reads its declared parameters; an unknown
    // procedure raises EDatabaseError here, as on a real server.
    TDbCall(TDbConnection& connection, const QString& procedureName);

    // Sets one parameter by "@NAME" (the "@" may be left out); unknown names raise.
    TDbCall& set(QAnyStringView name, const QVariant& value);
    TDbCall& set(QAnyStringView name, QVariant&& value);
    TDbCall& set(QAnyStringView name, const Currency& value);
    // The value is made in its parameter's place: a call sets each of its parameters on every run.
    template <typename T>
    requires PlainValue<T> TDbCall& set(QAnyStringView name, const T& value)
    {
        m_proc.paramByName(name).setValue(value);
        return *this;
    }
    TDbCall& setNull(QAnyStringView name);

    // Runs and keeps the rows; the returned data set stands on the first row.
    TStoredProc& open();
    // Runs without rows; output parameters and the return value can be read afterwards.
    void execute();
    // Runs and gives the first field of the first row; an invalid QVariant when there is no row.
    QVariant firstValue();

    // Clears every parameter back to its declared default, for the next call of a loop.
    void reset();

    // The call's time-out in seconds when it is not the data-access layer's default
    // (DefaultCommandTimeout); 0 for none.
    TDbCall& setCommandTimeout(int seconds)
    {
        m_proc.setCommandTimeout(seconds);
        return *this;
    }

    TStoredProc& proc() { return m_proc; }
    QVariant returnValue() const { return m_proc.returnValue(); }

private:
    TStoredProc m_proc;
};

enum class TTransactionMode {
    Own,  // begins a transaction; one already open on the connection is an error
    Join,  // works inside the caller's open transaction when there is one, else owns its own
};

class TTransaction {
public:
    // `durability` applies to a transaction this one begins; a joined caller's keeps its own.
    explicit TTransaction(TDbConnection& connection, TTransactionMode mode = TTransactionMode::Own,
                          TDurability durability = TDurability::PowerCut);
    // Rolls back what this transaction began unless it was committed. Never raises.
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    // Commits what this transaction began (a joined caller's transaction stays the caller's to
    // commit). A failed commit rolls back and raises.
    void commit();
    // Rolls back the open transaction now, a joined caller's one included: work that fails inside
    // the caller's transaction takes the caller's work with it. Never raises.
    void rollback();
    // False when it joined the caller's transaction.
    bool owns() const { return m_owns; }

private:
    TDbConnection& m_connection;
    bool m_owns;
    bool m_done = false;
};

}  // namespace db
