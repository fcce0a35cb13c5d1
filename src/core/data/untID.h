#pragma once
// A database id carried by an entry of a list box, check list or combo box
// (QVariant::fromValue(TID(...)) as the entry's data).

#include <QMetaType>
#include <QString>

class TID {
public:
    TID() = default;
    explicit TID(const QString& AID)
        : fID(AID)
    {
    }

    const QString& ID() const { return fID; }
    void SetID(const QString& Value) { fID = Value; }

private:
    QString fID;
};

Q_DECLARE_METATYPE(TID)
