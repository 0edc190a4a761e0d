#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace corvalen {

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

} // namespace corvalen
