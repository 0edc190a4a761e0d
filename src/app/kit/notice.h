#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QLabel;
class QTimer;

namespace corvalen {

// A transient notice at the bottom of its parent, shown for a few seconds.
// Announced to assistive technology as an alert.
class Notice : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;

    explicit Notice(QWidget* parent);
    void showMessage(const QString& text, int durationMs = kDurationMs);
    // The text on screen, or empty when no notice is shown.
    QString text() const;
    // A control the notice must never cover (a button the user may be about to press): when
    // it would, the notice sits just above it instead.
    void keepClearOf(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QLabel* m_label;
    QTimer* m_timer;
    QList<QPointer<QWidget>> m_keepClear;
};

} // namespace corvalen
