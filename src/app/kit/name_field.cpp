/*
 * Lays out a captioned line edit with an error label and a live character counter. Typing is
 * limited by the edit's maximum length and its validator, and each change of text runs through one
 * handler that may tighten the limit, refreshes the counter and then passes the text on. A
 * starting text renews both limits first, since it may exceed the usual ones.
 */
#include "name_field.h"

#include "models/recipe.h"

#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "name_validator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace corvalen {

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
    m_edit->setValidator(new NameValidator(m_edit));
    column->addWidget(m_edit);

    auto* under = new QHBoxLayout;
    under->setContentsMargins(4, 0, 4, 0);
    m_error->setObjectName(QStringLiteral("nameError"));
    under->addWidget(m_error, 1);
    under->addStretch();
    m_counter->setObjectName(QStringLiteral("nameCounter"));
    m_counter->setProperty("role", "nameCounter");
    under->addWidget(m_counter, 0, Qt::AlignTop);
    column->addLayout(under);

    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // An over-long starting name may only shrink, down to the usual limit.
        if (m_edit->maxLength() > kMaxNameLength && text.size() < m_edit->maxLength()) {
            // With a limit of 27 and a starting name of 30, deleting one character lowers the
            // maximum to 29, so the name cannot grow back to 30; from 27 on it stays put.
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

void NameField::setStartingText(const QString& text) {
    // A line edit does not delete a validator that is replaced, so the old one would stay as its
    // child.
    delete m_edit->validator();
    m_edit->setValidator(new NameValidator(text, m_edit));
    // Raised before the text is set, because setText() cuts the text to the maximum length.
    m_edit->setMaxLength(std::max<int>(kMaxNameLength, static_cast<int>(text.size())));
    m_edit->setText(text);
    updateCounter();
}

void NameField::setError(const QString& message) {
    setFieldError(m_error, message);
}

QString NameField::error() const {
    return m_error->isHidden() ? QString() : m_error->text();
}

QString NameField::counterText() const {
    return m_counter->text();
}

// A name exactly at the limit is not over it: 27/27 looks normal, 28/27 does not.
void NameField::updateCounter() {
    const auto length = m_edit->text().size();
    m_counter->setText(QStringLiteral("%1/%2").arg(length).arg(kMaxNameLength));
    m_counter->setAccessibleName(tr("%1 of %2 characters").arg(length).arg(kMaxNameLength));
    // Over the limit in the error colour: the theme's "over" state of the counter.
    setStyleProperty(m_counter, "over", length > kMaxNameLength);
}

} // namespace corvalen
