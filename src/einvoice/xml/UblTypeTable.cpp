// The root "Invoice" first, then every aggregate type of UBL-TR 2.1 that the invoice reaches.
#include "einvoice/xml/UblTypeTable.h"

namespace ubl {

// Each row is a type name, then the element names viewed as that type separated by commas, then
// the child specs separated by semicolons; BuildTypes trims the spaces around each. The root must
// stay first because InvoiceType takes front(). Every type named after "->" needs its own row, or
// the first ViewTypes call throws std::logic_error. Specs split across adjacent literals, such as
// "ValidityPeriod " "-> Period", are joined by the compiler before parsing. Rows may refer to
// types defined later or to themselves (InvoiceLine's SubInvoiceLine, Package's ContainedPackage),
// because pointers are resolved only after every row exists.
const UblTypeRow UblTypeRows[] = {
    {"Invoice", "Invoice",
     "ext:UBLExtensions; UBLVersionID; CustomizationID; ProfileID; ID; CopyIndicator; UUID; IssueDate; IssueTime; "
     "InvoiceTypeCode; Note[]; DocumentCurrencyCode; TaxCurrencyCode; PricingCurrencyCode; PaymentCurrencyCode; "
     "PaymentAlternativeCurrencyCode; AccountingCost; LineCountNumeric; InvoicePeriod -> Period; OrderReference -> "
     "OrderReference; BillingReference[] -> BillingReference; DespatchDocumentReference[] -> DocumentReference; "
     "ReceiptDocumentReference[] -> DocumentReference; OriginatorDocumentReference[] -> DocumentReference; "
     "ContractDocumentReference[] -> DocumentReference; AdditionalDocumentReference[] -> DocumentReference; "
     "Signature[] -> Signature; AccountingSupplierParty -> SupplierParty; AccountingCustomerParty -> CustomerParty; "
     "BuyerCustomerParty -> CustomerParty; SellerSupplierParty -> SupplierParty; TaxRepresentativeParty -> Party; "
     "Delivery[] -> Delivery; PaymentMeans[] -> PaymentMeans; PaymentTerms -> PaymentTerms; AllowanceCharge[] -> "
     "AllowanceCharge; TaxExchangeRate -> ExchangeRate; PricingExchangeRate -> ExchangeRate; PaymentExchangeRate -> "
     "ExchangeRate; PaymentAlternativeExchangeRate -> ExchangeRate; TaxTotal[] -> TaxTotal; WithholdingTaxTotal[] -> "
     "TaxTotal; LegalMonetaryTotal -> MonetaryTotal; InvoiceLine[] -> InvoiceLine"},
    {"Period",
     "EstimatedDeliveryPeriod, EstimatedDespatchPeriod, InvoicePeriod, SettlementPeriod, TransitPeriod, "
     "UsabilityPeriod, ValidityPeriod",
     "StartDate; StartTime; EndDate; EndTime; DurationMeasure; Description"},
    {"OrderReference", "OrderReference",
     "ID; SalesOrderID; IssueDate; OrderTypeCode; DocumentReference -> DocumentReference"},
    {"DocumentReference",
     "AdditionalDocumentReference, ContractDocumentReference, CreditNoteDocumentReference, DebitNoteDocumentReference, "
     "DespatchDocumentReference, DocumentReference, IdentityDocumentReference, InvoiceDocumentReference, "
     "OriginatorDocumentReference, ReceiptDocumentReference, RegistryCertificateDocumentReference, "
     "ReminderDocumentReference, SelfBilledCreditNoteDocumentReference, SelfBilledInvoiceDocumentReference, "
     "ShipmentDocumentReference",
     "ID; IssueDate; DocumentTypeCode; DocumentType; DocumentDescription[]; Attachment -> Attachment; ValidityPeriod "
     "-> Period; IssuerParty -> Party"},
    {"Attachment", "Attachment, DigitalSignatureAttachment",
     "EmbeddedDocumentBinaryObject; ExternalReference -> ExternalReference"},
    {"ExternalReference", "ExternalReference", "URI"},
    {"BillingReference", "BillingReference",
     "InvoiceDocumentReference -> DocumentReference; SelfBilledInvoiceDocumentReference -> DocumentReference; "
     "CreditNoteDocumentReference -> DocumentReference; SelfBilledCreditNoteDocumentReference -> DocumentReference; "
     "DebitNoteDocumentReference -> DocumentReference; ReminderDocumentReference -> DocumentReference; "
     "AdditionalDocumentReference -> DocumentReference; BillingReferenceLine[] -> BillingReferenceLine"},
    {"BillingReferenceLine", "BillingReferenceLine", "ID; Amount; AllowanceCharge[] -> AllowanceCharge"},
    {"Signature", "Signature", "ID; SignatoryParty -> Party; DigitalSignatureAttachment -> Attachment"},
    {"SupplierParty", "AccountingSupplierParty, SellerSupplierParty", "Party -> Party"},
    {"CustomerParty", "AccountingCustomerParty, BuyerCustomerParty", "Party -> Party"},
    {"Party",
     "AgentParty, CarrierParty, DeliveryParty, DespatchParty, HeadOfficeParty, IssuerParty, OwnerParty, Party, "
     "PickupParty, SignatoryParty, TaxRepresentativeParty",
     "WebsiteURI; EndpointID; IndustryClassificationCode; PartyIdentification[] -> PartyIdentification; PartyName -> "
     "PartyName; PostalAddress -> Address; PhysicalLocation -> Location; PartyTaxScheme -> PartyTaxScheme; "
     "PartyLegalEntity[] -> PartyLegalEntity; Contact -> Contact; Person -> Person; AgentParty -> Party"},
    {"PartyIdentification", "PartyIdentification", "ID"},
    {"PartyName", "PartyName", "Name"},
    {"Address",
     "Address, DeliveryAddress, DespatchAddress, JurisdictionRegionAddress, OriginAddress, PostalAddress, "
     "ReturnAddress",
     "ID; Postbox; Room; StreetName; BlockName; BuildingName; BuildingNumber; CitySubdivisionName; CityName; "
     "PostalZone; Region; District; Country -> Country"},
    {"Country", "Country", "IdentificationCode; Name"},
    {"Location",
     "AlternativeDeliveryLocation, FirstArrivalPortLocation, LastExitPortLocation, PhysicalLocation, PickupLocation, "
     "RegistryPortLocation",
     "ID; Address -> Address"},
    {"PartyTaxScheme", "PartyTaxScheme", "RegistrationName; CompanyID; TaxScheme -> TaxScheme"},
    {"TaxScheme", "TaxScheme", "ID; Name; TaxTypeCode"},
    {"PartyLegalEntity", "PartyLegalEntity",
     "RegistrationName; CompanyID; RegistrationDate; SoleProprietorshipIndicator; CorporateStockAmount; "
     "FullyPaidSharesIndicator; CorporateRegistrationScheme -> CorporateRegistrationScheme; HeadOfficeParty -> Party"},
    {"CorporateRegistrationScheme", "CorporateRegistrationScheme",
     "ID; Name; CorporateRegistrationTypeCode; JurisdictionRegionAddress[] -> Address"},
    {"Contact", "Contact", "Telephone; Telefax; ElectronicMail; Note; OtherCommunication[] -> Communication"},
    {"Communication", "OtherCommunication", "ChannelCode; Channel; Value"},
    {"Person", "DriverPerson, Person",
     "FirstName; FamilyName; Title; MiddleName; NameSuffix; NationalityID; FinancialAccount -> FinancialAccount; "
     "IdentityDocumentReference -> DocumentReference"},
    {"FinancialAccount", "FinancialAccount, PayeeFinancialAccount, PayerFinancialAccount",
     "ID; CurrencyCode; PaymentNote; FinancialInstitutionBranch -> Branch"},
    {"Branch", "FinancialInstitutionBranch", "Name; FinancialInstitution -> FinancialInstitution"},
    {"FinancialInstitution", "FinancialInstitution", "Name"},
    {"InvoiceLine", "InvoiceLine, SubInvoiceLine",
     "ID; Note[]; InvoicedQuantity; LineExtensionAmount; OrderLineReference[] -> OrderLineReference; "
     "DespatchLineReference[] -> LineReference; ReceiptLineReference[] -> LineReference; Delivery[] -> Delivery; "
     "AllowanceCharge[] -> AllowanceCharge; TaxTotal -> TaxTotal; WithholdingTaxTotal[] -> TaxTotal; Item -> Item; "
     "Price -> Price; SubInvoiceLine[] -> InvoiceLine"},
    {"OrderLineReference", "OrderLineReference",
     "LineID; SalesOrderLineID; UUID; LineStatusCode; OrderReference -> OrderReference"},
    {"LineReference", "DespatchLineReference, ReceiptLineReference",
     "LineID; LineStatusCode; DocumentReference -> DocumentReference"},
    {"Item", "Item",
     "Description; Name; Keyword; BrandName; ModelName; BuyersItemIdentification -> ItemIdentification; "
     "SellersItemIdentification -> ItemIdentification; ManufacturersItemIdentification -> ItemIdentification; "
     "AdditionalItemIdentification[] -> ItemIdentification; CommodityClassification[] -> CommodityClassification; "
     "ItemInstance[] -> ItemInstance"},
    {"ItemIdentification",
     "AdditionalItemIdentification, BuyersItemIdentification, ManufacturersItemIdentification, "
     "SellersItemIdentification",
     "ID"},
    {"CommodityClassification", "CommodityClassification", "ItemClassificationCode"},
    {"ItemInstance", "ItemInstance",
     "ProductTraceID; ManufactureDate; ManufactureTime; BestBeforeDate; RegistrationID; SerialID; "
     "AdditionalItemProperty[] -> ItemProperty; LotIdentification -> LotIdentification"},
    {"ItemProperty", "AdditionalItemProperty",
     "ID; Name; NameCode; TestMethod; Value; ValueQuantity; ValueQualifier[]; ImportanceCode; ListValue[]; "
     "UsabilityPeriod -> Period; ItemPropertyGroup[] -> ItemPropertyGroup; RangeDimension -> Dimension; "
     "ItemPropertyRange -> ItemPropertyRange"},
    {"ItemPropertyGroup", "ItemPropertyGroup", "ID; Name; ImportanceCode"},
    {"ItemPropertyRange", "ItemPropertyRange", "MinimumValue; MaximumValue"},
    {"LotIdentification", "LotIdentification", "LotNumberID; ExpiryDate; AdditionalItemProperty[] -> ItemProperty"},
    {"TaxTotal", "TaxTotal, WithholdingTaxTotal", "TaxAmount; TaxSubtotal[] -> TaxSubtotal"},
    {"TaxSubtotal", "TaxSubtotal",
     "TaxableAmount; TaxAmount; CalculationSequenceNumeric; TransactionCurrencyTaxAmount; Percent; BaseUnitMeasure; "
     "PerUnitAmount; TaxCategory -> TaxCategory"},
    {"TaxCategory", "TaxCategory", "Name; TaxExemptionReasonCode; TaxExemptionReason; TaxScheme -> TaxScheme"},
    {"Price", "Price", "PriceAmount"},
    {"AllowanceCharge", "AllowanceCharge, FreightAllowanceCharge",
     "ChargeIndicator; AllowanceChargeReason; MultiplierFactorNumeric; SequenceNumeric; Amount; BaseAmount; "
     "PerUnitAmount"},
    {"PaymentMeans", "PaymentMeans",
     "PaymentMeansCode; PaymentDueDate; PaymentChannelCode; InstructionNote; PayerFinancialAccount -> "
     "FinancialAccount; PayeeFinancialAccount -> FinancialAccount"},
    {"PaymentTerms", "PaymentTerms",
     "Note; PenaltySurchargePercent; Amount; PenaltyAmount; PaymentDueDate; SettlementPeriod -> Period"},
    {"ExchangeRate", "PaymentAlternativeExchangeRate, PaymentExchangeRate, PricingExchangeRate, TaxExchangeRate",
     "SourceCurrencyCode; TargetCurrencyCode; CalculationRate; Date"},
    {"MonetaryTotal", "LegalMonetaryTotal",
     "LineExtensionAmount; TaxExclusiveAmount; TaxInclusiveAmount; AllowanceTotalAmount; ChargeTotalAmount; "
     "PayableRoundingAmount; PayableAmount"},
    {"Delivery", "Delivery",
     "ID; Quantity; ActualDeliveryDate; ActualDeliveryTime; LatestDeliveryDate; LatestDeliveryTime; TrackingID; "
     "DeliveryAddress -> Address; AlternativeDeliveryLocation -> Location; EstimatedDeliveryPeriod -> Period; "
     "CarrierParty -> Party; DeliveryParty -> Party; Despatch -> Despatch; DeliveryTerms[] -> DeliveryTerms; Shipment "
     "-> Shipment"},
    {"Despatch", "Despatch",
     "ID; ActualDespatchDate; ActualDespatchTime; Instructions; DespatchAddress -> Address; DespatchParty -> Party; "
     "Contact -> Contact; EstimatedDespatchPeriod -> Period"},
    {"DeliveryTerms", "DeliveryTerms", "ID; SpecialTerms; Amount"},
    {"Shipment", "Shipment",
     "ID; HandlingCode; HandlingInstructions; GrossWeightMeasure; NetWeightMeasure; GrossVolumeMeasure; "
     "NetVolumeMeasure; TotalGoodsItemQuantity; TotalTransportHandlingUnitQuantity; InsuranceValueAmount; "
     "DeclaredCustomsValueAmount; DeclaredForCarriageValueAmount; DeclaredStatisticsValueAmount; "
     "FreeOnBoardValueAmount; SpecialInstructions[]; Consignment[] -> Consignment; GoodsItem[] -> GoodsItem; "
     "ShipmentStage[] -> ShipmentStage; Delivery -> Delivery; TransportHandlingUnit[] -> TransportHandlingUnit; "
     "ReturnAddress -> Address; FirstArrivalPortLocation -> Location; LastExitPortLocation -> Location"},
    {"Consignment", "Consignment", "ID; TotalInvoiceAmount"},
    {"GoodsItem", "ContainedGoodsItem, GoodsItem",
     "ID; SequenceNumberID; Description[]; HazardousRiskIndicator; DeclaredCustomsValueAmount; "
     "DeclaredForCarriageValueAmount; DeclaredStatisticsValueAmount; FreeOnBoardValueAmount; InsuranceValueAmount; "
     "ValueAmount; GrossWeightMeasure; NetWeightMeasure; NetNetWeightMeasure; ChargeableWeightMeasure; "
     "GrossVolumeMeasure; NetVolumeMeasure; Quantity; PreferenceCriterionCode; RequiredCustomsID; CustomsStatusCode; "
     "CustomsTariffQuantity; CustomsImportClassifiedIndicator; ChargeableQuantity; ReturnableQuantity; TraceID; Item[] "
     "-> Item; GoodsItemContainer[] -> GoodsItemContainer; FreightAllowanceCharge[] -> AllowanceCharge; InvoiceLine[] "
     "-> InvoiceLine; Temperature[] -> Temperature; ContainedGoodsItem[] -> GoodsItem; OriginAddress -> Address; "
     "Delivery -> Delivery; Pickup -> Pickup; Despatch -> Despatch; MeasurementDimension[] -> Dimension; "
     "ContainingPackage[] -> Package; ShipmentDocumentReference -> DocumentReference; MinimumTemperature -> "
     "Temperature; MaximumTemperature -> Temperature"},
    {"GoodsItemContainer", "GoodsItemContainer", "ID; Quantity; TransportEquipment[] -> TransportEquipment"},
    {"TransportEquipment", "TransportEquipment", "ID; TransportEquipmentTypeCode; Description"},
    {"Temperature", "MaximumTemperature, MinimumTemperature, Temperature", "AttributeID; Measure; Description[]"},
    {"Dimension",
     "FloorSpaceMeasurementDimension, MeasurementDimension, PalletSpaceMeasurementDimension, RangeDimension",
     "AttributeID; Measure; Description[]; MinimumMeasure; MaximumMeasure"},
    {"Pickup", "Pickup",
     "ID; ActualPickupDate; ActualPickupTime; EarliestPickupDate; EarliestPickupTime; LatestPickupDate; "
     "LatestPickupTime; PickupLocation -> Location; PickupParty -> Party"},
    {"Package", "ActualPackage, ContainedPackage, ContainingPackage",
     "ID; Quantity; ReturnableMaterialIndicator; PackageLevelCode; PackagingTypeCode; PackingMaterial[]; "
     "ContainedPackage[] -> Package; GoodsItem[] -> GoodsItem; MeasurementDimension[] -> Dimension"},
    {"ShipmentStage", "ShipmentStage",
     "ID; TransportModeCode; TransportMeansTypeCode; TransitDirectionCode; Instructions[]; TransitPeriod -> Period; "
     "TransportMeans -> TransportMeans; DriverPerson[] -> Person"},
    {"TransportMeans", "TransportMeans",
     "JourneyID; RegistrationNationalityID; RegistrationNationality[]; DirectionCode; TransportMeansTypeCode; "
     "TradeServiceCode; Stowage -> Stowage; AirTransport -> AirTransport; RoadTransport -> RoadTransport; "
     "RailTransport -> RailTransport; MaritimeTransport -> MaritimeTransport; OwnerParty -> Party; "
     "MeasurementDimension[] -> Dimension"},
    {"Stowage", "Stowage", "LocationID; Location[]; MeasurementDimension[] -> Dimension"},
    {"AirTransport", "AirTransport", "AircraftID"},
    {"RoadTransport", "RoadTransport", "LicensePlateID"},
    {"RailTransport", "RailTransport", "TrainID; RailCarID"},
    {"MaritimeTransport", "MaritimeTransport",
     "VesselID; VesselName; RadioCallSignID; ShipsRequirements[]; GrossTonnageMeasure; NetTonnageMeasure; "
     "RegistryCertificateDocumentReference -> DocumentReference; RegistryPortLocation -> Location"},
    {"TransportHandlingUnit", "TransportHandlingUnit",
     "ID; TransportHandlingUnitTypeCode; HandlingCode; HandlingInstructions; HazardousRiskIndicator; "
     "TotalGoodsItemQuantity; TotalPackageQuantity; DamageRemarks[]; TraceID; ActualPackage[] -> Package; "
     "TransportEquipment[] -> TransportEquipment; TransportMeans[] -> TransportMeans; HazardousGoodsTransit[] -> "
     "HazardousGoodsTransit; MeasurementDimension[] -> Dimension; MinimumTemperature -> Temperature; "
     "MaximumTemperature -> Temperature; FloorSpaceMeasurementDimension -> Dimension; PalletSpaceMeasurementDimension "
     "-> Dimension; ShipmentDocumentReference[] -> DocumentReference; CustomsDeclaration[] -> CustomsDeclaration"},
    {"HazardousGoodsTransit", "HazardousGoodsTransit",
     "TransportEmergencyCardCode; PackingCriteriaCode; HazardousRegulationCode; InhalationToxicityZoneCode; "
     "TransportAuthorizationCode; MaximumTemperature -> Temperature; MinimumTemperature -> Temperature"},
    {"CustomsDeclaration", "CustomsDeclaration", "ID; IssuerParty -> Party"},
};

// Computed here, where the array's full definition is visible; the header's extern declaration has
// no bound, so sizeof could not be taken there.
const size_t UblTypeRowCount = sizeof(UblTypeRows) / sizeof(UblTypeRows[0]);

}  // namespace ubl
