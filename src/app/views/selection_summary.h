#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace corvalen {

// Shown in the detail area while several recipes are selected: how many, their names one to a
// line, and the Copy and Delete buttons that act on them all. The buttons only ask; the owner
// acts on its own selection.
class SelectionSummary : public QWidget {
    Q_OBJECT
public:
    explicit SelectionSummary(QWidget* parent = nullptr);

    // The names of the selected recipes, in list order.
    void setNames(const QStringList& names);

    // Copy and Delete, left to right.
    QList<QPushButton*> commandButtons() const { return {m_copy, m_delete}; }

signals:
    void copyRequested();
    void deleteRequested();

private:
    QLabel* m_title;
    QLabel* m_names;
    QPushButton* m_copy;
    QPushButton* m_delete;
};

} // namespace corvalen
