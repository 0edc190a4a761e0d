#include "dialog_layout.h"

#include "corvalen_theme.h"
#include "icons.h"
#include "accessibility.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace corvalen {

QToolButton* makeCloseButton(QWidget* parent) {
    auto* close = new QToolButton(parent);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(glyphIcon(icons::close, colors().secondaryText, 20));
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
    auto* icon = new SilentLabel(icons::glyph(glyph), parent); // decoration; the title says it
    icon->setFont(iconFont(26));
    icon->setProperty("role", "glyph");
    icon->setProperty("tone", "accent");
    row->addWidget(icon);
    auto* heading = new QLabel(title, parent);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setProperty("role", "dialogHeaderTitle");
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
    if (field->accessibleName().isEmpty()) {
        field->setAccessibleName(caption);
    }
    row->addWidget(label);
    row->addWidget(field, fieldFillsRow ? 1 : 0);
    if (!fieldFillsRow) {
        row->addStretch(1);
    }
    return row;
}

QLabel* makeFieldError(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setProperty("role", "fieldError");
    label->setProperty("role", "fieldError");
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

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
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    // Enter anywhere in the dialog presses it.
    accept->setDefault(true);
    return row;
}

QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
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

} // namespace corvalen
