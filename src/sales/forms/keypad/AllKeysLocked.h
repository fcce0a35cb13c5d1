#pragma once
// Every key of the sales screen locked for a scope (the keypad mode `IsLockAllKeys`): while a
// payment runs or a parked receipt is replayed, dialogs, device exchanges and stores must not
// see a second key. Every way out of the scope unlocks them.

#include "sales/forms/seams/ItemEntry.h"

class AllKeysLocked {
public:
    AllKeysLocked(IItemEntry& Entry, TSaleSession& Session)
        : m_entry(Entry)
        , m_session(Session)
    {
        m_entry.SetMode(m_session, TKeypadMode::IsLockAllKeys, 1);
    }
    ~AllKeysLocked() { m_entry.SetMode(m_session, TKeypadMode::IsLockAllKeys, 0); }
    AllKeysLocked(const AllKeysLocked&) = delete;
    AllKeysLocked& operator=(const AllKeysLocked&) = delete;

private:
    IItemEntry& m_entry;
    TSaleSession& m_session;
};
