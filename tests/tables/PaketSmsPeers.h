#pragma once
// The SMS provider ("/sms") and the SMS service ("/WebSmsService.asmx") on one local server, each
// answering its scripted texts in turn and recording every body; and the [SMS] settings that
// point the till at them.

#include "fixtures/LocalHttpServer.h"

#include "tables/model/WebSmsService.h"

#include "core/data/untIniSettings.h"

#include <QDomDocument>
#include <QMap>

#include <deque>
#include <map>

inline const QString PaketSmsNamespace = QStringLiteral("http://sms.example.test/");

// The last scripted answer is given again when the script runs out.
class PaketSmsPeers {
public:
    PaketSmsPeers()
    {
        server.setResponder([this](const RecordedRequest& r) -> std::optional<CannedAnswer> {
            if (r.path == "/sms")
                return CannedAnswer {200, Next(saglayici), false};
            if (r.path == WebSmsServicePath) {
                const QString islem = IslemAdi(r.body);
                if (servisGovdesi.contains(islem))
                    return CannedAnswer {200, servisGovdesi[islem], false};
                return CannedAnswer {200, Zarf(islem, QString::fromUtf8(Next(servis[islem]))), false};
            }
            return CannedAnswer {404, QByteArray(), false};
        });
    }

    static QString IslemAdi(const QByteArray& Body)
    {
        QDomDocument doc;
        doc.setContent(Body, true);
        const QDomElement body = doc.documentElement().firstChildElement();
        return body.firstChildElement().localName();
    }

    static QByteArray Zarf(const QString& Islem, const QString& Sonuc)
    {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                     "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><%1Response "
                                     "xmlns=\"%2\"><%1Result>%3</%1Result></%1Response></soap:Body></soap:Envelope>")
                          .arg(Islem, PaketSmsNamespace, Sonuc.toHtmlEscaped());
        return xml.toUtf8();
    }

    QList<RecordedRequest> Istekler(const QByteArray& Path, const QString& Islem = QString()) const
    {
        QList<RecordedRequest> list;
        for (const RecordedRequest& r : server.requests()) {
            if (r.path == Path && (Islem.isEmpty() || IslemAdi(r.body) == Islem))
                list << r;
        }
        return list;
    }

    LocalHttpServer server;
    std::deque<QByteArray> saglayici;
    std::map<QString, std::deque<QByteArray>> servis;
    // An operation's whole answer body as the service sends it, instead of a result in an envelope.
    QMap<QString, QByteArray> servisGovdesi;

private:
    static QByteArray Next(std::deque<QByteArray>& Script)
    {
        if (Script.empty())
            return QByteArray();
        const QByteArray next = Script.front();
        if (Script.size() > 1)
            Script.pop_front();
        return next;
    }
};

inline void PaketSmsAyarlari(const LocalHttpServer& Server)
{
    WriteIniValue("SMS", "SAGLAYICIADRESI", Server.url("/sms"));
    WriteIniValue("SMS", "SAGLAYICIKULLANICI", "4806617053-3391");
    WriteIniValue("SMS", "SAGLAYICISIFRE", "5306qk4091");
    WriteIniValue("SMS", "SERVISADRESI", Server.url(QString()));
    WriteIniValue("SMS", "SERVISNAMESPACE", PaketSmsNamespace);
    WriteIniValue("SMS", "SERVISSIFRE", "$#6390.,Qtr#$4162");
}
