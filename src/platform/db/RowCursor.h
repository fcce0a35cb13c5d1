#pragma once
// Rows of a result read a batch at a time as they are wanted: a list over a large result shows
// its first rows without reading, and holding, all the others first.

#include "platform/db/Database.h"

#include <cstddef>

namespace db {

class IRowCursor {
public:
    virtual ~IRowCursor() = default;

    // Appends at most `count` rows to `set`; the first call also names and types its fields (a
    // result without a set leaves them empty). Returns false once the end of the result was
    // reached; the cursor then lets go of what it held. A failure raises EDatabaseError and ends
    // the cursor; the rows appended before stay.
    virtual bool fetch(TRecordSet& set, int count) = 0;
};

// Hands out the rows of a result that was read whole, a batch at a time: what an engine that
// cannot read a result part by part offers.
class TBufferedCursor final : public IRowCursor {
public:
    explicit TBufferedCursor(TRecordSet set);

    bool fetch(TRecordSet& set, int count) override;

private:
    TRecordSet m_set;
    int m_next = 0;
};

}  // namespace db
