/*
 * Hands window attributes to the Windows desktop window manager and refuses them on other systems,
 * where a dark title bar request therefore tries both numbers and returns false.
 */
#include "title_bar.h"

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, whose types it uses
#include <dwmapi.h>
#endif

namespace corvalen {

namespace {

class SystemWindowAttributes final : public WindowAttributes {
public:
    bool set([[maybe_unused]] quintptr window, [[maybe_unused]] quint32 attribute,
             [[maybe_unused]] quint32 value) override {
#ifdef Q_OS_WIN
        // The attribute is passed as a BOOL by address and size, so 1 and 7 both arrive as TRUE.
        const BOOL on = value != 0 ? TRUE : FALSE;
        return SUCCEEDED(
            DwmSetWindowAttribute(reinterpret_cast<HWND>(window), DWORD(attribute), &on, sizeof(on)));
#else
        return false;
#endif
    }
};

} // namespace

bool askForDarkTitleBar(WindowAttributes& attributes, quintptr window) {
    // Once 20 is taken, || stops and 19 is not sent.
    return attributes.set(window, kDarkTitleBarAttribute, 1) ||
           attributes.set(window, kDarkTitleBarAttributeBefore20H1, 1);
}

std::shared_ptr<WindowAttributes> systemWindowAttributes() {
    // The object holds no state, so separate instances behave alike.
    return std::make_shared<SystemWindowAttributes>();
}

} // namespace corvalen
