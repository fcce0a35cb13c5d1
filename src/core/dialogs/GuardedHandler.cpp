#include "core/dialogs/GuardedHandler.h"

#include "core/dialogs/untMessage.h"
#include "platform/db/Database.h"

#include <exception>

void RunGuarded(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
    }
}
