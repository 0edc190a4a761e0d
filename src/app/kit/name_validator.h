#pragma once

#include <QString>
#include <QValidator>

namespace corvalen {

// Refuses characters the cooktop file cannot store (one byte per character, U+0000-U+00FF),
// except those a given starting name already holds, so that a name made elsewhere stays
// editable. Without a starting name every such character is refused.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    explicit NameValidator(QObject* parent = nullptr);
    explicit NameValidator(const QString& startingName, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    QString m_kept;
};

} // namespace corvalen
