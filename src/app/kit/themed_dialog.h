#pragma once

#include <QDialog>
#include <QPointer>

namespace corvalen {

// Every dialog of the window: the theme's raised surface with truly rounded corners, centred
// on the window, titled for screen readers, closed by Escape with no result (unless it must
// not be), by a click outside when its policy says so, and giving the keyboard back to the
// window when it closes.
class ThemedDialog : public QDialog {
    Q_OBJECT
public:
    enum class ClickOutside { closes, staysOpen };
    enum class Escape { closes, ignored };

    static constexpr int kCornerRadius = 12;

    ThemedDialog(QWidget* parent, const QString& title, ClickOutside outside, Escape escape = Escape::closes);

    // Runs the dialog modally over its parent's window; the result code.
    int run();
    bool closesOnClickOutside() const { return m_outside == ClickOutside::closes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The dialog draws the surface itself; a dialog that covers the window draws its own.
    virtual bool drawsSurface() const { return true; }
    // Places the dialog before it shows: centred on the window.
    virtual void place();

private:
    ClickOutside m_outside;
    Escape m_escape;
};

} // namespace corvalen
