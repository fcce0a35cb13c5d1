#include "PavoService.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace {

// Goes through double, so an absent member reads as zero.
Currency Number(const QJsonValue& Value) { return Currency::fromDouble(Value.toDouble()); }

// Every answer carries the same transaction handle as the terminal's own would.
QJsonObject Answer(bool HasError, const QString& Message)
{
    return {{"HasError", HasError}, {"Message", Message}, {"TransactionHandle", PavoService::Handle()}};
}

// Items less their price effects and the receipt's must be what the payments bring; the gross
// and total prices must be the items' sum.
bool AddsUp(const QJsonObject& Sale)
{
    // With the sale-body receipt the items give 12 + 120 + 30 = 162 and the effects give 3 + 9 =
    // 12, so the payments must come to 150.
    Currency items;
    Currency effects;
    for (const QJsonValue value : Sale.value("AddedSaleItems").toArray()) {
        const QJsonObject item = value.toObject();
        // An item whose gross and total differ is refused outright.
        if (Number(item.value("GrossPriceAmount")) != Number(item.value("TotalPriceAmount")))
            return false;
        items += Number(item.value("TotalPriceAmount"));
        effects += Number(item.value("PriceEffect").toObject().value("Amount"));
    }
    // The receipt's own price effect counts with the items' effects.
    effects += Number(Sale.value("PriceEffect").toObject().value("Amount"));
    Currency payments;
    for (const QJsonValue value : Sale.value("PaymentInformations").toArray())
        payments += Number(value.toObject().value("Amount"));
    return Number(Sale.value("GrossPrice")) == items && Number(Sale.value("TotalPrice")) == items
        && items - effects == payments;
}

}  // namespace

PavoService::PavoService()
    : m_server(std::make_unique<QTcpServer>())
{
    // Port 0 lets the system choose a free port; a failure to listen ends the test with an
    // exception.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("Pavo stand-in could not listen on 127.0.0.1");
    // Sockets are taken from the queue in onConnection.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &PavoService::onConnection);
}

PavoService::~PavoService() = default;

quint16 PavoService::port() const { return m_server->serverPort(); }

QJsonObject PavoService::Handle()
{
    // Fixed values: the tests check that the client sends back this serial and fingerprint.
    return {{"SerialNumber", "PAV0001"},
            {"Fingerprint", "zent"},
            {"TransactionSequence", 7},
            {"TransactionDate", "2025-03-03T14:05:09.1234567+03:00"}};
}

QList<QJsonObject> PavoService::bodies(const QString& Path) const
{
    QList<QJsonObject> list;
    // Bodies come back in the order the requests arrived.
    for (const auto& [path, body] : m_bodies) {
        if (path == Path)
            list << body;
    }
    return list;
}

Currency PavoService::charged() const
{
    Currency sum;
    for (const Sale& sale : m_ledger) {
        // Cancelled sales charge nothing, so a sale cancelled before a new one is not counted
        // twice.
        if (sale.Cancelled)
            continue;
        for (const QJsonValue payment : sale.Payments)
            sum += Number(payment.toObject().value("PaymentAmount"));
    }
    return sum;
}

void PavoService::onConnection()
{
    // Takes every connection waiting, not just one per signal.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // Parented to the service, so a socket still open goes with the service.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes with the socket, so a later socket at the same address starts empty.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void PavoService::onData(QTcpSocket* Socket)
{
    // Bytes pile up per socket until a whole request is in, as it may come in several reads.
    QByteArray& buffer = m_buffers[Socket];
    buffer += Socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // The path is the second word of the request line, e.g. "/CompleteSale" from "POST
    // /CompleteSale HTTP/1.1".
    const QString path = QString::fromLatin1(lines.value(0).trimmed().split(' ').value(1));
    qsizetype length = 0;
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // Waits until the whole body is in; without Content-Length the body is taken as empty.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    const QByteArray bodyText = buffer.mid(headerEnd + 4, length);
    // Each connection carries one request, as every answer closes it.
    buffer.clear();
    // The transport sends a request again when its connection closed without an answer: the
    // answer stays lost for that request, as it would when the terminal's reply went astray.
    if (m_dropped.contains(bodyText)) {
        // A dropped request sent again is cut off again and is not recorded, so counts and the
        // ledger see it once.
        Socket->abort();
        return;
    }
    const QJsonObject body = QJsonDocument::fromJson(bodyText).object();
    // Recorded before routing, so a request that faults still shows in paths and bodies.
    m_paths << path;
    m_bodies << qMakePair(path, body);
    // Routing comes before the fault, so a dropped CompleteSale still registers its sale.
    QJsonObject answer = Route(path, body);
    // take gives Fault::None for a path with no fault and removes the fault once used.
    const Fault fault = m_faults.take(path);
    if (fault == Fault::NoData)
        answer.remove("Data");
    if (fault == Fault::Drop) {
        m_dropped << bodyText;
        Socket->abort();
        return;
    }
    QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    // Chopping the final brace leaves JSON that does not parse.
    if (fault == Fault::BrokenJson)
        text.chop(1);
    // A path with no padding takes 0 blanks.
    text += QByteArray(m_padding.take(path), ' ');
    const QByteArray status = fault == Fault::NotOk ? "500 Internal Server Error" : "200 OK";
    Socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
    Socket->disconnectFromHost();
}

QJsonObject PavoService::Route(const QString& Path, const QJsonObject& Body)
{
    // A refusal is checked before any path, so a refused CompleteSale registers nothing.
    if (m_refusals.contains(Path))
        return Answer(true, m_refusals.take(Path));
    if (Path == "/CompleteSale")
        return CompleteSale(Body.value("Sale").toObject());
    if (Path == "/GetSaleResult") {
        const Sale* sale = Find(Body.value("Sale").toObject());
        // An unknown sale gives an error message and a null Data.
        QJsonObject answer = Answer(false, sale ? "" : "Satış bulunamadı");
        answer.insert("Data", sale ? QJsonValue(SaleData(*sale)) : QJsonValue());
        return answer;
    }
    // A cancel leaves the sale with status 13, an abandon with status 7.
    if (Path == "/CancelSale")
        return CancelSale(Body.value("Sale").toObject(), 13);
    if (Path == "/AbandonSuspendedSale")
        return CancelSale(Body.value("Sale").toObject(), 7);
    if (Path == "/PaymentMediators") {
        QJsonObject answer = Answer(false, "");
        // Cash is listed too, as 1 Nakit, with 2 and 5 as the card mediators.
        const QJsonArray mediators {QJsonObject {{"Id", 1}, {"Name", "Nakit"}},
                                    QJsonObject {{"Id", 2}, {"Name", "Kredi Kartı"}},
                                    QJsonObject {{"Id", 5}, {"Name", "Yemek Kartı"}}};
        answer.insert("Data", QJsonObject {{"PaymentMediators", mediators}});
        return answer;
    }
    if (Path == "/StartPayment") {
        const QJsonObject payment = Body.value("Payment").toObject();
        QJsonObject answer = Answer(false, "");
        answer.insert("Data",
                      QJsonObject {{"acquirerId", "62"},
                                   {"amount", payment.value("Amount")},
                                   {"cardNo", "4543********1234"},
                                   {"installmentCount", payment.value("installmentCount")},
                                   {"isSuccessful", true},
                                   {"status", 1},
                                   {"statusText", "Onaylandı"}});
        return answer;
    }
    if (Path == "/CreateReport" || Path == "/PrintOut") {
        QJsonObject answer = Answer(false, "");
        answer.insert(
            "Data",
            QJsonObject {{"reportResult", "Rapor alma başarılı"}, {"printOutResultMessage", "Belge bulunamadı"}});
        return answer;
    }
    // Without an end-of-day answer set, PerformEOD gets the plain answer below.
    if (Path == "/PerformEOD" && !m_eod.isEmpty())
        return QJsonDocument::fromJson(m_eod).object();
    // Every other path, such as "/Pairing", gets a plain success.
    return Answer(false, "");
}

PavoService::Sale* PavoService::Find(const QJsonObject& Request)
{
    const QString invoice = Request.value("InvoiceNo").toString();
    for (Sale& sale : m_ledger) {
        // A non-empty InvoiceNo decides; only when it is empty is the sale matched by OrderNo.
        if (invoice.isEmpty() ? sale.OrderNo == Request.value("OrderNo").toString() : sale.InvoiceNo == invoice)
            return &sale;
    }
    return nullptr;
}

QJsonObject PavoService::CompleteSale(const QJsonObject& Request)
{
    // A sale that does not add up is refused and registers nothing.
    if (!AddsUp(Request))
        return Answer(true, "Tutarlar tutmuyor");
    Sale sale;
    sale.OrderNo = Request.value("OrderNo").toString();
    // The counter starts at 77, so the first invoice is "GIB2025000000077", the next one
    // "GIB2025000000078".
    sale.InvoiceNo = QStringLiteral("GIB2025%1").arg(m_invoiceCounter++, 9, 10, QLatin1Char('0'));
    sale.StatusId = m_nextStatus;
    // A chosen status holds for one sale only; the ones after it get 5.
    m_nextStatus = 5;
    for (const QJsonValue value : Request.value("PaymentInformations").toArray()) {
        const QJsonObject info = value.toObject();
        const int mediator = info.value("Mediator").toInt();
        QJsonObject payment {{"StatusId", 2},
                             {"PaymentMediatorId", mediator},
                             {"PaymentAmount", info.value("Amount")},
                             {"MerchantId", 1234}};
        // Only a card mediator, above 1, takes a card, in the order the cards were added; once
        // they run out, card payments go without OnlinePayment.
        if (mediator > 1 && !m_cards.isEmpty()) {
            const Card card = m_cards.takeFirst();
            payment.insert("OnlinePayment",
                           QJsonObject {{"AcquirerId", card.AcquirerId},
                                        {"AcquirerName", card.AcquirerName},
                                        {"CardNo", card.CardNo},
                                        {"BatchNo", "12"},
                                        {"TransactionNo", "345"},
                                        {"AuthorizationCode", "A1B2"},
                                        {"AcquirerTransaction", "R99"},
                                        {"AdditionalData", "{\"Id\":3,\"Brand\":\"Visa\"}"}});
        }
        sale.Payments << payment;
    }
    // A second sale with the same order number replaces the first in the ledger.
    m_ledger.insert(sale.OrderNo, sale);
    QJsonObject answer = Answer(false, "");
    answer.insert("Data", SaleData(sale));
    return answer;
}

QJsonObject PavoService::SaleData(const Sale& Registered) const
{
    const QJsonObject document {{"InvoiceNo", Registered.InvoiceNo},
                                {"DocumentNo", Registered.OrderNo},
                                {"Type", QJsonObject {{"Name", "E-Arşiv"}, {"Id", 2}}}};
    // SaleNumber is "S-" and the order number, while the document carries the invoice number.
    return {{"SaleNumber", "S-" + Registered.OrderNo},
            {"StatusId", Registered.StatusId},
            {"TerminalId", 42},
            {"FinancialDocuments", QJsonArray {document}},
            {"AddedPayments", Registered.Payments}};
}

QJsonObject PavoService::CancelSale(const QJsonObject& Request, int StatusId)
{
    Sale* sale = Find(Request);
    if (!sale)
        return Answer(true, "Satış bulunamadı");
    sale->Cancelled = true;
    sale->StatusId = StatusId;
    // The cancel's answer shows the payments with status 12; the ledger keeps them as they were.
    QJsonArray payments;
    for (const QJsonValue value : sale->Payments) {
        QJsonObject payment = value.toObject();
        payment.insert("StatusId", 12);
        payments << payment;
    }
    QJsonObject answer = Answer(false, "");
    // SaleNumber here is the invoice number, not the "S-" form of SaleData.
    answer.insert("Data",
                  QJsonObject {{"SaleNumber", sale->InvoiceNo},
                               {"StatusId", StatusId},
                               {"TerminalId", 42},
                               {"OrderNo", sale->OrderNo},
                               {"AddedPayments", payments}});
    return answer;
}

QByteArray PavoService::EndOfDayAnswer(const char* ThirdSummary)
{
    // ThirdSummary is spliced in as the third entry of the summaries, so it has to be JSON text;
    // the sale line reads "12.345,60 TL" and the return line reads "+10,00 TL".
    return QByteArray(R"({"HasError":false,"Message":"","ErrorCode":"",
        "TransactionHandle":{"SerialNumber":"PAV0001","Fingerprint":"zent","TransactionSequence":9,
                             "TransactionDate":"2025-03-03T23:41:07"},
        "Data":{"gunSonu":"Gün sonu alındı","eodData":{"serialNo":"PAV0001","batchNo":"0042",
          "dateTime":"03.03.2025 23:41:07","acquirers":[{"acquirerName":"AKBANK","acquirerMerchantId":"111",
          "acquirerTerminalId":"T1","cardTransactions":[{"title":"KREDİ","summaries":[
            {"operationName":"SATIŞ","transactionCount":"4","totalAmount":"12.345,60 TL"},
            {"operationName":"İADE","transactionCount":"1","totalAmount":"+10,00 TL"},)")
        + ThirdSummary + "]}]}]}}}";
}
