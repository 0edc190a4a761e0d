#pragma once

#include <QtGlobal>
#include <memory>

namespace corvalen {

// Window attributes that the window system keeps per window (on Windows: DwmSetWindowAttribute).
class WindowAttributes {
public:
    virtual ~WindowAttributes() = default;
    // True when the system took `value` for `attribute` of the native window `window`.
    virtual bool set(quintptr window, quint32 attribute, quint32 value) = 0;
};

// Windows 10 (20H1 on) and 11 draw the title bar dark on request; builds before 20H1 knew the
// same request under another number.
inline constexpr quint32 kDarkTitleBarAttribute = 20;
inline constexpr quint32 kDarkTitleBarAttributeBefore20H1 = 19;

// Asks for a dark title bar on `window`, under the older number when the current one is refused.
// True when either was taken.
bool askForDarkTitleBar(WindowAttributes& attributes, quintptr window);

// The system's own: DwmSetWindowAttribute on Windows; elsewhere the window manager draws the
// title bar as it likes and nothing is taken.
std::shared_ptr<WindowAttributes> systemWindowAttributes();

} // namespace corvalen
