#include "einvoice/xml/EDocumentFile.h"

#include "einvoice/xml/InvoiceXmlWriter.h"

#include "platform/AppDir.h"

#include <QDir>
#include <QFile>

namespace {

bool IsPlainNumber(const QString& No)
{
    if (No.isEmpty())
        return false;
    for (const QChar c : No) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!letter && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

QString WriteTempFile(const QString& Path, const QByteArray& Bytes)
{
    QFile::remove(Path);
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.flush())
        return Path + ": " + file.errorString();
    return QString();
}

// What the cashier reads first when the document is missing, before the system's reason.
QString NotWritten(const QString& Reason)
{
    return Reason.isEmpty() ? Reason : QStringLiteral("E-belge dosyası yazılamadı: ") + Reason;
}

QString MakeFolder(const QDir& Base, const QString& Name)
{
    if (Base.mkpath(Name))
        return QString();
    return Base.filePath(Name) + QStringLiteral(": klasör oluşturulamadı");
}

}  // namespace

EDocumentFile::EDocumentFile()
    : EDocumentFile(AppDir())
{
}

EDocumentFile::EDocumentFile(QString Folder)
    : m_folder(std::move(Folder))
{
}

EDocumentFileResult EDocumentFile::Write(const ubl::UblDocument& Document, const QString& DocumentNo, bool Save) const
{
    EDocumentFileResult result;
    if (Save && !IsPlainNumber(DocumentNo)) {
        result.Error = QStringLiteral("Geçersiz e-belge numarası: \"%1\"").arg(DocumentNo);
        return result;
    }
    const QDir base(m_folder);
    const InvoiceXml xml = InvoiceXmlBytes(Document);
    if (!xml.Error.isEmpty()) {
        result.Error = xml.Error;
        return result;
    }
    const QByteArray& bytes = xml.Bytes;
    result.Error = NotWritten(WriteTempFile(base.filePath(QStringLiteral("Temp.xml")), bytes));
    if (result.Error.isEmpty() && Save)
        result.Error = MakeFolder(base, QStringLiteral("XML"));
    if (result.Error.isEmpty() && Save)
        result.Error = MakeFolder(base, QStringLiteral("SEND"));
    if (!result.Error.isEmpty())
        return result;
    if (Save) {
        const QString target = base.filePath(QStringLiteral("XML/") + DocumentNo + QStringLiteral(".xml"));
        result.Error = NotWritten(WriteFileAtomically(target, m_folder, bytes, m_filter));
        if (!result.Error.isEmpty())
            return result;
        result.Path = target;
    }
    result.Ok = true;
    return result;
}
