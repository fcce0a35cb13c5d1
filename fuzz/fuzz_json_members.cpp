// The member names of a service's JSON answer, read in the order of its text, on any input: the
// reader never fails on bytes, and for every text that is a JSON object it names exactly that
// object's members. Both sides read the same text: the bytes decoded as the reader gets them
// (a byte that is no UTF-8 becomes U+FFFD), which Qt's parser is then given as UTF-8 again.

#include "FuzzCheck.h"

#include "core/data/untTextHelpers.h"

#include <QJsonDocument>
#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const QStringList names = JsonMemberNames(text);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return 0;
    const QStringList keys = document.object().keys();
    check(QSet<QString>(names.begin(), names.end()) == QSet<QString>(keys.begin(), keys.end()));
    check(names.size() >= keys.size());
    return 0;
}
