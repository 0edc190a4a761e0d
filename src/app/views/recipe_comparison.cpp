/*
 * Turns a computed difference between two recipe lists into worded rows and shows them in a list
 * widget. comparisonRows words each difference, using describeFields for the changed ones; addRow
 * stores the words in a list item under private roles, and the delegate reads them back to paint
 * the row and to toggle its check box. Name, change and kind travel separately, so the painter can
 * give each its own font and colour, while assistive technology gets them joined as one text. The
 * wording goes through ComparisonList's translation context, also in the free functions.
 */
#include "recipe_comparison.h"

#include "corvalen_theme.h"
#include "icons.h"
#include "temperature_unit.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace corvalen {

namespace {

// addRow writes these two roles and the delegate reads them; the name itself is the item's
// ordinary display text.
constexpr int kKindRole = Qt::UserRole + 1;   // ComparisonRow::Kind
constexpr int kChangeRole = Qt::UserRole + 2; // the second line

// Gives both sides of a change some words, so that a timer taken away reads like "timer 1h 0m → no
// timer" and not as an arrow to nothing.
QString timerOrNone(const Recipe& recipe) {
    return recipe.hasTimer() ? timerText(recipe) : ComparisonList::tr("no timer");
}

QString fromTo(const QString& field, const QString& before, const QString& after) {
    // The three values go in with one call, which replaces all the places at once: a percent sign
    // and digit inside a value is not taken for a place to fill. A translation may put the places
    // in another order.
    return ComparisonList::tr("%1 %2 → %3").arg(field, before, after);
}

char16_t glyphOf(ComparisonRow::Kind kind) {
    switch (kind) {
    case ComparisonRow::Kind::added:
        return icons::add;
    case ComparisonRow::Kind::removed:
        return icons::remove;
    case ComparisonRow::Kind::changed:
        return icons::edit;
    case ComparisonRow::Kind::moved:
        return icons::sort;
    }
    // Reached only by a value outside the enumeration, which the cast from a stored integer in
    // paint would let through. The switch has no default, so a compiler can warn when a new kind
    // is not handled.
    return icons::edit;
}

QRgb toneOf(ComparisonRow::Kind kind) {
    switch (kind) {
    case ComparisonRow::Kind::added:
        return colors().success;
    case ComparisonRow::Kind::removed:
        return colors().error;
    case ComparisonRow::Kind::changed:
        return colors().accent;
    case ComparisonRow::Kind::moved:
        return colors().secondaryAccent;
    }
    return colors().text;
}

// Paints a row: the check box where the style puts it, the kind's glyph (the words say the same),
// the name and, below it, what changed. A click anywhere on a checkable row toggles it.
class ComparisonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws just the row's background and state; everything else is painted here over
    // it. For that, text, icon and check indicator are taken out of the option first, after the
    // name and the checkable flag have been read from it. The check state stays in the option and
    // is used further down.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString name = opt.text;
        opt.text.clear();
        opt.icon = QIcon();
        const bool checkable = opt.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
        opt.features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false); // drawn below
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        // Not painted here: it only tells readableOn which background the glyph's tone has to
        // stand out from.
        const QRgb fill = selected ? colors().selection : colors().surface;
        int left = opt.rect.left() + kPadding;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The check box pushes the rest of the row right by 28, its 18 plus a padding of 10. In a
        // row starting at 0 the text then begins at 67 instead of 39. A row without a box leaves
        // no empty space for one.
        if (checkable) {
            // A box that shows its state by shape: hollow, or filled with a check mark.
            const QRectF box(left + 0.5, opt.rect.center().y() - kBoxSize / 2 + 0.5, kBoxSize - 1,
                             kBoxSize - 1);
            // A partly checked state would be drawn as hollow, since only the full check counts.
            const bool checked = opt.checkState == Qt::Checked;
            painter->setPen(QPen(QColor::fromRgba(checked ? colors().accent : colors().secondaryText), 1.5));
            painter->setBrush(checked ? QColor::fromRgba(colors().accent) : QColor(Qt::transparent));
            painter->drawRoundedRect(box, 3, 3);
            if (checked) {
                painter->setFont(iconFont(kBoxSize - 2));
                painter->setPen(QColor::fromRgba(colors().onAccent));
                painter->drawText(box, Qt::AlignCenter, icons::glyph(icons::check));
            }
            left += kBoxSize + kPadding;
        }
        const auto kind = ComparisonRow::Kind(index.data(kKindRole).toInt());
        const QRect glyphRect(left, opt.rect.top(), kGlyphSize, opt.rect.height());
        painter->setFont(iconFont(kGlyphSize));
        painter->setPen(QColor::fromRgba(readableOn(toneOf(kind), fill)));
        painter->drawText(glyphRect, Qt::AlignCenter, icons::glyph(glyphOf(kind)));

        const int textLeft = glyphRect.right() + kPadding;
        // A row of 52 leaves 40 for the text, 20 for each line. With an odd height the spare pixel
        // goes to the lower line, which takes whatever the upper one leaves.
        const QRect text(textLeft, opt.rect.top() + 6, opt.rect.right() - kPadding - textLeft,
                         opt.rect.height() - 12);
        const int half = text.height() / 2;
        painter->setFont(textFont(14));
        painter->setPen(QColor::fromRgba(colors().text));
        const QRect nameRect(text.left(), text.top(), text.width(), half);
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
        // The font has to be set before the text is cut, because the painter's metrics follow its
        // current font. The same order holds for the name above.
        painter->setFont(textFont(12));
        painter->setPen(QColor::fromRgba(selected ? colors().selectionHint : colors().secondaryText));
        const QRect changeRect(text.left(), text.top() + half, text.width(), text.height() - half);
        painter->drawText(changeRect, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(index.data(kChangeRole).toString(),
                                                            Qt::ElideRight, changeRect.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Width 0 means a long name never asks for more room than the view has; paint cuts it
        // instead. The fixed height is what lets the list treat its rows as uniform.
        return {0, ComparisonList::kRowHeight};
    }

    // Widens the toggling area from the check indicator, which is all the base class reacts to, to
    // the whole row. Only the left button counts, and the button has to be released inside the
    // row.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const bool checkable = index.flags().testFlag(Qt::ItemIsUserCheckable);
        if (checkable && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // Writing through the model keeps the item's state as the single source: the view
            // repaints from it and the list reports the item as changed. The result tells the view
            // whether the event was used.
            return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        if (checkable &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            return event->type() == QEvent::MouseButtonDblClick; // the release toggles; a double click once
        }
        // Keys come through here, and the base class toggles a checkable item on Space. Rows
        // without the checkable flag go this way for every event.
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    static constexpr int kPadding = 10;
    static constexpr int kGlyphSize = 20;
    static constexpr int kBoxSize = 18;
};

} // namespace

// Follows the order of `fields` and trusts it: the values are not compared again, so a listed
// field is written even if both sides read the same. An empty list gives an empty string.
QString describeFields(const Recipe& before, const Recipe& after, const QList<DiffField>& fields,
                       TemperatureUnit unit) {
    const ControlInfo was = before.controlInfo();
    const ControlInfo now = after.controlInfo();
    QStringList parts;
    for (DiffField field : fields) {
        switch (field) {
        case DiffField::Temperature:
            parts << fromTo(ComparisonList::tr("temperature"), temperatureText(before.temperature(), unit),
                            temperatureText(after.temperature(), unit));
            break;
        case DiffField::Intensity:
            parts << fromTo(ComparisonList::tr("intensity"), displayLabel(was.intensity),
                            displayLabel(now.intensity));
            break;
        case DiffField::TimerStart:
            parts << fromTo(ComparisonList::tr("timer start"), displayLabel(was.timerStart),
                            displayLabel(now.timerStart));
            break;
        case DiffField::TimerEnd:
            parts << fromTo(ComparisonList::tr("timer end"), displayLabel(was.timerEnd),
                            displayLabel(now.timerEnd));
            break;
        case DiffField::TimerDuration:
            parts << fromTo(ComparisonList::tr("timer"), timerOrNone(before), timerOrNone(after));
            break;
        case DiffField::OtherBytes:
            // These bytes have no wording of their own, so the text says only that they differ,
            // without old and new values.
            parts << ComparisonList::tr("other stored bytes");
            break;
        }
    }
    return parts.join(ComparisonList::tr(", "));
}

// `diff` must have been made from these same two lists: positionA indexes `before` and positionB
// indexes `after`, and neither is checked against the list's size. A recipe found under both
// changed and moved gets two rows.
QList<ComparisonRow> comparisonRows(const RecipeDiff& diff, const std::vector<Recipe>& before,
                                    const std::vector<Recipe>& after, TemperatureUnit unit) {
    using Kind = ComparisonRow::Kind;
    QList<ComparisonRow> rows;
    for (const RecipeDiff::Added& added : diff.added) {
        rows << ComparisonRow{Kind::added, added.name, ComparisonList::tr("+ added")};
    }
    for (const RecipeDiff::Removed& removed : diff.removed) {
        rows << ComparisonRow{Kind::removed, removed.name, ComparisonList::tr("− removed")};
    }
    for (const RecipeDiff::Changed& changed : diff.changed) {
        const QString fields = describeFields(before[std::size_t(changed.positionA)],
                                              after[std::size_t(changed.positionB)], changed.fields, unit);
        rows << ComparisonRow{Kind::changed, changed.name, ComparisonList::tr("changed: %1").arg(fields)};
    }
    for (const RecipeDiff::Moved& moved : diff.moved) {
        rows << ComparisonRow{
            Kind::moved, moved.name,
            ComparisonList::tr("moved: position %1 → %2").arg(moved.from + 1).arg(moved.to + 1)};
    }
    return rows;
}

// Counts of 2, 0, 3 and 0 give "2 added, 3 changed". If nothing differs the result is empty.
QString comparisonSummary(const RecipeDiff& diff) {
    QStringList parts;
    const auto count = [&parts](qsizetype n, const char* text) {
        if (n > 0) {
            parts << ComparisonList::tr(text).arg(n);
        }
    };
    // The texts reach tr() through a variable, where the translation tools cannot find them, so
    // each literal is marked here. The marked context must stay equal to the class's full name or
    // the lookup misses the translation.
    count(diff.added.size(), QT_TRANSLATE_NOOP("corvalen::ComparisonList", "%1 added"));
    count(diff.removed.size(), QT_TRANSLATE_NOOP("corvalen::ComparisonList", "%1 removed"));
    count(diff.changed.size(), QT_TRANSLATE_NOOP("corvalen::ComparisonList", "%1 changed"));
    count(diff.moved.size(), QT_TRANSLATE_NOOP("corvalen::ComparisonList", "%1 moved"));
    return parts.join(ComparisonList::tr(", "));
}

ComparisonList::ComparisonList(QWidget* parent) : QListWidget(parent) {
    // A view does not take ownership of its delegate; the list is passed as parent so that the
    // delegate is deleted with it.
    setItemDelegate(new ComparisonDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rules out editing the name in place. Check boxes keep working, since the view offers events
    // to the delegate before it looks at the edit triggers.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one row and use that for all, which holds only as long as the
    // delegate's sizeHint is the same for each row.
    setUniformItemSizes(true);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("role", "comparisonList");
}

QListWidgetItem* ComparisonList::addRow(const ComparisonRow& row, bool checkable, bool checked) {
    // Creating the item with the list as parent appends it at once and gives the list ownership.
    // The data set below therefore already counts as changes, and a slot connected to itemChanged
    // hears them while the row is being filled.
    auto* item = new QListWidgetItem(row.name, this);
    item->setData(kKindRole, int(row.kind));
    item->setData(kChangeRole, row.change);
    item->setData(Qt::AccessibleTextRole, ComparisonList::tr("%1, %2").arg(row.name, row.change));
    item->setToolTip(row.change);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Both parts are needed: the stored check state makes the box appear, and the flag lets it be
    // toggled. A read-only row gets no check state at all, so no box is painted.
    if (checkable) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // Replaces the flags as a whole, because a new item is user-checkable by default.
    item->setFlags(flags);
    return item;
}

// Appends read-only rows after those already there; nothing is cleared first.
void ComparisonList::addRows(const QList<ComparisonRow>& rows) {
    for (const ComparisonRow& row : rows) {
        addRow(row);
    }
}

} // namespace corvalen
