#pragma once

#include <QString>
#include <QValidator>

namespace corvalen {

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

} // namespace corvalen
