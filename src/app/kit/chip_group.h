#pragma once

#include "dialog_layout.h"
#include "keyboard.h"
#include "models/control_byte.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <functional>

namespace corvalen {

// One choice chip per member of the setting E, in declaration order, added to `row`; the member
// values are the button ids. The chips are one Tab stop with arrow keys, as radio buttons are;
// `groupName` tells assistive technology what they choose. With `equalWidths` they share the row.
template <typename E>
QButtonGroup* makeChipGroup(const QString& groupName, QBoxLayout* row, bool equalWidths, QWidget* parent,
                            std::function<void(E)> onChosen) {
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true); // clicking the chosen chip keeps it chosen
    for (E e : enumValues<E>()) {
        QPushButton* chip = makeChip(displayLabel(e), parent);
        chip->setAccessibleDescription(groupName);
        if (equalWidths) {
            chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            chip->setMinimumWidth(0);
        }
        group->addButton(chip, value(e));
        row->addWidget(chip, equalWidths ? 1 : 0);
    }
    QObject::connect(group, &QButtonGroup::idClicked, parent,
                     [onChosen](int id) { onChosen(fromValue<E>(id)); });
    makeRadioGroup(group);
    return group;
}

} // namespace corvalen
