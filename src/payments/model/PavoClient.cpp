#include "payments/model/PavoClient.h"

#include "payments/model/PavoAnswer.h"
#include "payments/model/PavoGunSonu.h"
#include "payments/model/PavoSaleRequest.h"

#include "sales/model/receipt/untFis.h"

#include "core/net/untHttpClients.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/ValidText.h"

#include <QFile>

namespace {

const QSet<int> SalePayments {2, 10};
const QSet<int> CancelPayments {2, 12};
constexpr int StatusSuspended = 23;

QString ParseFailure(const std::exception& Error)
{
    return QStringLiteral("Hata : Json Parse Edilemedi. Hata : ") + QString::fromUtf8(Error.what());
}

void WriteRequestTrace(const QString& Body)
{
    QFile file(AppFile(QStringLiteral("PosRequest.Txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(Body.toUtf8());
}

// A sale or cancel answer whose status is outside the operation's success set is a failure.
template <typename R> void StatusTest(R& Response, const QSet<int>& Success)
{
    if (Response.HasError || !Response.Data || Success.contains(Response.Data->StatusId))
        return;
    Response.HasError = true;
    Response.Message = QStringLiteral("Hata : ") + TPavoVerEvozaZiza::GetStatusText(Response.Data->StatusId);
}

auto ReadSale(const QSet<int>& Payments)
{
    return [Payments](const TPavoAnswer& Answer, TCompleteSaleResponse& Response) {
        Answer.ReadCommon(Response);
        Response.Data = Answer.SaleData(Payments);
    };
}

bool IsCompleted(const TCompleteSaleResponse& Response)
{
    return !Response.HasError && Response.Data
        && TPavoVerEvozaZiza::CompleteSaleSuccess().contains(Response.Data->StatusId);
}

}  // namespace

TPavoVerEvozaZiza::TPavoVerEvozaZiza(const PavoTill& Till)
    : m_till(Till)
    , m_requests(Till)
{
}

QString TPavoVerEvozaZiza::GetStatusText(int StatusId)
{
    static const QStringList texts {
        "Satış askıya alındı",
        "Ödeme bakliyor",
        "Döküman oluşturuluyor",
        "Döküman bekleniyor",
        "Döküman oluşturuldu",
        "Tamamlandı",
        "Satıştan vazgeçildi",
        "Döküman oluştırulamadı",
        "İmzalanıyor",
        "İmzalama işlemi başarısız",
        "İptal edildi",
        "Ödemeler iptal ediliyor",
        "Ödemeler iptal edildi",
        "Ödeme iptali geerçekleştirilemedi",
        "Döküman iptal ediliyor",
        "Döküman iptlai gerçekleştirilemedi",
        "Döküman iptali bekleniyor",
        "İmzalandı",
        "ERP operasyonlarında",
        "Döküman onaylandı",
        "Döküman onaylanmadı",
        "Inspection bekleniyor",
        "Tamamlanmamış satış",
    };
    return StatusId >= 1 && StatusId <= texts.size() ? texts.at(StatusId - 1) : QStringLiteral("Bilinmiyor");
}

const QSet<int>& TPavoVerEvozaZiza::CompleteSaleSuccess()
{
    static const QSet<int> set {0, 3, 4, 5, 6, 9, 10, 18, 20};
    return set;
}

const QSet<int>& TPavoVerEvozaZiza::GetSaleResultSuccess()
{
    static const QSet<int> set {0, 3, 4, 5, 6, 7, 9, 10, 18, 20};
    return set;
}

const QSet<int>& TPavoVerEvozaZiza::CancelSaleSuccess()
{
    static const QSet<int> set {0, 3, 4, 5, 6, 9, 10, 13, 18, 20};
    return set;
}

std::optional<QString> TPavoVerEvozaZiza::Post(const QString& Path, const QString& Body, TPavoResponse& Response) const
{
    const QString body = ValidUnicode(Body, "Pavo");
    WriteRequestTrace(body);
    QString error;
    QString answer;
    // The address field's default is a bare host; the terminal then speaks plain HTTP.
    const QString host
        = m_till.Url.contains(QLatin1String("://")) ? m_till.Url : QStringLiteral("http://") + m_till.Url;
    PostJson(host + u':' + m_till.PortNo + Path, body, QStringLiteral("POST"), error, answer);
    if (!error.isEmpty()) {
        Response.HasError = true;
        Response.Message = error;
        return std::nullopt;
    }
    Response.Answered = true;
    return answer;
}

template <typename R, typename Reader>
R TPavoVerEvozaZiza::Exchange(const QString& Path, const QString& Body, Reader Read) const
{
    R response;
    const std::optional<QString> answer = Post(Path, Body, response);
    if (!answer)
        return response;
    try {
        Read(TPavoAnswer(*answer), response);
    } catch (const std::exception& e) {
        response.Answered = false;
        response.HasError = true;
        response.Message = ParseFailure(e);
    }
    return response;
}

TPairingResponse TPavoVerEvozaZiza::Pairing() const
{
    return Exchange<TPairingResponse>("/Pairing", m_requests.TransactionHandleRequest(),
                                      [](const TPavoAnswer& Answer, TPairingResponse& Response) {
                                          Answer.ReadHasAbondon(Response);
                                          Answer.ReadCommon(Response);
                                      });
}

TCompleteSaleResponse TPavoVerEvozaZiza::CompleteSale(TFis& Fis) const
{
    if (!Fis.OrderNo().isEmpty()) {
        TCompleteSaleResponse check = Check(Fis);
        // The earlier order is finished (its answer was lost), still alive after a failed
        // cancel, or the terminal cannot be asked or its answer read: selling again could
        // charge the card twice.
        if (IsCompleted(check) || !check.Answered || (check.HasError && check.Data))
            return check;
        TimeService::Delay(PavoCheckWaitMs);
    }
    TCompleteSaleResponse response = SendSale(Fis);
    if (response.HasError || response.Data)
        return response;
    // Neither a refusal nor a sale: ask once what became of the order.
    TCompleteSaleResponse check = Check(Fis);
    if (IsCompleted(check))
        return check;
    response.HasError = true;
    response.Message
        = check.HasError ? check.Message : QStringLiteral("Hata : Pavo Cihazından Satış Bilgisi Alınamadı");
    return response;
}

TCompleteSaleResponse TPavoVerEvozaZiza::SendSale(TFis& Fis) const
{
    const TCompleteSaleRequest request(Fis, m_till);
    TCompleteSaleResponse response
        = Exchange<TCompleteSaleResponse>("/CompleteSale", request.JSONText(), ReadSale(SalePayments));
    StatusTest(response, CompleteSaleSuccess());
    return response;
}

TCompleteSaleResponse TPavoVerEvozaZiza::Check(const TFis& Fis) const
{
    TCompleteSaleResponse response = Exchange<TCompleteSaleResponse>(
        "/GetSaleResult", m_requests.GetSaleRequest(Fis.OrderNo()), ReadSale(SalePayments));
    if (response.HasError || !response.Data || GetSaleResultSuccess().contains(response.Data->StatusId))
        return response;
    TimeService::Delay(PavoCheckWaitMs);
    const TPavoResponse closed = response.Data->StatusId == StatusSuspended
        ? TPavoResponse(AbandonSuspendedSale(QString(), Fis.OrderNo()))
        : TPavoResponse(CancelSale(QString(), Fis.OrderNo()));
    if (closed.HasError) {
        response.HasError = true;
        response.Message = closed.Message;
    }
    return response;
}

TCancelSaleResponse TPavoVerEvozaZiza::CancelSale(const QString& InvoiceNo, const QString& OrderNo) const
{
    TCancelSaleResponse response
        = Exchange<TCancelSaleResponse>("/CancelSale", m_requests.CancelSaleRequest(InvoiceNo, OrderNo),
                                        [](const TPavoAnswer& Answer, TCancelSaleResponse& Response) {
                                            Answer.ReadCommon(Response);
                                            Response.Data = Answer.CancelData(CancelPayments);
                                        });
    StatusTest(response, CancelSaleSuccess());
    return response;
}

TCompleteSaleResponse TPavoVerEvozaZiza::AbandonSuspendedSale(const QString& InvoiceNo, const QString& OrderNo) const
{
    return Exchange<TCompleteSaleResponse>("/AbandonSuspendedSale", m_requests.AbandonRequest(InvoiceNo, OrderNo),
                                           ReadSale(SalePayments));
}

TPaymentMediatorResponse TPavoVerEvozaZiza::PaymentMediators() const
{
    return Exchange<TPaymentMediatorResponse>("/PaymentMediators", m_requests.TransactionHandleRequest(),
                                              [](const TPavoAnswer& Answer, TPaymentMediatorResponse& Response) {
                                                  Answer.ReadCommon(Response);
                                                  Response.Data = Answer.Mediators();
                                              });
}

TPerformResponse TPavoVerEvozaZiza::Perform() const
{
    TPerformResponse response;
    const std::optional<QString> answer = Post("/PerformEOD", m_requests.PerformRequest(), response);
    if (!answer)
        return response;
    try {
        const TPavoAnswer parsed(*answer);
        parsed.ReadHasAbondon(response);
        parsed.ReadCommon(response);
        if (response.HasAbondon || response.HasError)
            return response;
        response.Message = parsed.DataText("gunSonu");
        response.GunSonuId = StorePosGunSonu(ParsePosGunSonu(*answer));
    } catch (const std::exception& e) {
        response.Answered = false;
        response.HasError = true;
        response.Message = ParseFailure(e);
    }
    return response;
}

TPaymentResponse TPavoVerEvozaZiza::Payment(bool IsPrint, bool IsPuan, int TaksitSayisi, Currency Tutar) const
{
    return Exchange<TPaymentResponse>("/StartPayment", m_requests.PaymentRequest(TaksitSayisi, Tutar, IsPuan, IsPrint),
                                      [](const TPavoAnswer& Answer, TPaymentResponse& Response) {
                                          Answer.ReadCommon(Response);
                                          Response.Data = Answer.PaymentData();
                                      });
}

TPerformResponse TPavoVerEvozaZiza::Result(const QString& Path, const QString& Body, const QString& ResultMember) const
{
    return Exchange<TPerformResponse>(Path, Body,
                                      [ResultMember](const TPavoAnswer& Answer, TPerformResponse& Response) {
                                          Answer.ReadCommon(Response);
                                          Response.Message = Answer.DataText(ResultMember);
                                          Response.HasError = !Response.Message.contains(QStringLiteral("başarılı"));
                                      });
}

TPerformResponse TPavoVerEvozaZiza::CreateReport(const QString& ReportType) const
{
    return Result("/CreateReport", m_requests.ReportRequest(ReportType), QStringLiteral("reportResult"));
}

TPerformResponse TPavoVerEvozaZiza::Print(const QString& InvoiceNo) const
{
    return Result("/PrintOut", m_requests.PrintRequest(InvoiceNo), QStringLiteral("printOutResultMessage"));
}
