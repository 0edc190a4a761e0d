#pragma once

#include "overlay_dialog.h"
#include "shortcut_row.h"

#include <QRgb>
#include <QString>
#include <vector>

class QFrame;
class QPushButton;

namespace corvalen {

class PreferenceStore;
class SlidingPages;

// The first-run introduction: six pages with an indicator, "Skip" and "Next" /
// "Get Started". Skipping or finishing remembers that it was seen, so that it is
// shown once per user. Only those two buttons close it: not a click outside, not Escape.
class OnboardingDialog : public OverlayDialog {
    Q_OBJECT
public:
    struct Page {
        char16_t icon;
        QRgb accent;
        QString title;
        QString description;
    };

    // True while the introduction has been neither skipped nor finished.
    static bool shouldShow(PreferenceStore& prefs);
    // Modal; returns when the user skips or finishes.
    static void introduce(QWidget* parent, PreferenceStore& prefs, const QList<ShortcutRow>& shortcuts);
    static void markCompleted(PreferenceStore& prefs);

    // The six pages in order; the shortcut page names keys from the window's `shortcuts`.
    static std::vector<Page> pages(const QList<ShortcutRow>& shortcuts);

    OnboardingDialog(PreferenceStore& prefs, const QList<ShortcutRow>& shortcuts, QWidget* parent = nullptr);

    // The page the view has settled on.
    int currentPage() const { return m_currentPage; }
    // The page the view shows or is sliding to.
    int targetPage() const;

protected:
    void showEvent(QShowEvent* event) override;
    QWidget* firstFocus() const override;

private:
    void nextPage();
    void complete();
    void refresh();

    PreferenceStore& m_prefs;
    int m_currentPage = 0;
    SlidingPages* m_pages = nullptr;
    std::vector<QFrame*> m_indicator;
    QPushButton* m_skipButton = nullptr;
    QPushButton* m_mainButton = nullptr;
};

} // namespace corvalen
