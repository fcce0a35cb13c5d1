// The integrator's SOAP declarations: the actions the runtime would send, the "specified" flag
// that keeps unset properties out of a request, and the enumerations' XML texts.
#include "einvoice/model/EInvoiceEasy.h"
#include "einvoice/model/TaxPayerQuery.h"

#include <gtest/gtest.h>

using namespace integrator;

TEST(IntegratorSoap, ActionsFollowTheServiceNamespaceAndInterface)
{
    // Each interface's action is the service namespace, then the interface name, then the literal
    // placeholder %operationName%, which is left unfilled in the expected text.
    EXPECT_EQ(ITaxPayerQuery::SoapAction(),
              "http://integrator.example/services/einvoice/ITaxPayerQuery/%operationName%");
    EXPECT_EQ(IEasy::SoapAction(), "http://integrator.example/services/einvoice/IEasy/%operationName%");
    EXPECT_TRUE(ServiceNamespace.endsWith("/services/einvoice"));
    EXPECT_TRUE(DataNamespace.endsWith("/data/einvoice"));
    EXPECT_TRUE(EnumsNamespace.endsWith("/core/enums"));
}

TEST(IntegratorSoap, APropertyIsSpecifiedOnlyOnceSet)
{
    User user;
    // A freshly made User has no property specified. Setting IsActive to false still marks it
    // specified, so an explicit false is told apart from an unset value.
    EXPECT_FALSE(user.IsActive.specified());
    user.IsActive.set(false);
    EXPECT_TRUE(user.IsActive.specified());
    EXPECT_FALSE(user.IsActive.value());
    EXPECT_FALSE(user.Title.specified());
}

TEST(IntegratorSoap, EnumerationsGiveTheirXmlTexts)
{
    // The C++ name ERROR_ has a trailing underscore, but its XML text is plain "ERROR". The other
    // texts match their enumerator names letter for letter.
    EXPECT_STREQ(XmlText(Contracts_StatusType::ERROR_, Contracts_StatusTypeTexts), "ERROR");
    EXPECT_STREQ(XmlText(Contracts_StatusType::PROCCESSING, Contracts_StatusTypeTexts), "PROCCESSING");
    EXPECT_STREQ(XmlText(Contracts_DirectionType::OUTBOUND, Contracts_DirectionTypeTexts), "OUTBOUND");
    EXPECT_STREQ(XmlText(Enums_PDFType::LEGAL, Enums_PDFTypeTexts), "LEGAL");
    EXPECT_STREQ(XmlText(Contracts_CommercialResponseType::REJECTED, Contracts_CommercialResponseTypeTexts),
                 "REJECTED");
}
