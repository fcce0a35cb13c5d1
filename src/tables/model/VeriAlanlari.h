#pragma once
// A data set's field read as the table plan's records keep it: text, and an id kept as text
// (empty for none).

#include "platform/db/Database.h"

#include <QString>

inline QString Metin(const db::TCustomDataSet& Set, const char* Alan)
{
    return Set.fieldByName(QString::fromLatin1(Alan)).asString();
}

inline QString IdMetni(const db::TCustomDataSet& Set, const char* Alan)
{
    const db::TField field = Set.fieldByName(QString::fromLatin1(Alan));
    return field.isNull() ? QString() : QString::number(field.asInteger());
}
