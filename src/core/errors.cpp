/*
 * Sorts the exception being handled by rethrowing it, then picks its text by type.
 */
#include "errors.h"

#include <QCoreApplication>
#include <new>

namespace corvalen {

QString currentErrorText() {
    try {
        // With no exception being handled, this rethrow would call std::terminate.
        throw;
    } catch (const CorvalenError& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("Errors", "not enough memory");
    } catch (...) {
        return QCoreApplication::translate("Errors", "unexpected error");
    }
}

} // namespace corvalen
