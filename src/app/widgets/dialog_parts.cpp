/*
 * Builds the shared parts that dialogs are put together from: header, captioned rows, error
 * labels, button row, chips, a name field, an on/off switch and a stack of sliding pages. The
 * helper functions set up looks and accessibility only; clicks are left for the caller to connect,
 * and the rows come back without a parent, to be placed in the caller's layout. In the name field,
 * typed text passes the validator first, and the resulting change signal then adjusts the length
 * limit, refreshes the counter and is passed on. The sliding pages keep one current page, and a
 * new switch, a resize and the natural end of a slide all settle through the same clean-up step.
 */
#include "widgets/dialog_parts.h"

#include "theme/corvalen_theme.h"
#include "theme/icons.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace corvalen {

QToolButton* makeCloseButton(QWidget* parent) {
    auto* close = new QToolButton(parent);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(glyphIcon(icons::close, palette::secondaryText, 20));
    close->setIconSize(QSize(20, 20));
    close->setAccessibleName(QObject::tr("Close"));
    close->setToolTip(QObject::tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    close->setFocusPolicy(Qt::StrongFocus);
    return close;
}

QHBoxLayout* makeDialogHeader(char16_t glyph, const QString& title, QToolButton* close, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel(icons::glyph(glyph), parent);
    icon->setFont(iconFont(26));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette::accent)));
    icon->setAccessibleName(QString()); // decoration; the title says it
    row->addWidget(icon);
    auto* heading = new QLabel(title, parent);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
    row->addWidget(heading);
    row->addStretch();
    row->addWidget(close);
    return row;
}

QHBoxLayout* makeCaptionedRow(const QString& caption, QWidget* field, QWidget* parent, bool fieldFillsRow) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* label = new QLabel(caption, parent);
    label->setProperty("role", "fieldLabel");
    label->setFixedWidth(kCaptionWidth);
    label->setBuddy(field);
    // A name the field already carries wins; the caption only fills the gap.
    if (field->accessibleName().isEmpty()) {
        field->setAccessibleName(caption);
    }
    row->addWidget(label);
    // Either the field takes all the spare width, or it keeps its own size and a stretch after it
    // takes up the rest.
    row->addWidget(field, fieldFillsRow ? 1 : 0);
    if (!fieldFillsRow) {
        row->addStretch(1);
    }
    return row;
}

QLabel* makeFieldError(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setProperty("role", "fieldError");
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(palette::error)));
    label->setWordWrap(true);
    // Plain text keeps a message that contains markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

// An empty message clears and hides the label. Any other message is announced as an alert on each
// call, even if the text is unchanged; the text is set first so that assistive tools read the new
// one.
void setFieldError(QLabel* label, const QString& message) {
    label->setText(message);
    label->setVisible(!message.isEmpty());
    if (!message.isEmpty()) {
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QHBoxLayout* makeButtonRow(QPushButton* cancel, QPushButton* accept) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    cancel->setProperty("variant", "text");
    for (QPushButton* button : {cancel, accept}) {
        // An auto-default button in a dialog can be pressed by Enter while focus is elsewhere, so
        // neither button takes that role by itself.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    return row;
}

QIcon buttonIcon(char16_t glyph, QRgb color) {
    QIcon icon = glyphIcon(glyph, color);
    const QIcon dim = glyphIcon(glyph, palette::hintText);
    // Without its own Disabled pixmaps the icon would be greyed by the style instead of using the
    // hint colour; both densities are supplied for normal and high-DPI screens.
    for (const qreal dpr : {1.0, 2.0}) {
        icon.addPixmap(dim.pixmap(QSize(18, 18), dpr), QIcon::Disabled);
    }
    return icon;
}

QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // One segment from (0,0) to (1,1), as an easing curve must end there; the control points
    // mirror each other, so the start and the stop are equally soft.
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// Collects the characters above 0xFF that the starting name already has, each once, so that an
// existing name stays editable. For "Café™", é (0xE9) needs no exception, while ™ (0x2122) goes
// into m_kept.
NameValidator::NameValidator(const QString& startingName, QObject* parent) : QValidator(parent) {
    for (QChar c : startingName) {
        if (c.unicode() > 0xFF && !m_kept.contains(c)) {
            m_kept += c;
        }
    }
}

// Answers Invalid or Acceptable, never Intermediate, so the line edit refuses a bad keystroke or
// paste at once. Empty input is Acceptable; a caller that needs a name must check for that itself.
QValidator::State NameValidator::validate(QString& input, int&) const {
    for (QChar c : input) {
        if (c.unicode() > 0xFF && !m_kept.contains(c)) {
            return Invalid;
        }
    }
    return Acceptable;
}

NameField::NameField(const QString& caption, const QString& hint, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_error(makeFieldError(this)),
      m_counter(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(caption, this);
    label->setProperty("role", "fieldLabel");
    label->setBuddy(m_edit);
    column->addWidget(label);

    m_edit->setObjectName(QStringLiteral("nameField"));
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(caption);
    m_edit->setMaxLength(kMaxNameLength);
    m_edit->setValidator(new NameValidator(QString(), m_edit));
    column->addWidget(m_edit);

    auto* under = new QHBoxLayout;
    under->setContentsMargins(4, 0, 4, 0);
    m_error->setObjectName(QStringLiteral("nameError"));
    under->addWidget(m_error, 1);
    // Keeps the counter at the right edge while the error label is hidden and takes no space.
    under->addStretch();
    m_counter->setObjectName(QStringLiteral("nameCounter"));
    under->addWidget(m_counter, 0, Qt::AlignTop);
    column->addLayout(under);

    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // An over-long starting name may only shrink, down to the usual limit.
        if (m_edit->maxLength() > kMaxNameLength && text.size() < m_edit->maxLength()) {
            // The new limit is never shorter than the present text, so nothing is cut here. If the
            // usual limit were 30, a 34-character name edited down to 32 would get the limit 32,
            // and from 30 characters down the limit would stay at 30.
            m_edit->setMaxLength(std::max<int>(kMaxNameLength, static_cast<int>(text.size())));
        }
        updateCounter();
        emit textChanged(text);
    });
    updateCounter();
}

QString NameField::text() const {
    return m_edit->text();
}

// The limit must be raised before the text is set, or a long name would be truncated. The old
// validator is deleted by hand because setValidator() does not do so, and it would otherwise live
// as long as the edit. Setting a different text also emits textChanged, just as typing does.
void NameField::setStartingText(const QString& text) {
    delete m_edit->validator();
    m_edit->setValidator(new NameValidator(text, m_edit));
    m_edit->setMaxLength(std::max<int>(kMaxNameLength, static_cast<int>(text.size())));
    m_edit->setText(text);
    updateCounter();
}

void NameField::setError(const QString& message) {
    setFieldError(m_error, message);
}

QString NameField::error() const {
    // isHidden() reports only the label's own state, so an error set before the dialog is shown is
    // still returned; isVisible() would be false then.
    return m_error->isHidden() ? QString() : m_error->text();
}

QString NameField::counterText() const {
    return m_counter->text();
}

void NameField::updateCounter() {
    // Measured against the usual limit, not the edit's current one, so an over-long starting name
    // shows a count above the maximum in the error colour.
    const auto length = m_edit->text().size();
    m_counter->setText(QStringLiteral("%1/%2").arg(length).arg(kMaxNameLength));
    m_counter->setAccessibleName(tr("%1 of %2 characters").arg(length).arg(kMaxNameLength));
    m_counter->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;")
            .arg(cssColor(length > kMaxNameLength ? palette::error : palette::secondaryText)));
}

QPushButton* makeChip(const QString& text, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setProperty("variant", "chip");
    chip->setCheckable(true);
    chip->setAutoDefault(false);
    chip->setAccessibleName(text);
    chip->setCursor(Qt::PointingHandCursor);
    return chip;
}

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const {
    return {52, 32};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(0, 0, 52, 32).translated((width() - 52) / 2.0, (height() - 32) / 2.0);
    // The inset of 1 leaves room for half of the 2-pixel outline of the off state, which is
    // centred on this edge.
    const QRectF inner = track.adjusted(1, 1, -1, -1);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(palette::accent, 50), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), 17, 17);
    }
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(palette::accent));
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.setBrush(Qt::white);
        // The knob's centre sits one corner radius from the end. At 52 × 32, inner runs from x = 1
        // to 51 with height 30, so the knob is at x = 36 when on and at x = 16 when off.
        p.drawEllipse(QPointF(inner.right() - inner.height() / 2, inner.center().y()), 11, 11);
    } else {
        p.setPen(QPen(QColor::fromRgba(palette::hintText), 2));
        p.setBrush(QColor::fromRgba(palette::border));
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(palette::secondaryText));
        p.drawEllipse(QPointF(inner.left() + inner.height() / 2, inner.center().y()), 7, 7);
    }
}

SlidingPages::SlidingPages(QWidget* parent)
    : QWidget(parent), m_animation(new QParallelAnimationGroup(this)) {
    // Animation 0 moves the leaving page and animation 1 the entering one; setCurrentIndex()
    // relies on this order and gives both new targets for each slide.
    for (int i = 0; i < 2; ++i) {
        auto* move = new QPropertyAnimation(m_animation);
        move->setPropertyName("pos");
        move->setDuration(kDurationMs);
        move->setEasingCurve(easeInOut());
        m_animation->addAnimation(move);
    }
    connect(m_animation, &QAbstractAnimation::finished, this, &SlidingPages::finishAnimation);
}

// The first page added becomes current and is shown at once; later ones stay hidden and get their
// geometry when they are switched to. The returned index is what setCurrentIndex() expects.
int SlidingPages::addPage(QWidget* page) {
    page->setParent(this);
    m_pages.push_back(page);
    const int index = static_cast<int>(m_pages.size()) - 1;
    if (m_current < 0) {
        m_current = index;
        page->setGeometry(rect());
        page->show();
    } else {
        page->hide();
    }
    return index;
}

QWidget* SlidingPages::currentPage() const {
    return m_current < 0 ? nullptr : page(m_current);
}

bool SlidingPages::isAnimating() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

void SlidingPages::setCurrentIndex(int index, bool animate) {
    if (index == m_current || index < 0 || index >= static_cast<int>(m_pages.size())) {
        return;
    }
    // Ends a slide still in progress, so its leaving page is hidden and the current page is back
    // in place before the animations get new targets.
    finishAnimation();
    QWidget* leaving = currentPage();
    QWidget* entering = page(index);
    // With a width of 400, going to a higher index gives 400: the new page moves from x = 400 to 0
    // and the old one from 0 to -400. Going back mirrors this.
    const int offset = (index > m_current ? 1 : -1) * width();
    // Changed before the slide starts, so currentPage() already returns the entering page while it
    // moves; the leaving page had to be fetched first.
    m_current = index;
    if (!animate || !isVisible() || leaving == nullptr) {
        if (leaving != nullptr) {
            leaving->hide();
        }
        entering->setGeometry(rect());
        entering->show();
        return;
    }
    m_leaving = static_cast<int>(std::find(m_pages.begin(), m_pages.end(), leaving) - m_pages.begin());
    // Placed outside the visible area before show(), so it does not flash at its former position.
    entering->setGeometry(rect().translated(offset, 0));
    entering->show();
    auto* out = static_cast<QPropertyAnimation*>(m_animation->animationAt(0));
    auto* in = static_cast<QPropertyAnimation*>(m_animation->animationAt(1));
    out->setTargetObject(leaving);
    out->setStartValue(QPoint(0, 0));
    out->setEndValue(QPoint(-offset, 0));
    in->setTargetObject(entering);
    in->setStartValue(QPoint(offset, 0));
    in->setEndValue(QPoint(0, 0));
    m_animation->start();
}

// Can be called at any time, also when nothing is moving: it stops a running slide, hides the
// leaving page once and fits the current page to the widget.
void SlidingPages::finishAnimation() {
    if (m_animation->state() != QAbstractAnimation::Stopped) {
        m_animation->stop();
    }
    if (m_leaving >= 0) {
        page(m_leaving)->hide();
        m_leaving = -1;
    }
    if (QWidget* current = currentPage()) {
        current->setGeometry(rect());
    }
}

void SlidingPages::resizeEvent(QResizeEvent*) {
    // The slide's end points were worked out from the old width, so it is cut short rather than
    // adjusted; this call also gives the current page its new size.
    finishAnimation();
}

} // namespace corvalen
