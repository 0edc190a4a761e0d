#pragma once

#include <QAbstractButton>
#include <QEasingCurve>
#include <QIcon>
#include <QString>
#include <QValidator>
#include <QWidget>
#include <vector>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QParallelAnimationGroup;
class QPushButton;
class QToolButton;

// Pieces the recipe dialogs share: the frame, the header, captioned rows, the name field,
// choice chips, a switch and a page view that slides between its pages.
namespace corvalen {

// Side of the recipe dialogs' content margin.
inline constexpr int kDialogMargin = 24;
// Width of the caption in front of a drop-down or number field.
inline constexpr int kCaptionWidth = 100;
// Longest name the name fields take as typed.
inline constexpr int kMaxNameLength = 27;

// The cross button that closes a dialog with no result.
QToolButton* makeCloseButton(QWidget* parent);
// Header row: the glyph in the accent colour, the title, and the close button at the right.
QHBoxLayout* makeDialogHeader(char16_t glyph, const QString& title, QToolButton* close, QWidget* parent);
// A caption 100 wide in grey, a gap, and `field`; the field's accessible name is the caption.
QHBoxLayout* makeCaptionedRow(const QString& caption, QWidget* field, QWidget* parent,
                              bool fieldFillsRow = true);
// A message under a field in the error colour; hidden while empty.
QLabel* makeFieldError(QWidget* parent);
void setFieldError(QLabel* label, const QString& message);
// "Cancel" (text button) and the filled accept button, at the bottom right.
QHBoxLayout* makeButtonRow(QPushButton* cancel, QPushButton* accept);
// A glyph icon for a button that greys out with it.
QIcon buttonIcon(char16_t glyph, QRgb color);
// The ease-in-out curve of page moves.
QEasingCurve easeInOut();

// Refuses characters the cooktop file cannot store (one byte per character), except those the
// starting name already holds, so that a name made elsewhere stays editable.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    explicit NameValidator(const QString& startingName, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    QString m_kept;
};

// A recipe name field: caption above, the line edit, and under it the validator's message on
// the left and the count of characters against 27 on the right. Takes at most 27 characters as
// typed; a longer starting name (a file holds 28) is kept whole and only shrinks.
class NameField : public QWidget {
    Q_OBJECT
public:
    NameField(const QString& caption, const QString& hint, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    // The starting name; sets the length limit and the characters it may keep.
    void setStartingText(const QString& text);
    void setError(const QString& message);
    QString error() const;
    QString counterText() const;

signals:
    void textChanged(const QString& text);

private:
    void updateCounter();

    QLineEdit* m_edit;
    QLabel* m_error;
    QLabel* m_counter;
};

// A choice chip: checkable, shown filled with the accent tint while chosen.
QPushButton* makeChip(const QString& text, QWidget* parent);

// An on/off switch painted as a track with a round knob.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Pages side by side of which one shows; moving to another slides both over 300 ms.
// Only code moves between pages: there is no dragging or scrolling.
class SlidingPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;

    explicit SlidingPages(QWidget* parent = nullptr);
    // Takes ownership of `page`; the first page added shows.
    int addPage(QWidget* page);
    int currentIndex() const { return m_current; }
    QWidget* currentPage() const;
    QWidget* page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    // Shows `index`; the new page is visible and focusable at once while it slides in.
    void setCurrentIndex(int index, bool animate = true);
    bool isAnimating() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void finishAnimation();

    std::vector<QWidget*> m_pages;
    int m_current = -1;
    int m_leaving = -1;
    QParallelAnimationGroup* m_animation;
};

} // namespace corvalen
