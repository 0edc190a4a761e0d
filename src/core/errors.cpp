#include "errors.h"

#include <new>

namespace corvalen {

QString currentErrorText() {
    try {
        throw;
    } catch (const CorvalenError& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("not enough memory");
    } catch (...) {
        return QStringLiteral("unexpected error");
    }
}

} // namespace corvalen
