#include "core/data/untNotifier.h"

#include "core/data/untIniSettings.h"

#include <utility>

namespace {

TErrorNotifier& notifier()
{
    static TErrorNotifier installed;
    return installed;
}

}  // namespace

void SetErrorNotifier(TErrorNotifier Notifier) { notifier() = std::move(Notifier); }

TScopedErrorNotifier::TScopedErrorNotifier(TErrorNotifier Notifier)
    : m_before(std::exchange(notifier(), std::move(Notifier)))
{
}

TScopedErrorNotifier::~TScopedErrorNotifier() { notifier() = std::move(m_before); }

void NotifyError(const QString& Text)
{
    if (notifier())
        notifier()(Text);
    else
        AppendProgramLog(Text);
}
