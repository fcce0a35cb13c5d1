#pragma once
// What the integrator's two SOAP services (taxpayer query, e-invoice exchange) are declared with:
// their namespaces, the encoding, the invocation style and the SOAP action template, and the
// "specified" flag every data property carries. Nothing here sends a request: the till hands
// e-documents over as files and takes taxpayer data from the maker's service, so no client,
// caller or service address exists (see the README).

#include <QString>

#include <utility>
#include <vector>

namespace integrator {

// The integrator's service, data and enumeration namespaces.
inline const QString ServiceNamespace = QStringLiteral("http://integrator.example/services/einvoice");
inline const QString DataNamespace = QStringLiteral("http://integrator.example/data/einvoice");
inline const QString EnumsNamespace = QStringLiteral("http://integrator.example/core/enums");
// The arrays of data-contract web services, and XML Schema's own.
inline const QString ArraysNamespace = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
inline const QString XmlSchemaNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");

inline const QString Encoding = QStringLiteral("utf-8");
enum class Invocation { DocumentLiteral };
inline constexpr Invocation InvocationStyle = Invocation::DocumentLiteral;
// The runtime puts the operation's name in place of this.
inline const QString OperationNamePlaceholder = QStringLiteral("%operationName%");

// The default SOAP action of an interface: service namespace + "/<interface>/%operationName%".
inline QString SoapActionTemplate(const QString& Interface)
{
    return ServiceNamespace + u'/' + Interface + u'/' + OperationNamePlaceholder;
}

// A property of a data class: written to a request only once it was set.
template <typename T> class Specified {
public:
    const T& value() const { return m_value; }
    bool specified() const { return m_specified; }
    void set(T Value)
    {
        m_value = std::move(Value);
        m_specified = true;
    }

private:
    T m_value {};
    bool m_specified = false;
};

// "ArrayOfstring" of the serialization-arrays namespace, used by both services; its items are
// "string" elements of the array type "Array_Of_string" (XML Schema namespace).
struct ArrayOfstring {
    static constexpr const char* XmlName = "ArrayOfstring";
    static constexpr const char* ItemName = "string";
    static constexpr const char* ArrayType = "Array_Of_string";
    Specified<std::vector<QString>> string_;
};
// The element form.
using ArrayOfstring2 = ArrayOfstring;

}  // namespace integrator
