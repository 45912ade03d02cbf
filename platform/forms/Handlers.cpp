/*
 * Turns what a handler throws into an action: a HaltRequest finishes the form, and an error goes
 * to the message boxes.
 */
#include "forms/Handlers.h"

#include "forms/Conversions.h"
#include "forms/Form.h"
#include "forms/MessageBoxes.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>

namespace vorn::forms {

void halt(int code)
{
    // Not derived from std::exception, so a handler's own catch of that type lets it through.
    throw HaltRequest{code};
}

void postQuit(int code)
{
    // Queued, since an exit() before the loop starts would be lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void runGuarded(Form* form, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const HaltRequest& request) {
        form->finish(request.code);
    } catch (const ConversionError& error) {
        // Caught ahead of its base std::exception, so that the QString text is shown without a
        // detour through the local encoding.
        messageBoxes().error(error.text());
    } catch (const std::exception& error) {
        messageBoxes().error(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace vorn::forms
