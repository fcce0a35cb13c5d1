// An answer of the SMS service's SOAP 1.2 interface, on any bytes (the first byte picks the
// operation): a result only from a document that holds the operation's result element, and a
// fault in the body is never a result.

#include "FuzzCheck.h"

#include "tables/model/WebSmsService.h"

#include <QDomDocument>

#include <cstdint>
#include <cstdlib>

namespace {

// The first element with the local name, depth first, at or below Node.
QDomElement Find(const QDomNode& Node, const QString& LocalName)
{
    for (QDomNode n = Node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.localName() == LocalName)
            return n.toElement();
        if (const QDomElement found = Find(n, LocalName); !found.isNull())
            return found;
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<TSoapIslemi>& islemler = WebSmsServiceIslemleri();
    const QString islem = QString::fromLatin1(islemler[data[0] % islemler.size()].Ad);
    const QByteArray zarf(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const TSoapCevap cevap = SoapCevabi(zarf, islem);
    if (!cevap.Ok()) {
        check(cevap.Sonuc.isEmpty());
        return 0;
    }
    QDomDocument document;
    check(static_cast<bool>(document.setContent(zarf, true)));
    const QDomElement body = Find(document, QStringLiteral("Body"));
    check(Find(body, QStringLiteral("Fault")).isNull());
    check(!Find(body, islem + QStringLiteral("Result")).isNull());
    return 0;
}
