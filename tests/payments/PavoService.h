#pragma once
// Stands in for the Pavo terminal's web service on 127.0.0.1: routes the requests by path,
// keeps a ledger of the sales it registered by order number (so that the check, cancel and
// abandon answer what the earlier requests did), refuses a sale whose items, price effects and
// payments do not add up, and can drop the connection after doing its work, answer with a
// status other than 200, send broken JSON, pad an answer with blanks or give the next sale a
// chosen status.

#include "platform/Currency.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;

class PavoService : public QObject {
    Q_OBJECT
public:
    // NoData: the answer goes without its "Data" member.
    enum class Fault { None, Drop, NotOk, BrokenJson, NoData };

    // A card the terminal reads for the next payment of a card mediator.
    struct Card {
        QString AcquirerId;
        QString AcquirerName;
        QString CardNo;
    };
    struct Sale {
        QString OrderNo;
        QString InvoiceNo;
        int StatusId = 0;
        QJsonArray Payments;
        bool Cancelled = false;
    };

    PavoService();
    ~PavoService() override;

    quint16 port() const;

    // The next request to Path is handled, then answered with the fault.
    void failNext(const QString& Path, Fault What) { m_faults[Path] = What; }
    // The next answer to Path is followed by that many blanks (still valid JSON, only larger).
    void padNext(const QString& Path, qsizetype Blanks) { m_padding[Path] = Blanks; }
    // The status the next registered sale gets (5 otherwise).
    void setNextSaleStatus(int StatusId) { m_nextStatus = StatusId; }
    // The next request to Path is refused with Message.
    void refuseNext(const QString& Path, const QString& Message) { m_refusals[Path] = Message; }
    void addCard(const Card& Read) { m_cards << Read; }
    // The whole answer of "/PerformEOD".
    void setEndOfDayAnswer(const QByteArray& Answer) { m_eod = Answer; }

    // The paths asked, in order, and the bodies sent to one path.
    const QStringList& paths() const { return m_paths; }
    int count(const QString& Path) const { return int(m_paths.count(Path)); }
    QList<QJsonObject> bodies(const QString& Path) const;
    const QMap<QString, Sale>& ledger() const { return m_ledger; }
    // What the sales not cancelled charged.
    Currency charged() const;

    // A handle as the terminal answers it, for answers a test writes itself.
    static QJsonObject Handle();
    // A successful end of day of serial "PAV0001" (03.03.2025 23:41:07): one acquirer, one card
    // kind with a sale of 12.345,60 TL, a return of 10,00 TL and ThirdSummary.
    static QByteArray EndOfDayAnswer(const char* ThirdSummary);

private:
    void onConnection();
    void onData(QTcpSocket* Socket);
    QJsonObject Route(const QString& Path, const QJsonObject& Body);
    QJsonObject CompleteSale(const QJsonObject& Sale);
    QJsonObject SaleData(const Sale& Registered) const;
    QJsonObject CancelSale(const QJsonObject& Request, int StatusId);
    Sale* Find(const QJsonObject& Request);

    std::unique_ptr<QTcpServer> m_server;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QMap<QString, Fault> m_faults;
    QMap<QString, QString> m_refusals;
    QMap<QString, qsizetype> m_padding;
    QList<Card> m_cards;
    QStringList m_paths;
    QList<QPair<QString, QJsonObject>> m_bodies;
    QMap<QString, Sale> m_ledger;
    QByteArray m_eod;
    QList<QByteArray> m_dropped;
    int m_nextStatus = 5;
    int m_invoiceCounter = 77;
};
