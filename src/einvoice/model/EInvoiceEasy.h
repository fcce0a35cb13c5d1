/*
 * Declares the integrator's e-invoice exchange interface IEasy, together with the enumerations and
 * the response class its operations use, under the contract's own XML names. Each enumeration has
 * an XML type name and a text array in declaration order. XmlText maps a value to its wire text by
 * using the enumerator's integer value as the index. Properties of the response class are wrapped
 * in Specified, so each one records whether it was set. IEasy itself is abstract: every operation
 * is a pure virtual that takes the taxpayer number first and, with one exception, returns a
 * Contracts_ResponseType.
 */
#pragma once
// The integrator's e-invoice exchange service (`IEasy`), declared as the integrator publishes
// it; nothing calls it (IntegratorSoap.h says why).

#include "einvoice/model/IntegratorSoap.h"

#include <QByteArray>
#include <QDateTime>

#include <array>

namespace integrator {

// "Contracts.StatusType" (data namespace).
enum class Contracts_StatusType { OK, ERROR_, PROCCESSING, ACCEPTED, REJECTED };
// The XML type name written for values of Contracts_StatusType.
inline constexpr const char* Contracts_StatusTypeXmlName = "Contracts.StatusType";
// Indexed by enumerator value, so this order must match the enum exactly. ACCEPTED is 3 and maps
// to "ACCEPTED". The C++ name ERROR_ is written as "ERROR".
inline constexpr std::array<const char*, 5> Contracts_StatusTypeTexts {"OK", "ERROR", "PROCCESSING", "ACCEPTED",
                                                                       "REJECTED"};

// "Contracts.CommercialResponseType" (data namespace).
enum class Contracts_CommercialResponseType { ACCEPTED, REJECTED };
// The XML type name for the commercial-response enumeration.
inline constexpr const char* Contracts_CommercialResponseTypeXmlName = "Contracts.CommercialResponseType";
// ACCEPTED is 0 and REJECTED is 1, matching their positions here.
inline constexpr std::array<const char*, 2> Contracts_CommercialResponseTypeTexts {"ACCEPTED", "REJECTED"};

// "Contracts.DirectionType" (data namespace).
enum class Contracts_DirectionType { INBOUND, OUTBOUND };
// The XML type name for the direction enumeration.
inline constexpr const char* Contracts_DirectionTypeXmlName = "Contracts.DirectionType";
// INBOUND is 0 and OUTBOUND is 1.
inline constexpr std::array<const char*, 2> Contracts_DirectionTypeTexts {"INBOUND", "OUTBOUND"};

// "Enums.PDFType" (enumeration namespace).
enum class Enums_PDFType { NORMAL, ATTACHMENT, DETAIL, PREPRINTED, LEGAL };
// The XML type name for the PDF-type enumeration.
inline constexpr const char* Enums_PDFTypeXmlName = "Enums.PDFType";
// Five texts for five enumerators; LEGAL is 4 and maps to the last entry.
inline constexpr std::array<const char*, 5> Enums_PDFTypeTexts {"NORMAL", "ATTACHMENT", "DETAIL", "PREPRINTED",
                                                                "LEGAL"};

// The XML text of an enumeration value.
template <typename Enum, size_t N> const char* XmlText(Enum Value, const std::array<const char*, N>& Texts)
{
    // at() throws std::out_of_range for a value past the array. For example, a value cast from 5
    // against these five texts throws instead of reading past the end.
    return Texts.at(size_t(Value));
}

// "ArrayOfEnums.PDFType" (enumeration namespace).
struct ArrayOfEnums_PDFType {
    // Element name of the array of PDF types.
    static constexpr const char* XmlName = "ArrayOfEnums.PDFType";
    // Setting even an empty vector marks the array as specified.
    Specified<std::vector<Enums_PDFType>> Items;
};

// "Contracts.ResponseType" (data namespace).
struct Contracts_ResponseType {
    // Every property starts unset with a value-initialised content: empty text or bytes, 0 for
    // GIBCode, and OK (enumerator 0) for Status.
    static constexpr const char* XmlName = "Contracts.ResponseType";
    Specified<QByteArray> ByteData;
    Specified<QString> CommercialResponse;
    Specified<QString> CommercialResponseEnvelopeUUID;
    Specified<QString> ETTN;
    Specified<QString> EnvelopeUUID;
    Specified<int> GIBCode;
    Specified<QString> GIBMessage;
    Specified<QString> ID;
    Specified<QString> Profile;
    Specified<QString> ReceiverAlias;
    Specified<QString> ReceiverVKN;
    Specified<QString> SenderAlias;
    Specified<QString> SenderVKN;
    Specified<Contracts_StatusType> Status;
};
using Contracts_ResponseType2 = Contracts_ResponseType;

// Abstract contract of the exchange service; an implementation must supply every operation below.
class IEasy {
public:
    static constexpr const char* Name = "IEasy";
    // Yields the service namespace followed by "/IEasy/%operationName%", where the operation's
    // name later replaces the placeholder, for example "/IEasy/SendInvoice".
    static QString SoapAction() { return SoapActionTemplate(QString::fromLatin1(Name)); }

    // A virtual destructor lets an implementation be destroyed through an IEasy pointer.
    virtual ~IEasy() = default;

    // Sender and receiver mailboxes are passed beside the taxpayer number and the document bytes.
    virtual Contracts_ResponseType SendInvoice(const QString& VKN, const QString& SenderAlias,
                                               const QString& ReceiverAlias, const QByteArray& ByteData)
        = 0;
    virtual Contracts_ResponseType SendEnvelope(const QString& VKN, const QByteArray& ByteData) = 0;
    virtual Contracts_ResponseType SendResponse(const QString& VKN, const QString& ETTN,
                                                Contracts_CommercialResponseType Response, const QString& Reason)
        = 0;
    virtual Contracts_ResponseType GetInvoice(const QString& VKN) = 0;
    virtual Contracts_ResponseType GetSingleInvoice(const QString& VKN) = 0;
    virtual Contracts_ResponseType GetSingleEnvelope(const QString& VKN) = 0;
    // Direction chooses whether ETTN is looked up among inbound or outbound documents.
    virtual Contracts_ResponseType GetStatus(const QString& VKN, Contracts_DirectionType Direction, const QString& ETTN)
        = 0;
    virtual Contracts_ResponseType GetEnvelope(const QString& VKN, Contracts_DirectionType Direction,
                                               const QString& ETTN)
        = 0;
    // The only operation returning a string list instead of a Contracts_ResponseType.
    virtual ArrayOfstring GetPostboxList(const QString& ReceiverVKN) = 0;
    // PDFType asks for one or more renderings at once, through the array's Items.
    virtual Contracts_ResponseType GetPdfInvoice(const QString& VKN, Contracts_DirectionType Direction,
                                                 const QString& ETTN, const ArrayOfEnums_PDFType& PDFType)
        = 0;
    virtual Contracts_ResponseType ReceiveDone(const QString& VKN, const QString& ETTN) = 0;
    virtual Contracts_ResponseType ReceiveEnvelopeDone(const QString& VKN, const QString& ETTN) = 0;
    virtual Contracts_ResponseType ReceiveInvoiceDone(const QString& VKN, const QString& ETTN) = 0;
    virtual Contracts_ResponseType AcceptInvoice(const QString& VKN, Contracts_DirectionType Direction,
                                                 const QString& ETTN, const QString& ResponseNote)
        = 0;
    virtual Contracts_ResponseType RejectInvoice(const QString& VKN, Contracts_DirectionType Direction,
                                                 const QString& ETTN, const QString& ResponseNote)
        = 0;
    virtual Contracts_ResponseType ApproveInvoice(const QString& VKN, Contracts_DirectionType Direction,
                                                  const QString& ETTN, const QString& ResponseNote)
        = 0;
    // The only operation with a date parameter.
    virtual Contracts_ResponseType DenyInvoice(const QString& VKN, Contracts_DirectionType Direction,
                                               const QString& ETTN, const QString& ResponseNote,
                                               const QDateTime& ReservedDate)
        = 0;
};

}  // namespace integrator
