#include "core/data/untNotifier.h"

#include "core/data/untIniSettings.h"

namespace {

TErrorNotifier& notifier()
{
    static TErrorNotifier installed;
    return installed;
}

}  // namespace

void SetErrorNotifier(TErrorNotifier Notifier) { notifier() = std::move(Notifier); }

void NotifyError(const QString& Text)
{
    if (notifier())
        notifier()(Text);
    else
        AppendProgramLog(Text);
}
